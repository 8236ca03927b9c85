#pragma once

#include <array>

#include "DressUpLayout.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The six category buttons along the bottom; the selected one pulses.
class CategoryThumbnails {
 public:
  void build(engine::Node* layer);
  // The category whose button is under `point` (the layer's space), or 0.
  int at(engine::Vec2 point) const;
  void select(int from, int to);
  engine::Sprite* first() const { return thumbs_[1]; }
  std::array<engine::Sprite*, dressup::kCategoryCount + 1> all() const { return thumbs_; }
  // Finished: the buttons drop out of sight.
  void leave();

 private:
  void pulse(engine::Sprite* thumb);
  std::array<engine::Sprite*, dressup::kCategoryCount + 1> thumbs_{};
};
