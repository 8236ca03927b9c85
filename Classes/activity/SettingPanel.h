#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PictureSharing.h"
#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class MenuItemImage;
}  // namespace engine

// The overlay every activity carries: previous and next between the activities, and a
// settings button that unfolds back-to-levels, sound effects, music and share (the picture
// taken and handed on by its `PictureSharing`).
class SettingPanel : public engine::Layer {
 public:
  static std::shared_ptr<SettingPanel> create();
  static std::shared_ptr<engine::Scene> scene();
  const char* className() const override { return "SettingPanel"; }

  void Setting();
  void Menu();
  void Sound();
  void Sound_bg();
  void Share();
  void Prev();
  void Next();
  void SettingHide();
  void SettingShow();
  void level_finish_action();
  void DressupDone();
  // What the child asked to share is written and handed on before the scene goes.
  void onExit() override;
  void fun_settingTouchOn();
  void fun_settingTouchOff();
  // The activity's picture, without this panel's buttons and what it keeps out of shared pictures.
  PictureSharing& sharing() { return sharing_; }

  // The buttons and the menus that carry them, for the activity that owns the panel.
  engine::Menu* nextMenu() const { return nextMenu_; }
  engine::MenuItemImage* nextButton() const { return next_; }
  engine::MenuItemImage* settingButton() const { return setting_; }
  engine::Menu* menuOf(engine::MenuItemImage* button) const;
  // Where the four unfolding menus rest when unfolded (their x; y is the home row).
  float unfoldedX(engine::MenuItemImage* button) const;
  engine::MenuItemImage* menuButton() const { return menu_; }
  engine::MenuItemImage* soundButton() const { return sound_; }
  engine::MenuItemImage* musicButton() const { return music_; }
  engine::MenuItemImage* shareButton() const { return share_; }
  engine::MenuItemImage* previousButton() const { return prev_; }

 private:
  bool init();
  engine::MenuItemImage* addButton(const std::string& picture, int z, engine::Vec2 at, void (SettingPanel::*action)());
  bool ready(engine::MenuItemImage* button) const;
  void pressFeedback(engine::MenuItemImage* button);
  // A sound switch: flips it and shows the matching picture.
  void toggle(engine::MenuItemImage* button, bool (*flip)(), const char* onPicture, const char* offPicture);
  void unfold();
  void fold();
  // The activity carrying the panel is being left: nothing of it starts any more.
  void leaveActivity();
  // Opens activity 1 to 4, or stays (with the button given back) while it is not in the game yet.
  void openActivity(int activity, engine::MenuItemImage* pressed);
  // What a shared picture leaves out: the panel's own menus and what its activity names.
  static std::vector<engine::Node*> leftOutOfPictures(engine::Node& panel);

  float s_ = 1;
  float x0_ = 0, y0_ = 0;
  engine::MenuItemImage* setting_ = nullptr;
  engine::MenuItemImage* menu_ = nullptr;
  engine::MenuItemImage* sound_ = nullptr;
  engine::MenuItemImage* music_ = nullptr;
  engine::MenuItemImage* share_ = nullptr;
  engine::MenuItemImage* next_ = nullptr;
  engine::MenuItemImage* prev_ = nullptr;
  engine::Menu* nextMenu_ = nullptr;
  PictureSharing sharing_{*this, &SettingPanel::leftOutOfPictures};
};
