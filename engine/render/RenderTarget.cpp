/*
 * Gives pictures that are drawn into a texture and a framebuffer of their own, and brings them
 * back after the drawing context is lost. One routine builds the GL objects, for a new target and
 * for one being restored. Before a loss the pixels can be read back into memory; afterwards a
 * target is rebuilt from that copy, or else by replaying its draw record, or else comes back empty
 * and is marked as having lost its pixels. The stored context generation tells whether the GL
 * names still belong to the current context.
 */
#include "engine/render/RenderTarget.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/base/EventLog.h"
#include "engine/render/DrawRecord.h"
#include "engine/render/GlRenderer.h"

namespace engine {
namespace {

// Pointers here own nothing: create adds a target once it is built and the destructor takes it
// out. No lock guards the list, so targets must be made, destroyed and walked on one thread.
std::vector<RenderTarget*>& live() {
  static std::vector<RenderTarget*> targets;
  return targets;
}

// Texture rows run top-down for upload; the framebuffer keeps them bottom-up, so an
// upright copy goes back in reverse row order.
Image flipped(const Image& image) {
  Image out{image.width, image.height, std::vector<uint8_t>(image.pixels.size())};
  const size_t stride = static_cast<size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y) {
    // With three rows, 0, 1, 2 are filled from 2, 1, 0.
    std::memcpy(&out.pixels[static_cast<size_t>(y) * stride],
                &image.pixels[static_cast<size_t>(image.height - 1 - y) * stride], stride);
  }
  return out;
}

}  // namespace

RenderTarget::RenderTarget(Made, GlRenderer& renderer, std::shared_ptr<Texture> texture)
    : renderer_(renderer), texture_(std::move(texture)), record_(std::make_unique<DrawRecord>()) {}

std::unique_ptr<RenderTarget> RenderTarget::create(GlRenderer& renderer, int pixelWidth, int pixelHeight,
                                                   float pixelsPerPoint) {
  auto texture = std::make_shared<Texture>("render texture", pixelWidth, pixelHeight, pixelsPerPoint);
  texture->setCoverage(Coverage(pixelWidth, pixelHeight));  // made empty, marked as it is drawn into
  auto target = std::make_unique<RenderTarget>(Made{}, renderer, std::move(texture));
  if (!target->build(nullptr)) return nullptr;
  live().push_back(target.get());
  return target;
}

// Takes upright pixels, or null for a transparent start. The members change only on success, so
// after a failure they still hold the old names, which recreate has to allow for.
bool RenderTarget::build(const Image* contents) {
  // Quads still batched belong to the framebuffer bound so far, so they go out before another is
  // bound.
  renderer_.flush();
  const std::optional<Image> rows = contents ? std::optional<Image>(flipped(*contents)) : std::nullopt;
  const uint32_t color =
      GlRenderer::createTexture(texture_->pixelWidth(), texture_->pixelHeight(), rows ? rows->pixels.data() : nullptr);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // A texture made without pixels has undefined contents until it is cleared.
  if (!contents && complete) {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    logf("render texture: framebuffer incomplete (%d x %d pixels)", texture_->pixelWidth(), texture_->pixelHeight());
    glDeleteFramebuffers(1, &framebuffer);
    const GLuint name = color;
    glDeleteTextures(1, &name);
    return false;
  }
  framebuffer_ = framebuffer;
  generation_ = GlRenderer::contextGeneration();
  texture_->setGlName(color);
  texture_->setContextGeneration(generation_);
  return true;
}

RenderTarget::~RenderTarget() {
  // Unlisted before the early return below, so that no path leaves a dangling pointer in the list.
  std::erase(live(), this);
  // Names of a lost context are not this context's to delete.
  if (generation_ != GlRenderer::contextGeneration() || Renderer::active() != &renderer_) return;
  // Batched quads may still use this texture, so they are drawn before its name goes.
  renderer_.flush();
  glDeleteFramebuffers(1, &framebuffer_);
  const GLuint color = texture_->glName();
  glDeleteTextures(1, &color);
  // The texture is shared and may outlive the target; it must not keep a deleted name.
  texture_->setGlName(0);
}

bool RenderTarget::usable() const { return framebuffer_ != 0 && generation_ == GlRenderer::contextGeneration(); }

// The record is lent by pointer, so this object must outlive any use of the returned value.
Renderer::Target RenderTarget::target(Size points) const {
  return {framebuffer_, texture_->pixelWidth(), texture_->pixelHeight(), points, texture_->coverage(),
          {},           record_.get()};
}

