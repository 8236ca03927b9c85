#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class MenuItemImage;
class Sprite;
}  // namespace engine

// The three girls, one at a time, flipped like cards by the arrows; tapping the shown one
// picks her and opens the level selection.
class CharacterSelection : public engine::Layer {
 public:
  static std::shared_ptr<CharacterSelection> create();
  static std::shared_ptr<engine::Scene> scene();
  const char* className() const override { return "CharacterSelection"; }

  void Next();
  void Pre();
  void home();
  void setkeyback() { setKeypadEnabled(true); }
  void ScaleMyView();
  void ScaleMyView_Init();

  void touchesBegan(const std::vector<engine::Touch*>& touches) override;
  void touchesMoved(const std::vector<engine::Touch*>& touches) override;
  void touchesEnded(const std::vector<engine::Touch*>& touches) override;
  void keyBackClicked() override;

  int currentIndex() const { return index_; }

 private:
  bool init();
  // Turns the shown girl away (spinning by `away` degrees) and the one at `next` in.
  void flip(int next, float away);

  engine::Sprite* girls_[3] = {};
  engine::MenuItemImage* home_ = nullptr;
  engine::MenuItemImage* next_ = nullptr;
  engine::MenuItemImage* pre_ = nullptr;
  int index_ = 0;
  engine::Vec2 lastTouch_;
};
