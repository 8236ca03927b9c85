#pragma once

#include <array>

#include "DressUpLayout.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The side panel: every category's items on their slots, two pages of five, and the arrows
// between them. Which page is shown is read from the arrows: the one that leads to the page
// on screen is dimmed.
class OutfitPanel {
 public:
  void build(engine::Node* layer);

  engine::Sprite* panel() const { return panel_; }
  engine::Vec2 toPanel(engine::Vec2 world) const;
  bool secondPageShown() const;

  // The arrows, when the point (panel points) is on a usable one.
  bool upperArrowAt(engine::Vec2 point) const;
  bool lowerArrowAt(engine::Vec2 point) const;
  void showFirstPage(int category);
  void showSecondPage(int category);
  // The panel swings out and back with the new category's first page.
  void changeCategory(int from, int to);

  // The shown item of `category` under `point` (panel points), or 0.
  int itemAt(int category, engine::Vec2 point) const;
  void press(int category, int item);

  // Finished: the panel leaves to the right.
  void leave();

 private:
  void flip(int category, int first, int last, bool in);
  void setArrows(bool firstPage);

  engine::Sprite* panel_ = nullptr;
  engine::Sprite* upper_ = nullptr;
  engine::Sprite* lower_ = nullptr;
  std::array<std::array<engine::Sprite*, dressup::kMostItems + 1>, dressup::kCategoryCount + 1> items_{};
};
