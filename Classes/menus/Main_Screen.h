#pragma once

#include <optional>

#include "activity/SceneLayer.h"
#include "activity/WaitingWork.h"

namespace engine {
class Sprite;
}

// The title screen: bats, two blinking girls, the localised title and the play, language,
// look book, music and sound buttons.
class Main_Screen : public SceneLayer {
 public:
  static std::shared_ptr<Main_Screen> create();
  static std::shared_ptr<engine::Scene> scene();
  // The pictures the screen shows first, for decoding ahead of it.
  static std::vector<std::string> pictures();
  const char* className() const override { return "Main_Screen"; }
  // The go-on card is offered (her work in an activity waits).
  bool offersToGoOn() const { return goOn_ != nullptr; }

  void customPopup();
  void titlereset() { titleBusy_ = false; }

  void touchesBegan(const std::vector<engine::Touch*>& touches) override;
  void keyBackClicked() override;

 private:
  bool init();
  void addTitle();
  void addButtons();
  void addGirls();
  // The go-on card, when her work in an activity waits for her.
  void addGoOn();
  void tapGoOn();
  void tapPlay();
  void tapLanguage();
  void tapBook();
  // A sound switch: the press, the click, the flip and its picture, the click again.
  void tapSwitch(engine::Sprite* button, bool (*flip)(), const char* onPicture, const char* offPicture);
  void tapMusic();
  void tapSound();
  void tapTitle();

  engine::Sprite* title_ = nullptr;
  engine::Sprite* play_ = nullptr;
  engine::Sprite* multi_ = nullptr;
  engine::Sprite* book_ = nullptr;
  engine::Sprite* music_ = nullptr;
  engine::Sprite* sound_ = nullptr;
  engine::Sprite* girl1_ = nullptr;
  engine::Sprite* girl2_ = nullptr;
  engine::Sprite* goOn_ = nullptr;
  std::optional<WaitingWork> waiting_;
  bool titleBusy_ = false;
};
