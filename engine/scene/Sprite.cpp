#include "engine/scene/Sprite.h"

#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"

namespace engine {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

std::shared_ptr<Sprite> Sprite::create(const std::string& file) { return create(SpriteFrame::fromFile(file)); }

std::shared_ptr<Sprite> Sprite::create(const SpriteFrame& frame) {
  auto sprite = makeNode<Sprite>();
  sprite->setDisplayFrame(frame);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> texture) {
  const Size size = texture->contentSize();
  return create(SpriteFrame{std::move(texture), Rect{0, 0, size.width, size.height}});
}

void Sprite::setTextureRect(const Rect& rect) {
  rect_ = rect;
  setContentSize(rect.size);
}

void Sprite::setDisplayFrame(const SpriteFrame& frame) {
  texture_ = frame.texture;
  setTextureRect(frame.rect);
}

bool Sprite::isFrameDisplayed(const SpriteFrame& frame) const {
  return frame.texture == texture_ && frame.rect == rect_;
}

Renderer::Quad Sprite::quad(const AffineTransform& toWorld) const {
  const Size size = contentSize();
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (texture_) {
    const Size tex = texture_->contentSize();
    if (tex.width > 0 && tex.height > 0) {
      u0 = rect_.minX() / tex.width;
      u1 = rect_.maxX() / tex.width;
      v0 = rect_.minY() / tex.height;
      v1 = rect_.maxY() / tex.height;
    }
  }
  if (flipX_) std::swap(u0, u1);
  if (flipY_) std::swap(v0, v1);
  const Color3B c = color();
  const uint8_t a = displayedOpacity();
  auto corner = [&](float x, float y, float u, float v) {
    const Vec2 p = toWorld.apply(Vec2{x, y});
    return Vertex{p.x, p.y, u, v, c.r, c.g, c.b, a};
  };
  // Texture rows run top-down; points run bottom-up.
  return {{corner(0, 0, u0, v1), corner(size.width, 0, u1, v1), corner(0, size.height, u0, v0),
           corner(size.width, size.height, u1, v0)}};
}

void Sprite::draw(Renderer& renderer, const AffineTransform& toWorld) {
  if (!texture_) return;
  renderer.drawQuad(quad(toWorld), texture_.get(), blend_);
}

}  // namespace engine
