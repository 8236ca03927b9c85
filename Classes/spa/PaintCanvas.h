#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace engine {
class Coverage;
class Node;
class RenderTexture;
class Sprite;
}  // namespace engine

namespace spa {

class ClippedSprite;

// The picture the mask brush paints on: a snapshot of the unmasked face, kept in the owning
// layer's own points, whose alpha the eraser stamp lowers along a stroke so that the mask
// under it shows through. Where it is neither cut nor stamped it is just what lies under it,
// so it is shown only where it was: the rest costs no fill.
class PaintCanvas {
 public:
  PaintCanvas() = default;
  // Adds the canvas to `layer`, over `region` (layer points, widened to whole pixels);
  // `eraser` is the stamp.
  PaintCanvas(engine::Node* layer, engine::Rect region, int z, int tag, engine::Sprite* eraser);

  // `sources` drawn where they stand in the layer, then `holes` cut out of them (each drawn
  // with its own blend): the canvas hides what lies under it from then on.
  void reset(const std::vector<engine::Node*>& sources, const std::vector<engine::Node*>& holes);
  // Fully transparent: whatever lies under the canvas shows.
  void clearAll();
  // One eraser stamp where the eraser stands, into the open canvas.
  void drawTexture();
  // One stamp at `at`, at a turn of `turn` degrees; the eraser stays there.
  void stampAt(engine::Vec2 at, float turn);
  // Stamps one eraser per point of travel from `from` towards `to`, each at a random turn,
  // then leaves the eraser at `to`. Returns false (and stamps nothing) for a travel of a
  // point or less.
  bool stampStroke(engine::Vec2 from, engine::Vec2 to, const std::function<float()>& turn);

  // What it holds, to be put back on another visit: its pixels (upright) and the marks of where
  // it shows; nothing without a drawing context.
  struct Kept {
    engine::Image pixels;
    std::vector<uint8_t> marks;
  };
  std::optional<Kept> kept() const;
  // Holds `kept` again (as kept() gave it on a canvas of this size); false when it does not fit.
  bool putBack(const Kept& kept);

  // After a loss of the drawing context the canvas comes back empty; `repaint` paints it again.
  void whenRestored(std::function<void()> repaint);

  // Whether it holds the snapshot (since the last reset) rather than nothing (cleared).
  bool hides() const { return hides_; }
  // The rectangles (layer points) it is drawn over on screen: where it was cut or stamped.
  // What lies under it and shows only through it need be drawn only there.
  const std::vector<engine::Rect>& shownParts() const;

  engine::RenderTexture* texture() const { return canvas_; }

 private:
  void make();
  void draw(engine::Node& node);
  void drawEraser();
  // Marks where a hole cut into the canvas shows, by the hole picture's own visible pixels.
  void markHole(engine::Coverage& marks, const engine::Node& node) const;

  engine::Node* layer_ = nullptr;
  engine::Rect region_;
  int z_ = 0, tag_ = 0;
  engine::RenderTexture* canvas_ = nullptr;
  ClippedSprite* view_ = nullptr;  // the canvas's picture on screen
  struct Parts;
  std::shared_ptr<Parts> parts_;  // shared with the view, which outlives a move of this
  engine::Sprite* eraser_ = nullptr;
  bool hides_ = false;
};

}  // namespace spa
