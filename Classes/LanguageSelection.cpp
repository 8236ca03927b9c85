/*
 * Shows the language popup: a screen-wide background, a close button and eleven language buttons,
 * which all report to Button_TouchMethod and are told apart by tag. Closing removes the popup from
 * its parent and clears the globals that point to it. Picking a language stores the choice and
 * replaces the whole scene with a new Main_Screen. isMultiLanguagePopupOpen is set in init and
 * cleared on both ways out.
 */
#include "LanguageSelection.h"

#include "ButtonMenu.h"
#include "GameGlobals.h"
#include "Main_Screen.h"
#include "demoClass.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/runtime/Director.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"

using namespace engine;

namespace {

// Button places in a 768 by 1024 layout, indexed by language tag. On a 1536 by 2048 window fx_ and
// fy_ are 2, so tag 4 at (380, 570) lands at (760, 1140).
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
  window_ = Director::instance().winSize();
  fx_ = window_.width / 768;
  fy_ = window_.height / 1024;
  I5_Height = 0;

  // The captures by reference are used only while init runs; the callback that stays in the button
  // holds just `this`.
  auto addButton = [&](const std::string& picture, int tag, Vec2 at, float scaleX, float scaleY) {
    MenuItemImage* button =
        ButtonMenu::Add(this, picture, at, {scaleX, scaleY}, 0, [this](MenuItem* item) { Button_TouchMethod(item); });
    button->setTag(tag);
    return button;
  };
  MenuItemImage* background =
      addButton("Complete_PopupBg.png", kBackgroundTag, {window_.width / 2, window_.height / 2}, fx_, fy_);
  Sprite* box = background->addChild(Sprite::create("PopUp_Box.png"), 1);
  // The box is a child of the background, so its position is in the background's own unscaled
  // units and it takes on that node's scale.
  box->setPosition({background->contentSize().width / 2, background->contentSize().height / 2});
  // The mean of both factors keeps the buttons' proportions on a window of another shape: 1.5 and
  // 2 give 1.75 for both axes.
  const float uniform = (fx_ + fy_) / 2;
  addButton("PopUp_Close.png", kCloseTag, {675 * fx_, 850 * fy_}, uniform, uniform);
  for (int tag = 0; tag <= 10; ++tag) {
    addButton("Language_" + std::to_string(tag) + ".png", tag,
              {kButtonPositions[tag][0] * fx_, kButtonPositions[tag][1] * fy_}, 0.6f * uniform, 0.6f * uniform);
  }
  return true;
}

void LanguageSelection::moveOffScreen() { setPosition({564654592, 56456456}); }

void LanguageSelection::Button_TouchMethod(MenuItem* button) {
  const int t = button->tag();
  auto& audio = AudioPlayer::instance();
  if (t == kCloseTag) {
    demoClass::ORBPromotion_ShowMoreButton();
    isMultiLanguagePopupOpen = false;
    audio.playEffect("Other button.mp3");
    if (isMainScreen) {
      log("0000");
      demoClass::ORBPromotion_ShowHomeScreenPopup(true);
    }
    // A closed popup leaves the scene at once: out of sight is not enough, its buttons would
    // still take every touch. Kept alive until this call-back returns.
    const auto self = shared_from_this();
    // Each global is cleared only if it points to this popup, so a pointer to another one
    // survives.
    if (language == this) language = nullptr;
    if (Level_multi == this) Level_multi = nullptr;
    removeFromParent(true);
    return;
  }
  if (t < 0 || t > 10) return;  // the dimmed background only catches touches
  isMultiLanguagePopupOpen = false;
  audio.playEffect("Other button.mp3");
  // The choice is set and stored before Main_Screen::scene() below builds the new scene. The flag
  // makes LanguageSettler::Settle() use the stored number from then on instead of the device's
  // language.
  LanguageID = t;
  auto& store = KeyValueStore::instance();
  store.setBool(kKeyIsLocalAppLanguage, true);
  store.setInt(kKeyMyMultiLanguageID, t);
  moveOffScreen();
  demoClass::ORBPromotion_ShowMoreButton();
  demoClass::My_LanguageCodeIs(t);
  Director::instance().replaceScene(Main_Screen::scene());
}

void LanguageSelection::touchesBegan(const std::vector<Touch*>& touches) {
  lastTouch_ = convertToNodeSpace(touches.front()->location);
}

void LanguageSelection::touchesMoved(const std::vector<Touch*>& touches) {
  lastTouch_ = convertToNodeSpace(touches.front()->location);
}

void LanguageSelection::touchesEnded(const std::vector<Touch*>& touches) {
  lastTouch_ = convertToNodeSpace(touches.front()->location);
  logf("X==%f ,%f", lastTouch_.x, lastTouch_.y);
}
