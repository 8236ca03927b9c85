#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "StrandLook.h"
#include "engine/base/Geometry.h"

namespace engine {
class Renderer;
class RenderTexture;
class Sprite;
}  // namespace engine

// One layer of hair drawn at half resolution, for as long as most of it changes every frame
// (the dryer turns every strand and makes each flutter): its hundreds of overlapping strands
// then cost a quarter of their fill, and moving hair loses no detail the eye can follow.
// Two canvases take turns. A frame draws into one and shows the other, drawn the frame before
// and finished by then: showing a canvas in the frame that drew it makes the frame wait for
// that drawing.
class StrandSketch {
 public:
  StrandSketch();
  ~StrandSketch();
  StrandSketch(const StrandSketch&) = delete;
  StrandSketch& operator=(const StrandSketch&) = delete;

  // Draws the strands into the next canvas, as the layer would be drawn by `layerToWorld`,
  // over a world of `worldPoints` from its origin; false when no canvas can be drawn into.
  bool draw(const std::vector<StrandLook>& looks, const engine::AffineTransform& layerToWorld,
            engine::Size worldPoints);
  // The canvas drawn the frame before, or the one just drawn if there is none.
  void show(engine::Renderer& renderer, const engine::AffineTransform& worldToScreen);
  // Whether sketching fills fewer pixels than the strands drawn straight would, as far as
  // the last sketch drawn and shown tells (a layer of few strands spread wide may not).
  bool savesFill() const;
  // The hair stands still: from now on the canvas drawn last is shown, as long as nothing is
  // drawn again (it shows the hair as it stands).
  void holdLatest();
  // The hair stands still again: what the canvases hold is not shown again.
  void stop();

 private:
  struct Canvas {
    std::shared_ptr<engine::RenderTexture> picture;
    std::shared_ptr<engine::Sprite> piece;  // shows a part of it
    uint64_t drawnInFrame = 0;
    bool drawn = false;
  };
  // Clears the canvas and draws the strands into it, counting what they fill.
  bool paint(engine::Renderer& renderer, engine::RenderTexture& picture, const std::vector<StrandLook>& looks,
             const engine::AffineTransform& layerToWorld);
  // The canvas just drawn, or the other one if it was drawn the frame before, is shown; the
  // other is drawn next.
  void takeTurn(Canvas& drawn);
  // Made the first time it is needed, or again when the world's size changed.
  engine::RenderTexture* canvasFor(Canvas& canvas, engine::Size worldPoints);

  std::array<Canvas, 2> canvases_;
  size_t next_ = 0;  // the canvas the next frame draws into
  Canvas* shown_ = nullptr;
  // Pixels filled by the last sketch's strands, and in showing it.
  double strandsFill_ = 0;
  std::optional<double> shownFill_;
  bool failed_ = false;  // no canvas could be drawn into
};
