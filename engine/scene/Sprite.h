#pragma once

#include <vector>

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

  // A part of its rectangle in texture points (rows top-down), as a quadrilateral: a top
  // and a bottom edge, each with its own left and right ends.
  struct Part {
    float top, bottom;
    float topLeft, topRight, bottomLeft, bottomRight;
  };
  Renderer::Quad quad(const AffineTransform& nodeToWorld, const Part& part) const;

 private:
  // The parts of its rectangle that may show something: its texture's coverage cut into
  // bands, kept until the picture, the rectangle or the coverage change. Bands that touch
  // share their edge exactly, so that no pixel along it is drawn twice or missed.
  const std::vector<Part>& visibleParts() const;
  struct VisibleParts {
    const Coverage* coverage = nullptr;
    uint32_t version = 0;
    Rect rect;
    std::vector<Part> parts;
  };
  mutable VisibleParts visible_;

  std::shared_ptr<Texture> texture_;
  Rect rect_;
  bool flipX_ = false;
  bool flipY_ = false;
  BlendFunc blend_ = kBlendAlpha;
};

}  // namespace engine
