/*
 * Shows one category's items in a side panel, a page at a time. All items are made once in
 * build(), and paging only moves them between the visible rows and parking places above and below.
 * pageStart_, the 1-based number of the first visible item, drives the paging, and ahead_ holds
 * the textures that go with that page. slideIn() starts again at the first page, arrowPressed()
 * turns from there, and hide() puts the panel away and lets the textures go. An arrow's opacity
 * also decides whether it takes a press.
 */
#include "ItemPanel.h"

#include <string>

#include "activity/ButtonMenu.h"
#include "activity/GirlPicture.h"
#include "activity/PagedTray.h"
#include "activity/Sounds.h"
#include "common/DesignSpace.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace MakeUpLayout;

namespace {

constexpr float kArrowSquashY = 0.7f;
constexpr double kArrowSquashSeconds = 0.3;
constexpr double kItemPressSeconds = 0.1;
constexpr float kItemPressScale = 0.8f;

}  // namespace

// category_ must be set before this call: it gives the slots, pictures and tags used throughout.
void ItemPanel::build(Node* scene, ArrowPressed onArrow) {
  using DesignSpace::pos;
  const PanelSlots& slots = slotsOf(*category_);
  layer_ = scene->addChild(Layer::create(), 0);
  Sprite* side = layer_->addChild(Sprite::create("side-panel.png"));
  side->setPosition(pos(kSidePanelAt.x, kSidePanelAt.y));
  side->setScaleX(DesignSpace::sx());
  side->setScaleY(DesignSpace::sy());
  const float scale = slots.thumbnailsAtSy ? DesignSpace::sy() : DesignSpace::S();
  for (int k = 1; k <= kItemCount; ++k) {
    Sprite* s = layer_->addChild(Sprite::create(formed(category_->thumbnails, k)), 0, category_->tagBase + k);
    s->setScale(scale);
    s->setTouchable(true);
    // Remembered so that pressItem() can return to the built size.
    itemScale_[k - 1] = scale;
    items_[k - 1] = s;
  }
  showFirstPage();
  const float arrowScale = slots.arrowScale * DesignSpace::S();
  auto addArrow = [&](const char* picture, Point at, int tag) {
    MenuItemImage* arrow = ButtonMenu::Add(layer_, picture, pos(at.x, at.y), {arrowScale, arrowScale}, slots.arrowZ,
                                           [onArrow](MenuItem* pressed) { onArrow(pressed); });
    arrow->setRotation(-90);
    arrow->setTag(tag);
    return arrow;
  };
  upper_ = addArrow("next_dummy.png", slots.upperArrow, category_->upperArrowTag);
  lower_ = addArrow("prev_dummy.png", slots.lowerArrow, category_->lowerArrowTag);
  // showFirstPage() ran before the arrows were made, so the upper one is dimmed here.
  upper_->setOpacity(PagedTray::kDimmed);
  hide();
}

void ItemPanel::place(int item, float y) { items_[item - 1]->setPosition(DesignSpace::pos(slotsOf(*category_).x, y)); }

void ItemPanel::showFirstPage() {
  const PanelSlots& slots = slotsOf(*category_);
  pageStart_ = 1;
  // Every item is parked first, so none from a page shown earlier stays in a visible row.
  for (int k = 1; k <= kItemCount; ++k) place(k, slots.parkedBelowY);
  for (int i = 0; i < this->slots(); ++i) place(1 + i, slots.visibleY[i]);
  if (upper_) upper_->setOpacity(PagedTray::kDimmed);
  if (lower_) lower_->setOpacity(PagedTray::kUsable);
}

void ItemPanel::holdPageAhead() {
  // Lets go of the textures held for the page before.
  ahead_.clear();
  if (category_->takenOff) ahead_.push_back(Services::textures().get(GirlPicture(category_->takenOff)));
  for (int k = pageStart_; k < pageStart_ + slots() && k <= kItemCount; ++k) {
    ahead_.push_back(Services::textures().get(formed(category_->pattern, k)));
  }
}

void ItemPanel::slideIn(double delay) {
  showFirstPage();
  holdPageAhead();
  auto move = EaseBackOut::create(MoveTo::create(kPanelEaseSeconds, DesignSpace::pos(kPanelShown.x, kPanelShown.y)));
  if (delay > 0) {
    layer_->runAction(Sequence::create(DelayTime::create(delay), std::move(move)));
  } else {
    layer_->runAction(std::move(move));
  }
}

