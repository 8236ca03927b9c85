#pragma once

#include <memory>

#include "StrandTiles.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Renderer;
}  // namespace engine

// The salon girl's hair drawn from offscreen tiles: the strands behind her face in one set,
// those over it in another, each shown by a node of the character layer at the far end of
// the strands' depths. The tiles are kept in the world as the layer stands unbreathed, so
// that her breathing only stretches them a little rather than drawing them again.
class HairPicture {
 public:
  // The tiles drawn again in a frame fill what the frame leaves of this many screens (as the
  // frame before filled them), between the other two.
  static constexpr double kFrameScreens = 2.8, kFewestScreens = 0.1, kMostScreens = 0.6;

  // Adds its two drawing nodes to `layer`, which holds the strands, and the one that brings
  // the tiles up to date to the layer's parent.
  static std::shared_ptr<HairPicture> attach(engine::Node* layer);

  // Before anything of the layer is drawn, given where the layer's parent stands: which
  // strands the tiles hold, and the tiles up to date.
  void refreshBelow(const engine::AffineTransform& parentToWorld, bool unseen);
  void draw(bool front, engine::Renderer& renderer, const engine::AffineTransform& layerToWorld);

 private:
  void refresh(const engine::AffineTransform& layerToWorld, bool unseen);
  engine::AffineTransform unbreathed(const engine::AffineTransform& layerToWorld) const;
  // The pixels both layers' tiles may fill drawing again this frame.
  double tilesShare(float pixelsPerPoint) const;

  engine::Node* layer_ = nullptr;
  StrandTiles back_, front_;
  bool backShown_ = false, frontShown_ = false;
};
