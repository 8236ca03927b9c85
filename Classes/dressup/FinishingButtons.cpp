/*
 * Puts a done button where the settings panel has its next button and prepares hidden menu and
 * share buttons, which finish brings in as done spins away. The callbacks given to build are tied
 * to the menu items; the press animations are started separately by pressShare and pressMenu.
 */
#include "FinishingButtons.h"

#include "DressUpLayout.h"
#include "activity/ButtonMenu.h"
#include "activity/SettingPanel.h"
#include "common/DesignSpace.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace dressup;

namespace {

// The unchecked cast holds only while ButtonMenu::Add places each button directly under its Menu.
engine::Menu* menuOf(MenuItemImage* button) { return static_cast<engine::Menu*>(button->parent()); }

}  // namespace

void FinishingButtons::build(Node* layer, SettingPanel* panel, std::function<void()> menu,
                             std::function<void()> share) {
  const float scale = kButtonScale * DesignSpace::S();
  menu_ = ButtonMenu::Add(layer, "menu_button.png", DesignSpace::pos(kMenuAt.x, kMenuAt.y), {scale, scale}, kMenuZ,
                          [menu = std::move(menu)](MenuItem*) { menu(); });
  share_ = ButtonMenu::Add(layer, "share_button.png", DesignSpace::pos(kShareAt.x, kShareAt.y), {scale, scale}, kShareZ,
                           [share = std::move(share)](MenuItem*) { share(); });
  for (MenuItemImage* b : {menu_, share_}) {
    menuOf(b)->setEnabled(false);
    menuOf(b)->setVisible(false);
  }
  // There is no activity after this one: the done button takes the next button's place.
  done_ = layer->addChild(Sprite::create(kDonePicture), kDoneZ);
  // The panel must already have its next button. The position is copied once, so done does not
  // follow later moves of that menu.
  done_->setPosition(panel->nextMenu()->position());
  done_->setScale(DesignSpace::S());
  done_->setTouchable(true);
  panel->nextButton()->setScale(0);
}

bool FinishingButtons::doneAt(Vec2 point) const { return done_->hitBox().contains(point); }

void FinishingButtons::finish() {
  for (MenuItemImage* b : {share_, menu_}) {
    menuOf(b)->setEnabled(true);
    menuOf(b)->setVisible(true);
  }
  const float goneX = DesignSpace::pos(kPanelGoneX, 0).x;
  done_->runAction(Spawn::create(MoveTo::create(kLeaveSeconds, {goneX, done_->position().y}),
                                 RotateBy::create(kLeaveSeconds, -360)));
}

void FinishingButtons::press(MenuItemImage* button) {
  const float s = kButtonScale * DesignSpace::S();
  // The shrink is a tenth of S: with S = 1 the button goes from 0.9 to 0.8 and back to 0.9.
  button->runAction(Sequence::create(DelayTime::create(0), ScaleTo::create(0.2, s - 0.1f * DesignSpace::S()),
                                     ScaleTo::create(0.25, s)));
}

bool FinishingButtons::pressShare() {
  if (share_->isRunningAction()) return false;
  // A move by nothing serves as the timer: while it runs, isRunningAction refuses another press.
  // Its 0.5 s outlasts the 0.45 s press animation started next.
  share_->runAction(MoveBy::create(kShareLockSeconds, {0, 0}));
  press(share_);
  return true;
}

void FinishingButtons::pressMenu() { press(menu_); }

// The buttons' menus are listed rather than the buttons, the same nodes that build hides and
// finish shows.
std::vector<Node*> FinishingButtons::hiddenFromShare() const { return {done_, menuOf(menu_), menuOf(share_)}; }
