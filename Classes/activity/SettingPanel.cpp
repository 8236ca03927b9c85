/*
 * Stacks five button menus at one home point and lets the settings button slide four of them out
 * and back. The global Menu_Open_Close holds the state, 1 folded and 2 unfolded, and decides what
 * the next press does. A press on one of the four counts only once ready() accepts it. The buttons
 * that leave quiet the carrying activity before they ask for another scene.
 */
#include "SettingPanel.h"

#include "ActivityLayer.h"
#include "ActivityRegistry.h"
#include "ButtonMenu.h"
#include "SceneChange.h"
#include "SettingPanelOwner.h"
#include "SoundSwitches.h"
#include "Sounds.h"
#include "TimerKeys.h"
#include "common/DesignSpace.h"
#include "common/GameGlobals.h"
#include "common/SceneNames.h"
#include "common/demoClass.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"

using namespace engine;
using namespace DesignSpace;

namespace {

// This opacity doubles as a state flag: DressupDone sets it on the settings button, and ready()
// compares against it. Giving that button the same opacity elsewhere would switch the panel to its
// finished rules.
constexpr uint8_t kDressUpDone = 150;
// The next button's finished pulse, so that a second report does not pile another on it.
constexpr int kFinishPulseTag = 0x50554c53;

AudioPlayer& audio() { return Services::audio(); }

// How each unfolding menu moves: when it starts, how long it hops and slides, how its
// button spins, and how high it hops when folding back.
struct Unfolding {
  double delay, jump1, move, jump2, spin;
  double foldDelay, foldHeight, foldMove;
};

}  // namespace

std::shared_ptr<SettingPanel> SettingPanel::create() {
  auto panel = makeNode<SettingPanel>();
  return panel->init() ? panel : nullptr;
}

std::shared_ptr<Scene> SettingPanel::scene() { return Scene::wrapping(create()); }

MenuItemImage* SettingPanel::addButton(const std::string& picture, int z, Vec2 at, void (SettingPanel::*action)()) {
  return ButtonMenu::Add(this, picture, at, {s_, s_}, z, [this, action](MenuItem*) { (this->*action)(); });
}

// The cast is unchecked, so it holds only while a button stays a direct child of its menu. The
// slides move the menu; spins and press feedback act on the button inside it.
engine::Menu* SettingPanel::menuOf(MenuItemImage* button) const { return static_cast<engine::Menu*>(button->parent()); }

bool SettingPanel::init() {
  s_ = S();
  x0_ = 55 * sx();
  y0_ = H() - 85 * sy();
  const Vec2 home{x0_, y0_};
  // The five share the home position, with z falling from 505 to 501, so the settings button lies
  // over the others while they are folded.
  setting_ = addButton("setting_button.png", 505, home, &SettingPanel::Setting);
  menu_ = addButton("menu_button.png", 504, home, &SettingPanel::Menu);
  sound_ = addButton(sound_flag ? "vocal_on_button.png" : "vocal_off_button.png", 503, home, &SettingPanel::Sound);
  music_ =
      addButton(sound_flag_bg ? "sound_on_button.png" : "sound_off_button.png", 502, home, &SettingPanel::Sound_bg);
  share_ = addButton("share_button.png", 501, home, &SettingPanel::Share);
  next_ = addButton("next_button.png", 502, {static_cast<float>(I5_Width) + W() - x0_, y0_}, &SettingPanel::Next);
  prev_ = addButton("previous_button.png", 502, {x0_, y0_ - 120 * sx()}, &SettingPanel::Prev);
  nextMenu_ = menuOf(next_);
  fun_settingTouchOff();
  // The first activity has no previous one and the last no next one. Hiding alone would not last,
  // since SettingShow makes every button visible again; the button also stays disabled and has no
  // width.
  if (RunningView == 1) {
    prev_->setVisible(false);
    prev_->setEnabled(false);
    prev_->setScaleX(0);
  }
  if (RunningView == 4) {
    next_->setVisible(false);
    next_->setEnabled(false);
    next_->setScaleX(0);
  }
  demoClass::ORBPromotion_HideMoreButton();
  demoClass::ORBPromotion_HideMoreButton();
  Menu_Open_Close = 1;
  return true;
}

