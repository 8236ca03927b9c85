#include "HairPictureNode.h"

#include "HairPicture.h"

std::shared_ptr<HairPictureNode> HairPictureNode::create(std::shared_ptr<HairPicture> picture, bool front) {
  auto node = engine::makeNode<HairPictureNode>();
  node->picture_ = std::move(picture);
  node->front_ = front;
  return node;
}

void HairPictureNode::visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld) {
  if (!isVisible()) return;
  if (!front_) picture_->refresh(parentToWorld);
  picture_->draw(front_, renderer, parentToWorld);
}
