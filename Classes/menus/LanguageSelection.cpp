#include "LanguageSelection.h"

#include "activity/ButtonMenu.h"
#include "activity/Sounds.h"
#include "activity/TimerKeys.h"
#include "activity/TouchPoint.h"
#include "common/GameGlobals.h"
#include "common/SceneDirectory.h"
#include "common/SceneNames.h"
#include "common/demoClass.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"

using namespace engine;

namespace {

constexpr float kButtonPositions[11][2] = {{180, 740}, {380, 740}, {580, 740}, {180, 570}, {380, 570}, {580, 570},
                                           {180, 400}, {380, 400}, {580, 400}, {180, 240}, {380, 240}};

}  // namespace

std::shared_ptr<LanguageSelection> LanguageSelection::create() {
  auto layer = makeNode<LanguageSelection>();
  return layer->init() ? layer : nullptr;
}

std::shared_ptr<Scene> LanguageSelection::scene() { return Scene::wrapping(create()); }

bool LanguageSelection::init() {
  isMultiLanguagePopupOpen = true;
  demoClass::ORBPromotion_HideMoreButton();
  setTouchEnabled(true);
  setHitGroup(true);  // over the scene: its buttons share the screen only among themselves
  window_ = Services::director().winSize();
  fx_ = window_.width / 768;
  fy_ = window_.height / 1024;
  I5_Height = 0;

  auto addButton = [&](const std::string& picture, int tag, Vec2 at, float scaleX, float scaleY) {
    MenuItemImage* button =
        ButtonMenu::Add(this, picture, at, {scaleX, scaleY}, 0, [this](MenuItem* item) { Button_TouchMethod(item); });
    button->setTag(tag);
    return button;
  };
  background_ = addButton("Complete_PopupBg.png", kBackgroundTag, {window_.width / 2, window_.height / 2}, fx_, fy_);
  background_->setTouchable(false);  // it only catches the touches that miss every button
  Sprite* box = addChild(Sprite::create("PopUp_Box.png"));
  box->setPosition({window_.width / 2, window_.height / 2});
  box->setScaleX(fx_);
  box->setScaleY(fy_);
  const float uniform = (fx_ + fy_) / 2;
  addButton("PopUp_Close.png", kCloseTag, {675 * fx_, 850 * fy_}, uniform, uniform);
  for (int tag = 0; tag <= 10; ++tag) {
    addButton("Language_" + std::to_string(tag) + ".png", tag,
              {kButtonPositions[tag][0] * fx_, kButtonPositions[tag][1] * fy_}, 0.6f * uniform, 0.6f * uniform);
  }
  open_ = true;
  schedule(TimerKey::kCoverWindow, [this](float) { coverWindow(); });
  return true;
}

void LanguageSelection::onEnter() {
  Layer::onEnter();
  coverWindow();
}

void LanguageSelection::onExit() {
  // However the popup goes (closed, picked, removed by the back key or with its scene), the
  // scenes must not go on believing it is open, nor keep a pointer to it.
  close();
  if (language == this) language = nullptr;
  if (Level_multi == this) Level_multi = nullptr;
  Layer::onExit();
}

void LanguageSelection::coverWindow() {
  // The scene under the popup may stand raised or squeezed by the banner, and the screen reach
  // past the design area; the background still has to dim all of it and catch every touch.
  const AffineTransform toWorld = nodeToWorldTransform();
  const Rect screen = Services::director().screen().visible();
  Node* menu = background_->parent();
  menu->setPosition(
      convertToNodeSpace({screen.origin.x + screen.size.width / 2, screen.origin.y + screen.size.height / 2}));
  const float across = fx_ * screen.size.width / window_.width, down = fy_ * screen.size.height / window_.height;
  background_->setScaleX(toWorld.a != 0 ? across / toWorld.a : across);
  background_->setScaleY(toWorld.d != 0 ? down / toWorld.d : down);
}

void LanguageSelection::close() {
  if (!open_) return;
  open_ = false;
  isMultiLanguagePopupOpen = false;
  unschedule(TimerKey::kCoverWindow);
}

void LanguageSelection::moveOffScreen() { setPosition({564654592, 56456456}); }

void LanguageSelection::Button_TouchMethod(MenuItem* button) {
  const int t = button->tag();
  auto& audio = Services::audio();
  if (t == kCloseTag) {
    demoClass::ORBPromotion_ShowMoreButton();
    close();
    audio.playEffect(Sounds::kPopupClick);
    if (isMainScreen) {
      log("0000");
      demoClass::ORBPromotion_ShowHomeScreenPopup(true);
    }
    // A closed popup leaves the scene at once: out of sight is not enough, its buttons would
    // still take every touch. Kept alive until this call-back returns.
    const auto self = shared_from_this();
    removeFromParent(true);
    return;
  }
  if (t < 0 || t > 10) return;  // the dimmed background only catches touches
  close();
  audio.playEffect(Sounds::kPopupClick);
  LanguageID = t;
  auto& store = Services::store();
  store.setBool(kKeyIsLocalAppLanguage, true);
  store.setInt(kKeyMyMultiLanguageID, t);
  moveOffScreen();
  demoClass::ORBPromotion_ShowMoreButton();
  demoClass::My_LanguageCodeIs(t);
  Services::director().replaceScene(SceneDirectory::Make(SceneNames::kMainScreen));
}

void LanguageSelection::touchesBegan(const std::vector<Touch*>& touches) {
  lastTouch_ = TouchPoint(*this, touches, lastTouch_);
}

void LanguageSelection::touchesMoved(const std::vector<Touch*>& touches) {
  lastTouch_ = TouchPoint(*this, touches, lastTouch_);
}

void LanguageSelection::touchesEnded(const std::vector<Touch*>& touches) {
  lastTouch_ = TouchPoint(*this, touches, lastTouch_);
  logf("X==%f ,%f", lastTouch_.x, lastTouch_.y);
}
