#pragma once

#include "LookBookStore.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// One look opened full size in place of the book's pages, with its wear-again, share, remove
// and close buttons.
class LookViewer {
 public:
  enum class Button { kNone, kClose, kWear, kShare, kRemove };

  void build(engine::Node* layer);
  void open(const LookBookStore::Kept& look);
  void close();
  bool isOpen() const;
  const LookBookStore::Kept& look() const { return look_; }

  // The button under `point` (the layer's space), or kNone.
  Button at(engine::Vec2 point) const;
  // The button's press; false for the share button while its last press still holds it.
  bool press(Button button);

 private:
  engine::Sprite* sprite(Button button) const;

  engine::Node* root_ = nullptr;
  engine::Sprite* picture_ = nullptr;
  engine::Sprite* close_ = nullptr;
  engine::Sprite* wear_ = nullptr;
  engine::Sprite* share_ = nullptr;
  engine::Sprite* remove_ = nullptr;
  LookBookStore::Kept look_;
};
