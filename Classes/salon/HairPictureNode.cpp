/*
 * Each node passes its visit on to the shared HairPicture with its parent's transform: the layer's
 * parent's for Refresh, the character layer's own for Back and Front, which draw after it.
 */
#include "HairPictureNode.h"

#include "HairPicture.h"
#include "engine/render/Renderer.h"

std::shared_ptr<HairPictureNode> HairPictureNode::create(std::shared_ptr<HairPicture> picture, Part part) {
  auto node = engine::makeNode<HairPictureNode>();
  node->picture_ = std::move(picture);
  node->part_ = part;
  return node;
}

void HairPictureNode::visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld) {
  if (!isVisible()) return;
  if (part_ == Part::Refresh) {
    picture_->refreshBelow(parentToWorld, dynamic_cast<const engine::UnseenRenderer*>(&renderer) != nullptr);
  } else {
    picture_->draw(part_ == Part::Front, renderer, parentToWorld);
  }
}
