#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

// Sprites of one texture drawn as one draw call: its children go to the renderer back to
// back with the same texture and blend function, which the renderer batches.
class SpriteBatch : public Node {
 public:
  static std::shared_ptr<SpriteBatch> create(const std::string& file);
  const char* className() const override { return "SpriteBatch"; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // A new sprite of the batch's texture, already added.
  Sprite* addSprite(const Rect& rect, int z = 0, int tag = kNoTag);
  std::string textureName() const override { return texture_ ? texture_->name() : std::string(); }

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
