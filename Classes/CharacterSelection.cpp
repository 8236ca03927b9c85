/*
 * Builds the screen where the player picks a girl: three sprites stacked at one spot, the one at
 * index_ shown at full width and the other two squeezed to zero width. Next and Pre check their
 * own arrow, start the flip, and only then move index_ and dim the arrow that has reached its end.
 * A tap on a girl who has width stores her number in WhichCharacter and fades to the level
 * selection. The home button and the back key fade to Main_Screen instead.
 */
#include "CharacterSelection.h"

#include "ButtonMenu.h"
#include "DesignSpace.h"
#include "GameGlobals.h"
#include "GoogleAnalytics.h"
#include "LevelSelection.h"
#include "Main_Screen.h"
#include "MenuAnimations.h"
#include "ParticleSetup.h"
#include "RoundFadeTransition.h"
#include "ViewScaler.h"
#include "demoClass.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/runtime/Director.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace DesignSpace;

namespace {

// An arrow's opacity is its state as well as its look: Next() and Pre() act only at exactly this
// value, so any other fade put on an arrow would also disable it.
constexpr uint8_t kEnabled = 255;
constexpr uint8_t kDimmed = 100;

AudioPlayer& audio() { return AudioPlayer::instance(); }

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
  GoogleAnalytics::sendScreen("GhoulGlamParlor_CharacterSelection");
  demoClass::ORBPromotion_ShowHomeScreenPopup(false);
  audio().stopBackgroundMusic();
  audio().playBackgroundMusic("LEVEL SCREEN MUSIC.mp3", true);
  // The track starts even when the sound flag is off; it is then only muted.
  audio().setBackgroundMusicVolume(sound_flag_bg ? 1 : 0);

  addChild(ParticleSetup::create(), 1000);
  // The back key handler is switched on two seconds in, which is longer than the 1.5 s fades
  // between these scenes.
  scheduleOnce(
      "setkeyback", [this](float) { setkeyback(); }, 2.0f);
  setTouchEnabled(true);
  I5_Height = 0;
  addChild(Sprite::create("Character_bg_i-phone.png"))->setPosition(pos(384, 512));
  Sprite* panel = addChild(Sprite::create("Main_panel.png"), 10);
  panel->setPosition({W() / 2, 50 * sy()});
  panel->setScaleX(sx());
  panel->setScaleY(sy());
  MenuAnimations::AddLantern(this, 0);
  MenuAnimations::AddBats(this);

  const Vec2 scale{S(), S()};
  home_ = ButtonMenu::Add(this, "home_button.png", pos(60, 960), scale, 20, [this](MenuItem*) { home(); });
  next_ = ButtonMenu::Add(this, "Character_next.png", pos(700, 360), scale, 20, [this](MenuItem*) { Next(); });
  pre_ = ButtonMenu::Add(this, "Character_pre.png", pos(60, 360), scale, 20, [this](MenuItem*) { Pre(); });
  // index_ starts at 0, so there is no earlier girl to go back to.
  pre_->setOpacity(kDimmed);

  for (int i = 0; i < 3; ++i) {
    girls_[i] = addChild(Sprite::create("Character_girl" + std::to_string(i + 1) + ".png"), 5);
    girls_[i]->setPosition(pos(384, 600));
    // Zero width is the edge-on pose from which flip() opens a girl, and it also keeps the hidden
    // ones out of the touch test.
    girls_[i]->setScaleX(0);
    girls_[i]->setScaleY(sy());
  }
  girls_[0]->setScale(S());
  home_->runAction(MenuAnimations::Bobbing(1.6));
  schedule("ScaleMyView", [this](float) { ScaleMyView(); });
  ScaleMyView_Init();
  return true;
}

void CharacterSelection::ScaleMyView() { ViewScaler::ScaleMyView(this); }
void CharacterSelection::ScaleMyView_Init() { ViewScaler::ScaleMyView_Init(this); }