float SettingPanel::unfoldedX(MenuItemImage* button) const {
  // k is 0, 1 or 2, and each slot further out gets ten more per k. With sx() at 1, I5_Width at 0
  // and k at 2, music rests at 224 + 40 = 264.
  const int k = (isIphone5 ? 1 : 0) + (isIphone ? 1 : 0);
  const float i5 = static_cast<float>(I5_Width);
  if (button == menu_) return 137 * sx() - i5 + 10.0f * k;
  if (button == music_) return 224 * sx() - i5 + 20.0f * k;
  if (button == sound_) return 311 * sx() - i5 + 30.0f * k;
  return 400 * sx() - i5 + 40.0f * k;
}

bool SettingPanel::ready(MenuItemImage* button) const {
  // After DressupDone the back and share menus rest away from their unfolded places, so the
  // position test below would refuse them; the opacity flag lets them through.
  const bool canAfterDressUp = (button == menu_ || button == share_) && setting_->opacity() == kDressUpDone;
  // An exact float comparison: it works because unfold() slides to the value of this same
  // function. A press while the menu is still on its way is ignored.
  return canAfterDressUp || menuOf(button)->position().x == unfoldedX(button);
}

void SettingPanel::pressFeedback(MenuItemImage* button) {
  button->runAction(
      Sequence::create(DelayTime::create(0), ScaleTo::create(0.2, s_ - 0.1f * S()), ScaleTo::create(0.25, s_)));
}

void SettingPanel::fun_settingTouchOn() {
  for (MenuItemImage* b : {sound_, music_, share_, menu_}) menuOf(b)->setEnabled(true);
}

void SettingPanel::fun_settingTouchOff() {
  for (MenuItemImage* b : {sound_, music_, share_, menu_}) menuOf(b)->setEnabled(false);
}

void SettingPanel::Setting() {
  // A press during a fold or unfold is dropped. The settings button's own turn lasts longest, 1.45
  // s out and 1.75 s back, so it covers the slides of the four menus.
  if (setting_->isRunningAction() || menuOf(share_)->isRunningAction()) return;
  for (MenuItemImage* b : {setting_, menu_, music_, sound_, share_}) menuOf(b)->stopAllActions();
  menu_->stopAllActions();
  if (Menu_Open_Close == 1) {
    unfold();
  } else if (Menu_Open_Close == 2) {
    fold();
  }
}

void SettingPanel::unfold() {
  Menu_Open_Close = 2;
  audio().playEffect(Sounds::kClick);
  // A negative x scale mirrors the button, so going from s_ to -s_ passes through zero width and
  // looks like a turn. The last step ends at s_, the upright size.
  setting_->runAction(Sequence::create(ScaleTo::create(0.3, -s_, s_), ScaleTo::create(0.3, s_),
                                       ScaleTo::create(0, -s_, s_), DelayTime::create(0.55), ScaleTo::create(0.3, s_)));
  // Share starts first and has the longest way, menu last and the shortest. Delay, move and final
  // hop add up to one second in each row, so all four land together: 0.1 + 0.5 + 0.4 for share,
  // 0.7 + 0.2 + 0.1 for menu.
  const struct {
    MenuItemImage* button;
    double delay, jump, move, spin;
    float height;
  } steps[] = {
      {menu_, 0.7, 0.1, 0.2, 0.2, -50 * sy()},
      {music_, 0.5, 0.2, 0.3, 0.3, -50 * sy()},
      {sound_, 0.3, 0.3, 0.4, 0.4, -50 * sy()},
      {share_, 0.1, 0.4, 0.5, 0.5, -50},
  };
  for (const auto& st : steps) {
    menuOf(st.button)->runAction(
        Sequence::create(DelayTime::create(st.delay),
                         Spawn::create(JumpBy::create(st.jump, {0, 0}, st.height, 1),
                                       EaseBounceOut::create(MoveTo::create(st.move, {unfoldedX(st.button), y0_}))),
                         JumpBy::create(st.jump, {0, 0}, -45 * sy(), 1)));
    st.button->runAction(Sequence::create(DelayTime::create(st.delay), RotateBy::create(st.spin, 360)));
  }
  // Touches are switched on while the menus still slide; ready() turns early presses away.
  fun_settingTouchOn();
}

