#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

class GlRenderer;

class DrawRecord;

// An offscreen picture: a framebuffer that draws into a texture. Its pixels outlive a lost
// drawing context: a copy is taken before the context may go (the app going to the
// background, when the context still works) and uploaded into the new one. A context lost
// without warning (a browser's) leaves nothing to read: then what was drawn into it since it
// was last cleared is drawn again (see DrawRecord), for what was painted into it (a child's
// strokes) has no other record.
class RenderTarget {
  struct Made {
    explicit Made() = default;
  };

 public:
  // Null, with the reason logged, when the framebuffer cannot be made complete.
  static std::unique_ptr<RenderTarget> create(GlRenderer& renderer, int pixelWidth, int pixelHeight,
                                              float pixelsPerPoint);
  // Through create() only.
  RenderTarget(Made, GlRenderer& renderer, std::shared_ptr<Texture> texture);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // Whether it can be drawn into on the current context.
  bool usable() const;
  // Whether it was made again on a new context without its pixels since last asked (they
  // could neither be kept nor drawn again).
  bool takeLostPixels() { return std::exchange(lostPixels_, false); }
  // Where the renderer draws: these pixels showing `points`.
  Renderer::Target target(Size points) const;

  // Copies its pixels, and where they may be visible, into `copy` (a texture of the same
  // pixel size that lives only on the GPU, made on this context if it is not yet). Some
  // drivers make every draw that samples a picture wait for the last drawing into it, long
  // after it ended: a copy that is never drawn into shows the same pixels without the wait.
  bool copyInto(Texture& copy) const;
  // The same into the pixels of a larger GPU-only texture from (x, y), rows from its first:
  // many small pictures in one texture (an atlas) are drawn in one draw call.
  bool copyInto(Texture& copy, int x, int y) const;

  // Its pixels replaced by `upright` (rows top first, straight alpha, its pixel size); false
  // when it cannot (another size, no usable context).
  bool replaceContents(const Image& upright);

  // Every live render target copies its pixels out / rebuilds itself in a new context.
  static void keepAllContents();
  static void recreateAll(GlRenderer& renderer);

 private:
  bool build(const Image* contents);
  void keepContents();
  // Made again on a new context, with its pixels if they can be had.
  void recreate();

  GlRenderer& renderer_;
  std::shared_ptr<Texture> texture_;
  uint32_t framebuffer_ = 0;
  uint32_t generation_ = 0;
  std::optional<Image> kept_;  // pixels waiting for a new context, upright
  std::unique_ptr<DrawRecord> record_;
  bool lostPixels_ = false;
};

}  // namespace engine
