/*
 * Builds the screen of four activity tiles and turns a tap on one into a scene change. init() lays
 * out tiles, names and the two corner buttons. The buttons answer through their own call-backs,
 * while the tiles are hit-tested by hand in touchesEnded() and handed to openTile(). The
 * advertisement timer starts once the transition in has finished, and opening a tile cancels it.
 * The language popup is tracked through the globals Level_multi and isMultiLanguagePopupOpen,
 * which the popup itself also changes, and the back key reads them to decide between closing the
 * popup and leaving.
 */
#include "LevelSelection.h"

#include <cmath>

#include "LanguageSelection.h"
#include "activity/ActivityRegistry.h"
#include "activity/ButtonMenu.h"
#include "activity/CornerWeb.h"
#include "activity/MenuAnimations.h"
#include "activity/ParticleSetup.h"
#include "activity/SceneChange.h"
#include "activity/ScreenFill.h"
#include "activity/Sounds.h"
#include "activity/TimerKeys.h"
#include "common/DesignSpace.h"
#include "common/GameGlobals.h"
#include "common/OrbMultiLanguageString.h"
#include "common/SceneNames.h"
#include "common/demoClass.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace DesignSpace;

namespace {

// Centre of a tile and of its name, in canvas coordinates that pos() converts; the name sits 147
// or 148 below the tile.
struct Tile {
  float x, y, labelX, labelY;
};
// Entry 0 is an empty filler, so that the index equals the number in "Level_1.png", "LevelName_1"
// and the activity registry; loops over it must start at 1.
constexpr Tile kTiles[5] = {{}, {225, 680, 222, 533}, {565, 680, 564, 533}, {225, 275, 220, 127}, {565, 275, 562, 127}};

AudioPlayer& audio() { return Services::audio(); }

// An activity's name at the names' size, or shrunk just enough to fit its tile's plate (106
// points wide, a little room kept at each end), whatever the language.
constexpr float kNameSize = 30;
constexpr float kPlateRoom = 100;  // points

// Measures the name at full size first, then builds a second label if it is too wide. A name shown
// 150 points wide gets floor(30 * 100 / 150) = 20. Rounding down keeps the result from creeping
// back over the limit, and the width is multiplied by sx() because init() scales the label by that
// afterwards.
std::shared_ptr<Label> nameOnPlate(const std::string& name) {
  constexpr const char* kFont = "BD_Cartoon_Shout.ttf";
  auto label = Label::create(name, kFont, kNameSize);
  const float shown = label->contentSize().width * sx();
  if (shown <= kPlateRoom) return label;
  return Label::create(name, kFont, std::floor(kNameSize * kPlateRoom / shown));
}

}  // namespace

// init() runs only after makeNode has put the layer under a shared_ptr; a false from it would make
// this return null.
std::shared_ptr<LevelSelection> LevelSelection::create() {
  auto layer = makeNode<LevelSelection>();
  return layer->init() ? layer : nullptr;
}

std::shared_ptr<Scene> LevelSelection::scene() { return Scene::wrapping(create()); }

bool LevelSelection::init() {
  startScene({.analyticsScreen = "GhoulGlamParlor_LevelSelection"});
  // The popup's close button reads this flag, and brings the home screen popup back only when it
  // is true.
  isMainScreen = false;
  demoClass::ORBPromotion_ShowHomeScreenPopup(false);
  log("Levelscreen_Tapped_1");
  addChild(Sprite::create("Character_bg_i-phone.png"))->setPosition(pos(384, 512));
  ScreenFill::Add(this, "Character_bg_i-phone.png");
  CornerWeb::Hang(this, {{CornerWeb::Corner::BottomLeft, 80, 0.3f}, {CornerWeb::Corner::BottomRight, 80, 0.3f}});
  log("Levelscreen_Tapped_1");
  MenuAnimations::AddLantern(this, 0);
  MenuAnimations::AddBats(this);

  const Vec2 scale{S(), S()};
  multi_ = ButtonMenu::Add(this, "Level_multi.png", pos(180, 960), scale, 20, [this](MenuItem*) { Multilanguage(); });
  back_ = ButtonMenu::Add(this, "previous_button.png", pos(60, 960), scale, 20, [this](MenuItem*) { Back(); });
  multi_->runAction(MenuAnimations::Bobbing(1.6));
  back_->runAction(MenuAnimations::Bobbing(1.6));

  // Tiles lie at depth 5 and their names at 6, both under the corner buttons at 20.
  for (int i = 1; i <= 4; ++i) {
    tiles_[i] = addChild(Sprite::create("Level_" + std::to_string(i) + ".png"), 5);
    tiles_[i]->setTouchable(true);
    tiles_[i]->setPosition(pos(kTiles[i].x, kTiles[i].y));
    tiles_[i]->setScaleX(sx());
    tiles_[i]->setScaleY(sy());
  }
  for (int i = 1; i <= 4; ++i) {
    labels_[i] = addChild(nameOnPlate(OrbMultiLanguageString("LevelName_" + std::to_string(i))), 6);
    labels_[i]->setPosition(pos(kTiles[i].labelX, kTiles[i].labelY));
    labels_[i]->setScaleX(sx());
    labels_[i]->setScaleY(sy());
  }
  followBanner(true);
  return true;
}

