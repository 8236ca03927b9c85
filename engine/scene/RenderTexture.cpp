/*
 * Draws nodes into an offscreen framebuffer and shows the result through a child sprite that uses
 * the target's texture. begin() pushes the target on the renderer and end() pops it; clear() and
 * drawNode() do nothing outside that pair. Drawing, copying and writing first go through
 * restoreIfLost(), which rebuilds the target after a context loss, while readImage() is const and
 * takes the state as it finds it.
 */
#include "engine/scene/RenderTexture.h"

#include <cmath>

#include "engine/render/GlRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"

namespace engine {

RenderTexture::RenderTexture() { setAnchorPoint({0.5f, 0.5f}); }

RenderTexture::~RenderTexture() = default;

std::shared_ptr<RenderTexture> RenderTexture::create(float w, float h) {
  auto rt = makeNode<RenderTexture>();
  if (!rt->setUp(w, h)) return nullptr;
  return rt;
}

bool RenderTexture::setUp(float w, float h) {
  if (w <= 0 || h <= 0) return false;
  setContentSize({w, h});
  const float scale = Services::director().contentScale();
  // At a scale of 1.5, 33 points give 49.5, rounded to 50 pixels. The floor of 1 keeps a tiny size
  // from rounding down to no pixels.
  pixelWidth_ = std::max(1, static_cast<int>(std::lround(w * scale)));
  pixelHeight_ = std::max(1, static_cast<int>(std::lround(h * scale)));
  std::shared_ptr<Texture> texture;
  auto* gl = dynamic_cast<GlRenderer*>(Renderer::active());
  if (gl && gl->valid()) {
    target_ = RenderTarget::create(*gl, pixelWidth_, pixelHeight_, scale);
    if (!target_) return false;
    texture = target_->texture();
    renderer_ = gl;
  } else {
    // Without a context the sprite still gets a texture of the right size. renderer_ stays null,
    // so isLost() holds and a later visit can build the real target.
    texture = std::make_shared<Texture>("render texture", pixelWidth_, pixelHeight_, scale);
  }
  // The framebuffer's rows run bottom-up, a sprite's top-down.
  sprite_ = addChild(Sprite::createWithTexture(std::move(texture)));
  sprite_->setFlipY(true);
  sprite_->setPosition({w / 2, h / 2});
  return true;
}

Renderer* RenderTexture::liveRenderer() const {
  // renderer_ is only ever set along with a target, so testing it first also guards target_
  // against null.
  return renderer_ && Renderer::active() == renderer_ && target_->usable() ? renderer_ : nullptr;
}

bool RenderTexture::restoreIfLost() {
  // A rebuild now would replace the target that is still pushed on the renderer.
  if (drawing_) return false;
  if (target_ && liveRenderer() && target_->takeLostPixels()) {
    // Made again on the new context by the renderer, but empty.
    if (onRestored_) onRestored_();
    return true;
  }
  if (!isLost()) return false;
  auto* gl = dynamic_cast<GlRenderer*>(Renderer::active());
  if (!gl || !gl->valid()) return false;
  // One failed try per renderer and context generation; without this each visit would try again.
  if (failedOn_ == gl && failedGeneration_ == GlRenderer::contextGeneration()) return false;
  auto target = RenderTarget::create(*gl, pixelWidth_, pixelHeight_, Services::director().contentScale());
  if (!target) {
    failedOn_ = gl;
    failedGeneration_ = GlRenderer::contextGeneration();
    return false;
  }
  target_ = std::move(target);
  renderer_ = gl;
  sprite_->setTexture(target_->texture());
  // The target, renderer and sprite texture must be the new ones by now, since begin() calls
  // restoreIfLost() again and draws through liveRenderer().
  beginWithClear({0, 0, 0, 0});
  end();
  if (onRestored_) onRestored_();
  return true;
}

void RenderTexture::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  restoreIfLost();
  Node::visit(renderer, parentToWorld);
}

void RenderTexture::begin() {
  restoreIfLost();
  Renderer* renderer = liveRenderer();
  // A nested begin() is ignored, so the first end() closes the drawing.
  if (!renderer || drawing_) return;
  drawing_ = true;
  target_->texture()->pixelsChanged();
  renderer->pushTarget(target_->target(contentSize()));
  renderer->setAlphaOnly(alphaOnly_);
}

void RenderTexture::beginWithClear(Color4F c) {
  begin();
  clear(c);
}

void RenderTexture::clear(Color4F c) {
  if (drawing_) renderer_->clear(c.r, c.g, c.b, c.a);
}

void RenderTexture::drawNode(Node& node) {
  if (!drawing_) return;
  const AffineTransform parentToWorld = node.parent() ? node.parent()->nodeToWorldTransform() : AffineTransform{};
  node.visit(*renderer_, parentToWorld);
}

void RenderTexture::drawNode(Node& node, const AffineTransform& parentToTarget) {
  if (drawing_) node.visit(*renderer_, parentToTarget);
}

bool RenderTexture::isLost() const {
  return !renderer_ || Renderer::active() != renderer_ || !sprite_ || !sprite_->texture() ||
         sprite_->texture()->contextGeneration() != GlRenderer::contextGeneration();
}

void RenderTexture::end() {
  if (!drawing_) return;
  // The alpha-only limit is renderer state: left on, it would also hold for whatever is drawn
  // after this picture.
  renderer_->setAlphaOnly(false);
  renderer_->popTarget();
  drawing_ = false;
}

bool RenderTexture::copyInto(Texture& copy) {
  restoreIfLost();
  return liveRenderer() && !drawing_ && target_->copyInto(copy);
}

bool RenderTexture::copyInto(Texture& copy, int x, int y) {
  restoreIfLost();
  return liveRenderer() && !drawing_ && target_->copyInto(copy, x, y);
}

std::optional<Image> RenderTexture::readImage() const {
  // The vector starts zeroed, so without a live renderer the caller gets a transparent image of
  // full size; nullopt means only that reading the pixels failed.
  Image image{pixelWidth_, pixelHeight_, std::vector<uint8_t>(static_cast<size_t>(pixelWidth_) * pixelHeight_ * 4)};
  Renderer* renderer = liveRenderer();
  if (!renderer) return image;
  renderer->pushTarget(target_->target(contentSize()));
  const bool ok = renderer->readPixels(pixelWidth_, pixelHeight_, image.pixels.data());
  renderer->popTarget();
  if (!ok) return std::nullopt;
  return image;
}

bool RenderTexture::writeImage(const Image& upright) {
  restoreIfLost();
  return liveRenderer() && !drawing_ && target_->replaceContents(upright);
}

bool RenderTexture::saveToFile(const std::string& path) const {
  const auto image = readImage();
  return image && image->savePng(path);
}

}  // namespace engine
