/*
 * Lets the player page through three girls and tap one to play with. The girls share one spot and
 * index_ names the one unfolded; the others are squeezed to zero width, which both hides them and
 * keeps them from being hit. Next and Pre turn the page through flip and use the arrows' opacity
 * as their on/off state. A tap stores the girl's number in WhichCharacter and fades to level
 * selection, while home and the back key lead to the main screen.
 */
#include "CharacterSelection.h"

#include "activity/Bleed.h"
#include "activity/ButtonMenu.h"
#include "activity/CornerWeb.h"
#include "activity/MenuAnimations.h"
#include "activity/SceneChange.h"
#include "activity/ScreenFill.h"
#include "activity/SoundSwitches.h"
#include "activity/Sounds.h"
#include "common/DesignSpace.h"
#include "common/GameGlobals.h"
#include "common/SceneNames.h"
#include "common/demoClass.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/runtime/Services.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace DesignSpace;

namespace {

constexpr uint8_t kEnabled = 255;
constexpr uint8_t kDimmed = 100;

AudioPlayer& audio() { return Services::audio(); }

// Together: a squeeze to edge-on and a spin to `degrees`, 0.4 s each.
std::unique_ptr<ActionInterval> edgeOn(float degrees) {
  return Spawn::create(ScaleTo::create(0.4, 0, sy()), RotateTo::create(0.4, degrees));
}

}  // namespace

std::shared_ptr<CharacterSelection> CharacterSelection::create() {
  auto layer = makeNode<CharacterSelection>();
  return layer->init() ? layer : nullptr;
}

std::shared_ptr<Scene> CharacterSelection::scene() { return Scene::wrapping(create()); }

bool CharacterSelection::init() {
  startScene({.analyticsScreen = "GhoulGlamParlor_CharacterSelection"});
  demoClass::ORBPromotion_ShowHomeScreenPopup(false);
  audio().stopBackgroundMusic();
  audio().playBackgroundMusic("LEVEL SCREEN MUSIC.mp3", true);
  SoundSwitches::ApplyMusicVolume();

  addChild(Sprite::create("Character_bg_i-phone.png"))->setPosition(pos(384, 512));
  ScreenFill::Add(this, "Character_bg_i-phone.png");
  CornerWeb::Hang(this, {{CornerWeb::Corner::BottomLeft, 80, 0.3f}, {CornerWeb::Corner::BottomRight, 80, 0.3f}});
  Sprite* panel = addChild(Sprite::create("Main_panel.png"), 10);
  panel->setPosition({W() / 2, 50 * sy()});
  panel->setScaleX(sx());
  panel->setScaleY(sy());
  Bleed::StandByDesignCentre(panel, screen_bleed::kAlongBottom);
  MenuAnimations::AddLantern(this, 0);
  MenuAnimations::AddBats(this);

  const Vec2 scale{S(), S()};
  home_ = ButtonMenu::Add(this, "home_button.png", pos(60, 960), scale, 20, [this](MenuItem*) { home(); });
  next_ = ButtonMenu::Add(this, "Character_next.png", pos(700, 360), scale, 20, [this](MenuItem*) { Next(); });
  pre_ = ButtonMenu::Add(this, "Character_pre.png", pos(60, 360), scale, 20, [this](MenuItem*) { Pre(); });
  pre_->setOpacity(kDimmed);

  for (int i = 0; i < 3; ++i) {
    girls_[i] = addChild(Sprite::create("Character_girl" + std::to_string(i + 1) + ".png"), 5);
    girls_[i]->setTouchable(true);
    girls_[i]->setPosition(pos(384, 600));
    // Width 0 hides a girl until her turn; the first one is opened right after the loop.
    girls_[i]->setScaleX(0);
    girls_[i]->setScaleY(sy());
  }
  girls_[0]->setScale(S());
  home_->runAction(MenuAnimations::Bobbing(1.6));
  followBanner(true);
  return true;
}

// The old girl folds to edge-on while turning to `away`. The new one, already edge-on, spends the
// same 0.4 s turning to -away unseen, then opens as she turns back to 0. Her first step is thus
// also the wait that keeps the two from showing together, and a whole flip takes 0.8 s.
void CharacterSelection::flip(int next, float away) {
  girls_[index_]->runAction(edgeOn(away));
  girls_[next]->runAction(
      Sequence::create(edgeOn(-away), Spawn::create(ScaleTo::create(0.4, S()), RotateTo::create(0.4, 0))));
}

// Keeps a second page turn from starting halfway through the first, when two actions would drive
// the same girl's scale and rotation.
bool CharacterSelection::flipping() const {
  for (const Sprite* girl : girls_) {
    if (girl->isRunningAction()) return true;
  }
  return false;
}

void CharacterSelection::Next() {
  if (next_->opacity() != kEnabled || next_->isRunningAction() || flipping() || index_ >= 2) return;
  audio().playEffect("Character window flip.mp3");
  next_->runAction(MenuAnimations::Pulse(S(), 0.5));
  audio().playEffect(Sounds::kClick);
  pre_->setOpacity(kEnabled);
  // flip takes index_ as the old girl, so the index moves on only afterwards. From 0, one press
  // gives 1 with both arrows lit; the next gives 2 and dims this one.
  flip(index_ + 1, 180);
  ++index_;
  if (index_ == 2) next_->setOpacity(kDimmed);
}

void CharacterSelection::Pre() {
  if (pre_->opacity() != kEnabled || pre_->isRunningAction() || flipping() || index_ <= 0) return;
  audio().playEffect("Character window flip.mp3");
  pre_->runAction(MenuAnimations::Pulse(S(), 0.5));
  audio().playEffect(Sounds::kClick);
  next_->setOpacity(kEnabled);
  flip(index_ - 1, -180);
  --index_;
  if (index_ == 0) pre_->setOpacity(kDimmed);
}

void CharacterSelection::home() {
  home_->runAction(MenuAnimations::Pulse(S(), 0.1));
  SceneChange::ClickAndFadeTo(SceneNames::kMainScreen);
}

void CharacterSelection::touchesEnded(const std::vector<Touch*>& touches) {
  const Vec2 p = trackTouch(touches);
  for (int i = 0; i < kGirls; ++i) {
    const Rect box = girls_[i]->hitBox();
    if (box.size.width <= 0 || !box.contains(p)) continue;  // edge-on girls cannot be hit
    // The keypad and, below, touch are switched off so that neither the back key nor a second tap
    // starts another scene change during the fade.
    setKeypadEnabled(false);
    // Numbers run from 1 to match the picture names: girls_[1] shows Character_girl2.png and
    // stores 2.
    WhichCharacter = i + 1;
    logf("%d", WhichCharacter);
    setTouchEnabled(false);
    SceneChange::FadeTo(SceneNames::kLevelSelection);
    girls_[i]->runAction(MenuAnimations::Pulse(S(), 0.3));
    audio().playEffect(Sounds::kSparkle);
    return;
  }
}

void CharacterSelection::keyBackClicked() {
  demoClass::ORBPromotion_ShowHomeScreenPopup(false);
  audio().stopAllEffects();
  SceneChange::ClickAndFadeTo(SceneNames::kMainScreen);
}
