#pragma once

#include <memory>

#include "engine/scene/Node.h"

class HairPicture;

// Where one set of the hair's tiles is drawn among the character layer's children; the node
// behind everything also brings the tiles up to date.
class HairPictureNode : public engine::Node {
 public:
  static std::shared_ptr<HairPictureNode> create(std::shared_ptr<HairPicture> picture, bool front);
  const char* className() const override { return "HairPicture"; }
  void visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld) override;

 private:
  std::shared_ptr<HairPicture> picture_;
  bool front_ = false;
};