// Reads index_ as the girl going out, so callers must change index_ after this call. The incoming
// girl spends the first 0.4 s edge-on while turning to -away, then opens to S() and 0 degrees in
// the next 0.4 s, so the two never open over each other.
void CharacterSelection::flip(int next, float away) {
  girls_[index_]->runAction(edgeOn(away));
  girls_[next]->runAction(
      Sequence::create(edgeOn(-away), Spawn::create(ScaleTo::create(0.4, S()), RotateTo::create(0.4, 0))));
}

void CharacterSelection::Next() {
  // The arrow's own pulse lasts 1 s and the flip 0.8 s, so a repeated tap on this arrow waits
  // until the flip is over. The bound on index_ keeps index_ + 1 inside girls_.
  if (next_->opacity() != kEnabled || next_->isRunningAction() || index_ >= 2) return;
  audio().playEffect("Character window flip.mp3");
  next_->runAction(Sequence::create(ScaleTo::create(0.5, 1.1f * S()), ScaleTo::create(0.5, S())));
  audio().playEffect("other sound.mp3");
  pre_->setOpacity(kEnabled);
  flip(index_ + 1, 180);
  ++index_;
  // From girl 1 the index becomes 2, the last one, and the arrow dims; Pre() lights it again.
  if (index_ == 2) next_->setOpacity(kDimmed);
}

void CharacterSelection::Pre() {
  if (pre_->opacity() != kEnabled || pre_->isRunningAction() || index_ <= 0) return;
  audio().playEffect("Character window flip.mp3");
  pre_->runAction(Sequence::create(ScaleTo::create(0.5, 1.1f * S()), ScaleTo::create(0.5, S())));
  audio().playEffect("other sound.mp3");
  next_->setOpacity(kEnabled);
  // The opposite sign to Next(), so going back spins the girls the other way.
  flip(index_ - 1, -180);
  --index_;
  if (index_ == 0) pre_->setOpacity(kDimmed);
}

void CharacterSelection::home() {
  home_->runAction(MenuAnimations::Pulse(S(), 0.1));
  audio().playEffect("other sound.mp3");
  Director::instance().replaceScene(RoundFadeTransition::create(1.5, Main_Screen::scene()));
}

void CharacterSelection::touchesBegan(const std::vector<Touch*>& touches) {
  lastTouch_ = convertToNodeSpace(touches.front()->location);
}

void CharacterSelection::touchesMoved(const std::vector<Touch*>& touches) {
  lastTouch_ = convertToNodeSpace(touches.front()->location);
}

void CharacterSelection::touchesEnded(const std::vector<Touch*>& touches) {
  lastTouch_ = convertToNodeSpace(touches.front()->location);
  for (int i = 0; i < 3; ++i) {
    const Rect box = girls_[i]->boundingBox();
    if (box.size.width <= 0 || !box.contains(lastTouch_)) continue;  // edge-on girls cannot be hit
    // Back key and touches go off here so that no second scene change can start during the fade.
    setKeypadEnabled(false);
    // Stored from 1, so girls_[0] gives 1, and set before LevelSelection::scene() builds the next
    // scene.
    WhichCharacter = i + 1;
    logf("%d", WhichCharacter);
    setTouchEnabled(false);
    Director::instance().replaceScene(RoundFadeTransition::create(1.5, LevelSelection::scene()));
    girls_[i]->runAction(MenuAnimations::Pulse(S(), 0.3));
    audio().playEffect("particle 1.mp3");
    return;
  }
}

void CharacterSelection::keyBackClicked() {
  demoClass::ORBPromotion_ShowHomeScreenPopup(false);
  // Stopped before the click is played, or the click would be cut off too.
  audio().stopAllEffects();
  audio().playEffect("other sound.mp3");
  Director::instance().replaceScene(RoundFadeTransition::create(1.5, Main_Screen::scene()));
}