void SettingPanel::fold() {
  audio().playEffect(Sounds::kClick);
  Menu_Open_Close = 1;
  setting_->runAction(Sequence::create(ScaleTo::create(0.3, -s_, s_), ScaleTo::create(0.3, s_), DelayTime::create(0.85),
                                       ScaleTo::create(0, -s_, s_), ScaleTo::create(0.3, s_)));
  // The nearest menu goes home first here, and share comes last, arriving after 0.7 + 0.5 = 1.2 s.
  const struct {
    MenuItemImage* button;
    double delay, move;
    float height;
  } steps[] = {
      {menu_, 0.1, 0.2, -25 * sy()},
      {music_, 0.3, 0.3, -35 * sy()},
      {sound_, 0.5, 0.4, -45 * sy()},
      {share_, 0.7, 0.5, -55 * sy()},
  };
  for (const auto& st : steps) {
    menuOf(st.button)->runAction(
        Sequence::create(DelayTime::create(st.delay), JumpBy::create(0, {0, 0}, st.height, 1),
                         Spawn::create(RotateBy::create(0, 360), MoveTo::create(st.move, {x0_, y0_}))));
    st.button->runAction(Sequence::create(DelayTime::create(st.delay), RotateBy::create(st.move, 360)));
  }
  // Timers still waiting under either key are cancelled first, so that none of them changes the
  // menus' state after the fold has switched them off.
  unschedule(TimerKey::kSettingTouchOn);
  unschedule(TimerKey::kSettingTouchOff);
  scheduleOnce(
      TimerKey::kSettingTouchOff, [this](float) { fun_settingTouchOff(); }, 0);
}

void SettingPanel::Menu() {
  if (!ready(menu_)) return;
  leaveActivity();
  demoClass::ORBPromotion_HideMoreButton();
  // Effects are stopped before ClickAndFadeTo plays the click, otherwise the click would be cut
  // off too.
  audio().stopAllEffects();
  Menu_Open_Close = 1;
  pressFeedback(menu_);
  SceneChange::ClickAndFadeTo(SceneNames::kLevelSelection);
}

void SettingPanel::toggle(MenuItemImage* button, bool (*flip)(), const char* onPicture, const char* offPicture) {
  if (!ready(button)) return;
  pressFeedback(button);
  audio().playEffect(Sounds::kClick);
  // `flip` returns the new state, so the picture follows the switch itself. Both the normal and
  // the selected picture change, or a held button would show the old state.
  const char* picture = flip() ? onPicture : offPicture;
  button->setNormalImage(picture);
  button->setSelectedImage(picture);
}

void SettingPanel::Sound() {
  toggle(sound_, &SoundSwitches::FlipEffects, "vocal_on_button.png", "vocal_off_button.png");
}

void SettingPanel::Sound_bg() {
  toggle(music_, &SoundSwitches::FlipMusic, "sound_on_button.png", "sound_off_button.png");
}

// Static because PictureSharing keeps a plain function pointer. The cast is right because
// `sharing_` is built with this panel as its node. Whole menus are listed, and an activity that is
// no SettingPanelOwner adds nothing.
std::vector<Node*> SettingPanel::leftOutOfPictures(Node& node) {
  auto& panel = static_cast<SettingPanel&>(node);
  std::vector<Node*> hidden;
  for (MenuItemImage* b :
       {panel.setting_, panel.menu_, panel.sound_, panel.music_, panel.share_, panel.next_, panel.prev_}) {
    hidden.push_back(panel.menuOf(b));
  }
  if (auto* owner = dynamic_cast<SettingPanelOwner*>(panel.parent())) {
    for (Node* n : owner->nodesHiddenFromShare()) hidden.push_back(n);
  }
  return hidden;
}

