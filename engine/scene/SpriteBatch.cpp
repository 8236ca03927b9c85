/*
 * Gets one texture from the shared cache and gives it to each sprite that addSprite() makes, which
 * keeps those children on the same texture.
 */
#include "engine/scene/SpriteBatch.h"

#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"

namespace engine {

std::shared_ptr<SpriteBatch> SpriteBatch::create(const std::string& file) {
  auto batch = makeNode<SpriteBatch>();
  batch->texture_ = Services::textures().get(file);
  return batch;
}

Sprite* SpriteBatch::addSprite(const Rect& rect, int z, int tag) {
  auto sprite = Sprite::create(SpriteFrame{texture_, rect});
  return addChild(std::move(sprite), z, tag);
}

}  // namespace engine
