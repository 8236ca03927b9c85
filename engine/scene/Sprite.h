#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// A picture from a texture rectangle, anchored at its centre.
class Sprite : public Node {
 public:
  Sprite();
  static std::shared_ptr<Sprite> create(const std::string& file);
  static std::shared_ptr<Sprite> create(const SpriteFrame& frame);
  static std::shared_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> texture);
  const char* className() const override { return "Sprite"; }

  Texture* texture() const { return texture_.get(); }
  std::shared_ptr<Texture> sharedTexture() const { return texture_; }
  // Changing the picture keeps the rectangle.
  void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  Rect textureRect() const { return rect_; }
  void setTextureRect(const Rect& rect);
  void setDisplayFrame(const SpriteFrame& frame);
  SpriteFrame displayFrame() const { return {texture_, rect_}; }
  bool isFrameDisplayed(const SpriteFrame& frame) const;

  void setFlipX(bool f) { flipX_ = f; }
  void setFlipY(bool f) { flipY_ = f; }
  bool isFlipX() const { return flipX_; }
  bool isFlipY() const { return flipY_; }
  BlendFunc blendFunc() const { return blend_; }
  void setBlendFunc(BlendFunc b) { blend_ = b; }

  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
  std::string textureName() const override { return texture_ ? texture_->name() : std::string(); }

  // The quad this sprite would draw, for batches and render textures.
  Renderer::Quad quad(const AffineTransform& nodeToWorld) const;

 private:
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  bool flipX_ = false;
  bool flipY_ = false;
  BlendFunc blend_ = kBlendAlpha;
};

}  // namespace engine
