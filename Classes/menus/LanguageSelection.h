#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class MenuItem;
class MenuItemImage;
}  // namespace engine

// The popup of eleven language buttons laid over the main screen or the level selection.
class LanguageSelection : public engine::Layer {
 public:
  static constexpr int kBackgroundTag = 1000;
  static constexpr int kCloseTag = 1001;

  static std::shared_ptr<LanguageSelection> create();
  static std::shared_ptr<engine::Scene> scene();
  const char* className() const override { return "LanguageSelection"; }

  void Button_TouchMethod(engine::MenuItem* button);

  void onEnter() override;
  void onExit() override;
  void touchesBegan(const std::vector<engine::Touch*>& touches) override;
  void touchesMoved(const std::vector<engine::Touch*>& touches) override;
  void touchesEnded(const std::vector<engine::Touch*>& touches) override;

 private:
  bool init();
  void moveOffScreen();
  void coverWindow();
  // The popup stops counting as open.
  void close();

  engine::Size window_;
  float fx_ = 0, fy_ = 0;
  engine::MenuItemImage* background_ = nullptr;
  bool open_ = false;
  engine::Vec2 lastTouch_;
};
