#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class RenderTexture;
class Sprite;
class Texture;

// Children that stand still (a backdrop and what stands on it), drawn once into a picture of
// the screen and shown from it: one screen of fill where they would each fill their own
// area, one over another. While any of them, or the layer's place in the world, changes, they
// draw themselves; once they have stood still a few frames the picture is made again. Only
// for children that draw as their properties say (sprites and labels, not particles).
class StillLayer : public Node {
 public:
  static std::shared_ptr<StillLayer> create();
  const char* className() const override { return "StillLayer"; }
  void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
  void onExit() override;

  // `cover`, drawn over the layer, hides `hidden` (in its own points) with opaque pixels
  // whenever it shows unfaded: the picture is not drawn there meanwhile.
  void addCover(const std::shared_ptr<Node>& cover, Rect hidden);

  // Whether the last frame showed the picture rather than the children.
  bool showsPicture() const { return showedPicture_; }

 private:
  static Rect screenShown();
  // What the children look like, as far as their drawn pixels go, with the layer's place
  // and the screen's shape.
  std::vector<uint32_t> lookOf(const AffineTransform& toWorld) const;
  bool pictureShowsNow() const;
  // The children drawn into a canvas, to be taken as the picture next frame.
  void drawCanvas(const AffineTransform& parentToWorld);
  void takePicture();
  bool coversTheScreenOpaquely(const AffineTransform& toWorld) const;
  // What the covers now hide of the layer drawn at `toWorld`, in world points.
  std::vector<Rect> hiddenNow(const AffineTransform& toWorld) const;
  void drawPicture(Renderer& renderer, const AffineTransform& toWorld);

  std::vector<uint32_t> look_;      // as last seen
  std::vector<uint32_t> pictured_;  // as the picture shows them
  int stillFrames_ = 0;
  struct Cover {
    std::weak_ptr<Node> node;
    Rect hidden;
  };
  std::vector<Cover> covers_;
  std::shared_ptr<RenderTexture> canvas_;  // drawn last frame
  std::vector<uint32_t> canvasLook_;       // what the children looked like in it
  bool canvasOpaque_ = false;
  std::shared_ptr<Texture> picture_;
  std::shared_ptr<Sprite> shown_;
  bool showedPicture_ = false;
  uint32_t failedOn_ = 0;  // the context on which no picture could be made (its children draw themselves)
};

}  // namespace engine