void LevelSelection::onEnterTransitionDidFinish() {
  SceneLayer::onEnterTransitionDidFinish();
  // Counted from here rather than from creation: during the round fade the tiles take no
  // touches, so a count from creation would leave no moment in which a tile could cancel it.
  scheduleOnce(
      TimerKey::kFullScreenAd, [this](float) { fullAddShow(); }, 1.5f);
}

void LevelSelection::fullAddShow() {
  demoClass::ShowFullScreenAd();
  demoClass::ORBPromotion_ShowMoreButton();
}

void LevelSelection::Back() {
  back_->runAction(MenuAnimations::Pulse(S(), 0.3));
  SceneChange::ClickAndFadeTo(SceneNames::kCharacterSelection);
}

// Creating the popup already sets isMultiLanguagePopupOpen and hides the More button. Depth 100
// puts it above everything added here, and the global pointer is what keyBackClicked() removes.
void LevelSelection::Multilanguage() {
  Level_multi = addChild(LanguageSelection::create(), 100);
  multi_->runAction(MenuAnimations::Pulse(S(), 0.3));
  audio().playEffect(Sounds::kClick);
  demoClass::ORBPromotion_ShowHomeScreenPopup(false);
}

// Acts on release, so a finger that slides onto a tile before lifting opens it. The first tile
// that contains the point wins.
void LevelSelection::touchesEnded(const std::vector<Touch*>& touches) {
  const Vec2 p = trackTouch(touches);
  for (int i = 1; i <= 4; ++i) {
    if (tiles_[i]->hitBox().contains(p)) {
      openTile(i);
      return;
    }
  }
}

void LevelSelection::openTile(int i) {
  // Input goes off before anything else, so that neither a second tile nor the back key can start
  // another scene change during the fade.
  setTouchEnabled(false);
  setKeypadEnabled(false);
  tiles_[i]->runAction(MenuAnimations::ButtonPress());
  labels_[i]->runAction(MenuAnimations::ButtonPress());
  audio().playEffect(Sounds::kSparkle);
  ParticleSetup::Burst(this, "ToolCompleteParticle.plist", tiles_[i]->position());
  // Without this a quick tap would let the advertisement come up during the change to the
  // activity.
  unschedule(TimerKey::kFullScreenAd);
  demoClass::ORBPromotion_HideMoreButton();
  if (auto activity = ActivityRegistry::SceneFor(i)) {
    SceneChange::FadeTo(std::move(activity));
    return;
  }
  // That activity is not in the game yet: stay here and hand the controls back once the
  // press animation is over.
  logf("activity %s is not available yet", ActivityRegistry::NameOf(i));
  // The wait runs on a tile, a child of this layer, so it ends with the layer whose pointer it
  // captured.
  tiles_[i]->runAction(Sequence::create(DelayTime::create(1.0), CallFunc::create([this] {
                                          setTouchEnabled(true);
                                          setKeypadEnabled(true);
                                        })));
}

// With the popup open the key only closes it; otherwise it goes back to the character selection.
void LevelSelection::keyBackClicked() {
  demoClass::ORBPromotion_ShowHomeScreenPopup(false);
  if (!isMultiLanguagePopupOpen) {
    SceneChange::ClickAndFadeTo(SceneNames::kCharacterSelection);
    return;
  }
  setTouchEnabled(true);
  demoClass::ORBPromotion_ShowMoreButton();
  isMultiLanguagePopupOpen = false;
  isMainScreen = false;
  // Leaving the scene runs the popup's onExit(), which also clears the open flag and Level_multi,
  // so the assignments around this call agree with it.
  removeChild(Level_multi);
  Level_multi = nullptr;
  audio().playEffect(Sounds::kClick);
  log("Back Key Click in tag");
}
