#pragma once

#include <memory>

#include "engine/scene/Node.h"

class HairPicture;

// Where one set of the hair's tiles is drawn among the character layer's children, or where
// the tiles are brought up to date, first among the layer's parent's children.
class HairPictureNode : public engine::Node {
 public:
  enum class Part { Refresh, Back, Front };
  static std::shared_ptr<HairPictureNode> create(std::shared_ptr<HairPicture> picture, Part part);
  const char* className() const override { return "HairPicture"; }
  void visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld) override;

 private:
  std::shared_ptr<HairPicture> picture_;
  Part part_ = Part::Back;
};
