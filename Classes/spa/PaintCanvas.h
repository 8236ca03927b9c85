#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class RenderTexture;
class Sprite;
}  // namespace engine

namespace spa {

// The picture the mask brush paints on: a snapshot of the unmasked face, kept in the owning
// layer's own points, whose alpha the eraser stamp lowers along a stroke so that the mask
// under it shows through.
class PaintCanvas {
 public:
  PaintCanvas() = default;
  // Adds the canvas to `layer` (covering `size` points from its origin); `eraser` is the stamp.
  PaintCanvas(engine::Node* layer, engine::Size size, int z, int tag, engine::Sprite* eraser);

  // Opaque black, then `sources` drawn over it where they stand in the layer.
  void reset(const std::vector<engine::Node*>& sources);
  // Fully transparent: whatever lies under the canvas shows.
  void clearAll();
  // One eraser stamp where the eraser stands, into the open canvas.
  void drawTexture();
  // Stamps one eraser per point of travel from `from` towards `to`, each at a random turn,
  // then leaves the eraser at `to`. Returns false (and stamps nothing) for a travel of a
  // point or less.
  // One stamp at `at`, at a turn of `turn` degrees; the eraser stays there.
  void stampAt(engine::Vec2 at, float turn);
  bool stampStroke(engine::Vec2 from, engine::Vec2 to, const std::function<float()>& turn);

  // After a loss of the drawing context the canvas comes back empty; `repaint` paints it again.
  void whenRestored(std::function<void()> repaint);

  engine::RenderTexture* texture() const { return canvas_; }

 private:
  void make();
  void draw(engine::Node& node);
  void drawEraser();

  engine::Node* layer_ = nullptr;
  engine::Size size_;
  int z_ = 0, tag_ = 0;
  engine::RenderTexture* canvas_ = nullptr;
  engine::Sprite* eraser_ = nullptr;
};

}  // namespace spa
