#pragma once

#include <array>

#include "engine/base/Geometry.h"
#include "makeup/MakeUpLayout.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The chosen girl's face close up: seventeen stacked sprites on a layer of their own, built
// from the shared make-up choices and changed as items go on and off. It also moves the eyes.
class MakeUpFace {
 public:
  // Adds the face layer to `scene` and shows what the make-up globals hold.
  void build(engine::Node* scene);

  // Shows item `item` (1..10) of `category`, or takes the category's item off.
  void putOn(const MakeUpLayout::Category& category, int item);
  void takeOff(const MakeUpLayout::Category& category);

  // Where a category's sparkle starts: the position of its origin sprite now.
  engine::Vec2 particleOrigin(const MakeUpLayout::Category& category) const;

  // The eyes glance towards `point` (scene space), or go back to rest.
  void glanceAt(engine::Vec2 point);
  void eyesBackToRest();
  // Back to rest unless they are already on their way.
  void eyesBackUnlessMoving();

 private:
  engine::Sprite* sprite(MakeUpLayout::Role role) const { return sprites_[static_cast<int>(role)]; }
  void showHair(int picture);
  void showChoiceAtBuild(const MakeUpLayout::Category& category);
  std::array<engine::Sprite*, 2> eyeBalls() const;

  std::array<engine::Sprite*, 17> sprites_{};
  std::array<engine::Vec2, 2> eyeRest_{};
};
