#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {
class Texture;
}
class StrandSprite;

// What one strand of a hair layer looks like, as far as its drawn pixels go.
struct StrandLook {
  StrandSprite* strand = nullptr;
  engine::AffineTransform toLayer;
  engine::Color3B color;
  uint8_t opacity = 255;
  bool visible = true;
  bool flipX = false;
  const engine::Texture* texture = nullptr;
  engine::Rect rect;
  uint64_t textureGeneration = 0;  // the picture's pixels, as far as its generation tells
  engine::Rect box;                // world points
  engine::Vec2 corners[4];         // world points: where the quad stands, turned as it is

  bool shows() const { return visible && opacity > 0; }
};
