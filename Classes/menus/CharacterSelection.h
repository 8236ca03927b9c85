#pragma once

#include "activity/SceneLayer.h"

namespace engine {
class MenuItemImage;
class Sprite;
}  // namespace engine

// The three girls, one at a time, flipped like cards by the arrows; tapping the shown one
// picks her and opens the level selection.
class CharacterSelection : public SceneLayer {
 public:
  static std::shared_ptr<CharacterSelection> create();
  static std::shared_ptr<engine::Scene> scene();
  const char* className() const override { return "CharacterSelection"; }

  void Next();
  void Pre();
  void home();

  void touchesEnded(const std::vector<engine::Touch*>& touches) override;
  void keyBackClicked() override;

  int currentIndex() const { return index_; }

 private:
  bool init();
  // Turns the shown girl away (spinning by `away` degrees) and the one at `next` in.
  void flip(int next, float away);
  // Whether a girl is still turning: a second flip over the first would leave two face-on.
  bool flipping() const;

  engine::Sprite* girls_[3] = {};
  engine::MenuItemImage* home_ = nullptr;
  engine::MenuItemImage* next_ = nullptr;
  engine::MenuItemImage* pre_ = nullptr;
  int index_ = 0;
};
