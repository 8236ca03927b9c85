#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/base/Color.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"

namespace engine {

class RenderTarget;

// An offscreen picture of w x h points. World points (0,0)-(w,h) map onto its pixels, so
// shown as a sprite centred at (w/2, h/2) it lines up with the world. Without a drawing
// context it draws nothing and reads back transparent. What was drawn into it survives a
// drawing context the platform announced it would lose; after a loss it did not announce
// (or when made without a context) it comes back empty the next time it is drawn or drawn
// into, and says so to whoever asked (`setOnRestored`).
class RenderTexture : public Node {
 public:
  RenderTexture();
  ~RenderTexture() override;
  // Null, logged, when the drawing context cannot give it a complete framebuffer.
  static std::shared_ptr<RenderTexture> create(float widthPoints, float heightPoints);
  const char* className() const override { return "RenderTexture"; }

  void begin();
  void beginWithClear(Color4F c);
  void clear(Color4F c);
  // Draws a node (and its children) where it stands in the world.
  void drawNode(Node& node);
  // Draws a node (and its children) as if its parent's transform were `parentToTarget`: a
  // picture kept in some layer's own space stays lined up however that layer is moved.
  void drawNode(Node& node, const AffineTransform& parentToTarget);
  void end();
  // Limits writes to the alpha channel while drawing into this picture.
  void setAlphaOnly(bool alphaOnly) { alphaOnly_ = alphaOnly; }

  // Copies what it shows into `copy`, a GPU-only texture of its pixel size (see
  // RenderTarget::copyInto), its rows bottom-up as this picture's own (a sprite shows it
  // flipped); false when it cannot (no drawing context, a lost one).
  bool copyInto(Texture& copy);
  // Into a larger GPU-only texture from pixel (x, y) (see RenderTarget::copyInto).
  bool copyInto(Texture& copy, int x, int y);
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }

  // Upright, straight alpha.
  std::optional<Image> readImage() const;
  // What readImage() gave, put back as it was (its marks are the caller's to set); false when
  // it cannot be (another size, no drawing context).
  bool writeImage(const Image& upright);
  bool saveToFile(const std::string& path) const;
  Sprite* sprite() const { return sprite_; }
  // The drawing context it was made in is gone: it draws nothing and shows no picture.
  bool isLost() const;
  // Called once it has been made again, empty, on a new drawing context (to paint it again).
  void setOnRestored(std::function<void()> onRestored) { onRestored_ = std::move(onRestored); }
  void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
  std::string textureName() const override { return "render texture"; }

 private:
  bool setUp(float w, float h);
  // Makes the picture again on the active context if it was lost; whether it did.
  bool restoreIfLost();
  // The renderer to draw with, while the one this picture was made on is alive.
  Renderer* liveRenderer() const;

  std::unique_ptr<RenderTarget> target_;
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
  bool alphaOnly_ = false;
  bool drawing_ = false;
  Renderer* renderer_ = nullptr;
  Sprite* sprite_ = nullptr;
  std::function<void()> onRestored_;
  // The context a restore failed on (logged once there), not tried again.
  const Renderer* failedOn_ = nullptr;
  uint32_t failedGeneration_ = 0;
};

}  // namespace engine
