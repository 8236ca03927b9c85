#include "engine/scene/RenderTexture.h"

#include <SDL_opengles2.h>

#include "engine/base/EventLog.h"
#include "engine/render/GlRenderer.h"
#include "engine/runtime/Director.h"

namespace engine {

std::shared_ptr<RenderTexture> RenderTexture::create(float w, float h) {
  auto rt = makeNode<RenderTexture>();
  if (!rt->setUp(w, h)) return nullptr;
  return rt;
}

bool RenderTexture::setUp(float w, float h) {
  if (w <= 0 || h <= 0) return false;
  setContentSize({w, h});
  const float scale = Director::instance().contentScale();
  pixelWidth_ = std::max(1, static_cast<int>(std::lround(w * scale)));
  pixelHeight_ = std::max(1, static_cast<int>(std::lround(h * scale)));
  auto texture = std::make_shared<Texture>("render texture", pixelWidth_, pixelHeight_);
  Renderer* renderer = Renderer::active();
  if (renderer && renderer->isDrawing()) {
    renderer->flush();
    colorTexture_ = GlRenderer::createTexture(pixelWidth_, pixelHeight_, nullptr);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      log("render texture: framebuffer incomplete");
    }
    texture->setGlName(colorTexture_);
    texture->setContextGeneration(GlRenderer::contextGeneration());
    renderer_ = renderer;
    begin();
    clear({0, 0, 0, 0});
    end();
  }
  // The framebuffer's rows run bottom-up, a sprite's top-down.
  sprite_ = addChild(Sprite::createWithTexture(std::move(texture)));
  sprite_->setFlipY(true);
  sprite_->setPosition({w / 2, h / 2});
  return true;
}

RenderTexture::~RenderTexture() {
  if (renderer_ && Renderer::active() == renderer_) {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colorTexture_) glDeleteTextures(1, &colorTexture_);
  }
}

void RenderTexture::begin() {
  if (!renderer_ || Renderer::active() != renderer_ || drawing_) return;
  drawing_ = true;
  renderer_->pushTarget({framebuffer_, pixelWidth_, pixelHeight_, contentSize()});
  renderer_->setAlphaOnly(alphaOnly_);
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
  renderer_->setAlphaOnly(false);
  renderer_->popTarget();
  drawing_ = false;
}

std::optional<Image> RenderTexture::readImage() const {
  Image image{pixelWidth_, pixelHeight_, std::vector<uint8_t>(static_cast<size_t>(pixelWidth_) * pixelHeight_ * 4)};
  if (!renderer_ || Renderer::active() != renderer_) return image;
  renderer_->pushTarget({framebuffer_, pixelWidth_, pixelHeight_, contentSize()});
  const bool ok = renderer_->readPixels(pixelWidth_, pixelHeight_, image.pixels.data());
  renderer_->popTarget();
  if (!ok) return std::nullopt;
  return image;
}

bool RenderTexture::saveToFile(const std::string& path) const {
  const auto image = readImage();
  return image && image->savePng(path);
}

}  // namespace engine