void ItemPanel::hide() {
  layer_->setPosition(DesignSpace::pos(kPanelHidden.x, kPanelHidden.y));
  ahead_.clear();
}

void ItemPanel::stopMoving() { layer_->stopAllActions(); }

bool ItemPanel::arrowPressed(MenuItem* arrow) {
  MenuItemImage* pressed = arrow == upper_ ? upper_ : (arrow == lower_ ? lower_ : nullptr);
  // Refuses a dimmed arrow and one still in its squash, which lasts 0.3 + 0.3 seconds, so fast
  // taps cannot turn a page past the end or twice at once.
  if (!pressed || pressed->opacity() != PagedTray::kUsable || pressed->isRunningAction()) return false;
  Services::audio().playEffect(Sounds::kClick);
  // The squash ends at the built scale, not at whatever scale the arrow has when pressed.
  const float build = slotsOf(*category_).arrowScale * DesignSpace::S();
  pressed->runAction(
      Sequence::create(ScaleTo::create(kArrowSquashSeconds, DesignSpace::sx(), kArrowSquashY * DesignSpace::sy()),
                       ScaleTo::create(kArrowSquashSeconds, build), MoveBy::create(0, {0, 0})));
  MenuItemImage* opposite = pressed == upper_ ? lower_ : upper_;
  // After a turn there is a page to go back to. This comes before the paging, which dims only the
  // pressed arrow when it reaches an end.
  opposite->setOpacity(PagedTray::kUsable);
  const bool eyeColourUp = pressed == upper_ && category_->choice == MakeUpChoices::Choice::kEyeBall;
  logf(eyeColourUp ? "count Up =%d" : "cound Up =%d", pageStart_);
  if (pressed == lower_) {
    pageDown();
  } else {
    pageUp();
  }
  return true;
}

void ItemPanel::pageDown() {
  const PanelSlots& slots = slotsOf(*category_);
  const int n = pageStart_;
  // With 4 slots and 10 items, the first turn parks 1 to 4 above and shows 5 to 8; the second
  // parks 5 to 8 and shows only 9 and 10.
  for (int k = n; k < n + this->slots() && k <= kItemCount; ++k) place(k, slots.parkedAboveY);
  for (int i = 0; i < this->slots() && n + this->slots() + i <= kItemCount; ++i) {
    place(n + this->slots() + i, slots.visibleY[i]);
  }
  pageStart_ = n + this->slots();
  // No item is left beyond this page. In that example 5 + 4 = 9 leaves the arrow usable, and 9 + 4
  // = 13 dims it.
  if (pageStart_ + this->slots() > kItemCount) lower_->setOpacity(PagedTray::kDimmed);
  holdPageAhead();
}

void ItemPanel::pageUp() {
  const PanelSlots& slots = slotsOf(*category_);
  const int n = pageStart_;
  for (int k = n; k < n + this->slots() && k <= kItemCount; ++k) place(k, slots.parkedBelowY);
  // pageDown() moves by whole pages from 1, so going back retraces the same starts, such as 9, 5,
  // 1. The dimmed upper arrow keeps this from running at 1.
  pageStart_ = n - this->slots();
  for (int i = 0; i < this->slots(); ++i) place(pageStart_ + i, slots.visibleY[i]);
  if (pageStart_ == 1) upper_->setOpacity(PagedTray::kDimmed);
  holdPageAhead();
}

// Tests in the layer's own space, so hits hold wherever the panel stands. Items count from 1,
// which leaves 0 to mean none; an item still in its press animation is passed over.
int ItemPanel::itemAt(Vec2 world) const {
  const Vec2 local = layer_->convertToNodeSpace(world);
  for (int k = 1; k <= kItemCount; ++k) {
    const Sprite* s = items_[k - 1];
    if (s->hitBox().contains(local) && !s->isRunningAction()) return k;
  }
  return 0;
}

void ItemPanel::pressItem(int item) {
  // Starts from the recorded scale, so repeated presses do not shrink the item for good.
  const float scale = itemScale_[item - 1];
  items_[item - 1]->runAction(Sequence::create(ScaleTo::create(kItemPressSeconds, kItemPressScale * scale),
                                               ScaleTo::create(kItemPressSeconds, scale)));
}