void SettingPanel::Share() {
  if (!ready(share_) || share_->isRunningAction()) return;
  // A move by nothing that only keeps the button busy: the test above ignores further presses for
  // 0.5 s, a little longer than the 0.45 s of the press feedback.
  share_->runAction(MoveBy::create(0.5, {0, 0}));
  pressFeedback(share_);
  audio().playEffect(Sounds::kClick);
  sharing_.SavePictureAndShare();
}

void SettingPanel::onExit() {
  // Must come before Layer::onExit, while the panel that runs the sharing timers is still in its
  // scene.
  sharing_.finishNow();
  Layer::onExit();
}

void SettingPanel::leaveActivity() {
  if (auto* activity = dynamic_cast<ActivityLayer*>(parent())) {
    activity->leaveActivity();
  } else if (parent()) {
    // A parent that is not an ActivityLayer has no leaving steps of its own here, so its timers
    // are simply cancelled.
    parent()->unscheduleAllSelectors();
  }
}

void SettingPanel::openActivity(int activity, MenuItemImage* pressed) {
  if (auto next = ActivityRegistry::SceneFor(activity)) {
    SceneChange::FadeTo(std::move(next));
    return;
  }
  logf("activity %d is not available yet", activity);
  // Prev and Next disable their button before calling, so it is enabled again when no scene comes
  // back.
  pressed->setEnabled(true);
}

void SettingPanel::Prev() {
  audio().resumeBackgroundMusic();
  leaveActivity();
  prev_->setEnabled(false);
  pressFeedback(prev_);
  audio().stopAllEffects();
  audio().playEffect(Sounds::kClick);
  // Only 2 to 4 have a previous activity: from 3 this opens 2, and from 1 nothing opens.
  if (RunningView >= 2 && RunningView <= 4) openActivity(RunningView - 1, prev_);
}

void SettingPanel::Next() {
  // Disabled first, so that a second press during the fade cannot open the next activity again.
  next_->setEnabled(false);
  pressFeedback(next_);
  leaveActivity();
  audio().stopAllEffects();
  audio().playEffect(Sounds::kClick);
  if (RunningView >= 1 && RunningView <= 3) openActivity(RunningView + 1, next_);
}

void SettingPanel::SettingHide() {
  for (MenuItemImage* b : {share_, sound_, music_, menu_, setting_, prev_, next_}) b->setVisible(false);
}

// Works on the buttons, not on their menus, so menus hidden by DressupDone stay hidden after this.
void SettingPanel::SettingShow() {
  for (MenuItemImage* b : {share_, sound_, music_, menu_, setting_, prev_, next_}) b->setVisible(true);
}

void SettingPanel::level_finish_action() {
  // The pulse is found by its tag, so repeated reports leave the running one alone. One round
  // takes a second, down by a tenth of S() and back to s_.
  if (next_->getActionByTag(kFinishPulseTag)) return;
  auto pulse =
      Repeat::create(Sequence::create(ScaleTo::create(0.5, s_ - 0.1f * S()), ScaleTo::create(0.5, s_)), 1316134911);
  pulse->setTag(kFinishPulseTag);
  next_->runAction(std::move(pulse));
}

void SettingPanel::DressupDone() {
  // The flag also makes a second call do nothing, so the menus are not moved and spun twice.
  if (setting_->opacity() == kDressUpDone) return;
  setting_->setOpacity(kDressUpDone);
  const Vec2 aside{x0_ - 200 * sx(), y0_};
  for (MenuItemImage* b : {setting_, music_, sound_}) menuOf(b)->runAction(MoveTo::create(0.5, aside));
  menuOf(menu_)->runAction(MoveTo::create(0.5, {x0_, y0_}));
  menuOf(share_)->runAction(MoveTo::create(0.5, {137 * sx() - static_cast<float>(I5_Width), y0_}));
  for (MenuItemImage* b : {setting_, music_, sound_, menu_, share_}) b->runAction(RotateBy::create(0.5, -360));
  menuOf(share_)->setEnabled(true);
  // The menus are hidden in the same call that starts their slides, and nothing in this class
  // shows them again; the activity can reach them through menuOf.
  for (MenuItemImage* b : {menu_, share_, setting_, sound_, music_}) menuOf(b)->setVisible(false);
}