// Sizes must match because the coverage marks are taken over whole, and only once the pixels have
// been copied.
bool RenderTarget::copyInto(Texture& copy) const {
  if (copy.pixelWidth() != texture_->pixelWidth() || copy.pixelHeight() != texture_->pixelHeight()) return false;
  if (!copyInto(copy, 0, 0)) return false;
  if (const Coverage* marks = texture_->coverage()) copy.setCoverage(*marks);
  return true;
}

bool RenderTarget::copyInto(Texture& copy, int x, int y) const {
  const int w = texture_->pixelWidth(), h = texture_->pixelHeight();
  // The picture must fit entirely: 64 pixels wide at x = 200 would end at 264, so a copy 256 wide
  // is refused.
  if (!usable() || x < 0 || y < 0 || x + w > copy.pixelWidth() || y + h > copy.pixelHeight()) return false;
  // A copy with no texture in this context gets a new one, which it then owns.
  if (copy.contextGeneration() != generation_ || copy.glName() == 0) {
    copy.setGlName(GlRenderer::createTexture(copy.pixelWidth(), copy.pixelHeight(), nullptr));
    copy.setContextGeneration(generation_);
    copy.setOwnsGlName(true);
  }
  // glCopyTexSubImage2D reads the bound framebuffer, so this target is current for the copy. The
  // texture is bound after the push, so nothing the push binds can displace it.
  renderer_.pushTarget(target(texture_->contentSize()));
  glBindTexture(GL_TEXTURE_2D, copy.glName());
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x, y, 0, 0, w, h);
  renderer_.popTarget();
  copy.pixelsChanged();
  return true;
}

bool RenderTarget::replaceContents(const Image& upright) {
  if (!usable() || upright.width != texture_->pixelWidth() || upright.height != texture_->pixelHeight() ||
      upright.pixels.size() != static_cast<size_t>(upright.width) * upright.height * 4) {
    return false;
  }
  // Earlier drawing has to land first, or it would go over the new pixels.
  renderer_.flush();
  // Only the upload is flipped; the record is given the upright picture, because build flips a
  // base itself.
  const Image rows = flipped(upright);
  glBindTexture(GL_TEXTURE_2D, texture_->glName());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, rows.width, rows.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.pixels.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  // What is drawn from now on goes over these pixels, which a new context gets back too.
  record_->rebase(upright);
  texture_->pixelsChanged();
  return true;
}

void RenderTarget::keepContents() {
  // After a loss the old names can no longer be read, so an existing copy is left alone.
  if (generation_ != GlRenderer::contextGeneration()) return;
  Image image{texture_->pixelWidth(), texture_->pixelHeight(),
              std::vector<uint8_t>(static_cast<size_t>(texture_->pixelWidth()) * texture_->pixelHeight() * 4)};
  renderer_.pushTarget(target(texture_->contentSize()));
  const bool read = renderer_.readPixels(image.width, image.height, image.pixels.data());
  renderer_.popTarget();
  if (read) kept_ = std::move(image);
}

void RenderTarget::keepAllContents() {
  for (RenderTarget* t : live()) t->keepContents();
}

void RenderTarget::recreateAll(GlRenderer& renderer) {
  for (RenderTarget* t : live()) {
    // Targets already built in this context are skipped, so a repeated call does not rebuild them.
    if (&t->renderer_ == &renderer && t->generation_ != GlRenderer::contextGeneration()) t->recreate();
  }
}

void RenderTarget::recreate() {
  // Kept pixels win, being the finished picture; replaying on top would draw everything twice.
  // Without them the record starts from its base, and a null base makes build start transparent.
  const bool replays = !kept_ && record_->replayable();
  lostPixels_ = !kept_ && !replays;
  if (lostPixels_) {
    logf("render texture: its pixels were lost with the drawing context");
    texture_->pixelsChanged();
  }
  const Image* contents = kept_ ? &*kept_ : replays ? record_->base() : nullptr;
  if (!build(contents)) {
    framebuffer_ = 0;  // stays unusable
  } else if (replays) {
    record_->replay(renderer_, target(texture_->contentSize()));
  }
  // Dropped only now, since contents may point into it. Later drawing would make the copy stale,
  // and at 512 x 512 it holds 1 MiB.
  kept_.reset();
}

}  // namespace engine
