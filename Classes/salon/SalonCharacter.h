#pragma once

#include <array>
#include <string>

#include "SalonLayout.h"
#include "engine/base/Geometry.h"

namespace engine {
class Layer;
class Node;
class Sprite;
}  // namespace engine

// The girl in the salon chair: a breathing layer of stacked sprites (her hair is added to the
// same layer by the hair), and her eyes that follow the finger.
class SalonCharacter {
 public:
  // The layer on `salon` and its fourteen sprites for `girl`.
  void build(engine::Node* salon, int girl);

  engine::Layer* layer() const { return layer_; }
  engine::Sprite* sprite(salon::Part part) const { return sprites_[static_cast<size_t>(part)]; }
  int girl() const { return girl_; }
  // A picture name with "%d" formed with `girl`.
  static std::string imageOf(const char* pattern, int girl);

  // The eyeballs look towards `p` (salon-layer point); `centre` is the middle of the screen.
  void lookAt(engine::Vec2 p, engine::Vec2 centre);
  // The eyeballs back at rest.
  void lookAhead();

 private:
  // Cuts the sprite's picture down to `part` of it, left where it was.
  static void showOnly(engine::Sprite& sprite, const salon::Shares& part);

  engine::Layer* layer_ = nullptr;
  std::array<engine::Sprite*, salon::kCharacterSprites.size()> sprites_{};
  int girl_ = 1;
};
