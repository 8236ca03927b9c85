/*
 * Makes a frame covering the whole texture of a file.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"

namespace engine {

SpriteFrame SpriteFrame::fromFile(const std::string& file) {
  auto texture = Services::textures().get(file);
  // Read before the move below, which leaves texture null.
  const Size size = texture->contentSize();
  return {std::move(texture), Rect{0, 0, size.width, size.height}};
}

}  // namespace engine
