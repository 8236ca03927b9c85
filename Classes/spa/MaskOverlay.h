#pragma once

#include <memory>
#include <string>

#include "engine/scene/Sprite.h"

namespace spa {

class PaintCanvas;

// A face mask's picture, in the layer right under the paint canvas. While the canvas hides
// what lies under it, the mask shows only through the canvas's holes and strokes, so it is
// drawn only where the canvas is.
class MaskOverlay : public engine::Sprite {
 public:
  static std::shared_ptr<MaskOverlay> create(const std::string& file);

  // The canvas over it (in the same layer); none draws it whole.
  void showThrough(const PaintCanvas* canvas) { canvas_ = canvas; }
  void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;

 private:
  const PaintCanvas* canvas_ = nullptr;
};

}  // namespace spa
