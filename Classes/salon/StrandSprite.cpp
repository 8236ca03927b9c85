/*
 * Creates strands showing their kind's still picture, and skips their own drawing while held.
 */
#include "StrandSprite.h"

std::shared_ptr<StrandSprite> StrandSprite::create(std::shared_ptr<const StrandImages> images, int kind) {
  auto strand = engine::makeNode<StrandSprite>();
  // Must precede the move, which empties `images`.
  strand->setDisplayFrame(images->frame(kind));
  strand->images_ = std::move(images);
  return strand;
}

void StrandSprite::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) {
  if (!heldByPicture_) Sprite::draw(renderer, nodeToWorld);
}
