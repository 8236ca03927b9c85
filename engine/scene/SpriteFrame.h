#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

// A rectangle of a texture, in points, as one picture of a sprite or an animation.
struct SpriteFrame {
  std::shared_ptr<Texture> texture;
  Rect rect;

  static SpriteFrame fromFile(const std::string& file);
};

}  // namespace engine
