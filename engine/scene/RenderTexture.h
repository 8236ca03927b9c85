#pragma once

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
// lost drawing context.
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

  // Upright, straight alpha.
  std::optional<Image> readImage() const;
  bool saveToFile(const std::string& path) const;
  Sprite* sprite() const { return sprite_; }
  // The drawing context it was made in is gone: it draws nothing and shows no picture.
  bool isLost() const;
  std::string textureName() const override { return "render texture"; }

 private:
  bool setUp(float w, float h);
  // The renderer to draw with, while the one this picture was made on is alive.
  Renderer* liveRenderer() const;

  std::unique_ptr<RenderTarget> target_;
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
  bool alphaOnly_ = false;
  bool drawing_ = false;
  Renderer* renderer_ = nullptr;
  Sprite* sprite_ = nullptr;
};

}  // namespace engine
