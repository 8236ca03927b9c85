#pragma once

#include "activity/SceneLayer.h"

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace engine

// The four activity tiles with their localised names; a tile opens its activity.
class LevelSelection : public SceneLayer {
 public:
  static std::shared_ptr<LevelSelection> create();
  static std::shared_ptr<engine::Scene> scene();
  const char* className() const override { return "LevelSelection"; }

  void Back();
  void Multilanguage();
  void fullAddShow();

  // The advertisement is asked for 1.5 s after the player can see and touch the tiles.
  void onEnterTransitionDidFinish() override;
  void touchesEnded(const std::vector<engine::Touch*>& touches) override;
  void keyBackClicked() override;

 private:
  bool init();
  void openTile(int index);

  engine::Sprite* tiles_[5] = {};
  engine::Label* labels_[5] = {};
  engine::MenuItemImage* multi_ = nullptr;
  engine::MenuItemImage* back_ = nullptr;
};
