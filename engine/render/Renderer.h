#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

class Coverage;
class DrawRecord;
class Texture;

// The blend factors by name, with the numbers GL gives them (which particle descriptions
// carry as they are).
namespace BlendFactor {
inline constexpr uint32_t kZero = 0;
inline constexpr uint32_t kOne = 1;
inline constexpr uint32_t kSrcColor = 0x0300;
inline constexpr uint32_t kOneMinusSrcColor = 0x0301;
inline constexpr uint32_t kSrcAlpha = 0x0302;
inline constexpr uint32_t kOneMinusSrcAlpha = 0x0303;
inline constexpr uint32_t kDstAlpha = 0x0304;
inline constexpr uint32_t kOneMinusDstAlpha = 0x0305;
inline constexpr uint32_t kDstColor = 0x0306;
inline constexpr uint32_t kOneMinusDstColor = 0x0307;
inline constexpr uint32_t kSrcAlphaSaturate = 0x0308;  // a source factor only
inline constexpr uint32_t kConstantColor = 0x8001;
inline constexpr uint32_t kOneMinusConstantAlpha = 0x8004;
}  // namespace BlendFactor

struct BlendFunc {
  uint32_t src = BlendFactor::kSrcAlpha;
  uint32_t dst = BlendFactor::kOneMinusSrcAlpha;
  constexpr bool operator==(const BlendFunc&) const = default;
  // Whether a fully transparent source pixel leaves the target as it was: then what is
  // transparent need not be drawn at all. With a source factor of one that holds for a
  // picture of premultiplied colour (black where transparent), the one use of that pair.
  constexpr bool skipsTransparent() const {
    return ((src == 770 || src == 0) && (dst == 771 || dst == 1)) || (src == 1 && dst == 771);
  }
};
inline constexpr BlendFunc kBlendAlpha{BlendFactor::kSrcAlpha, BlendFactor::kOneMinusSrcAlpha};
inline constexpr BlendFunc kBlendAdditive{BlendFactor::kSrcAlpha, BlendFactor::kOne};
// A picture whose colour is already multiplied by its alpha (an offscreen picture drawn into
// with plain alpha blending).
inline constexpr BlendFunc kBlendPremultiplied{BlendFactor::kOne, BlendFactor::kOneMinusSrcAlpha};
// Takes the destination away where the source is opaque (a cut-out).
inline constexpr BlendFunc kBlendErase{BlendFactor::kZero, BlendFactor::kOneMinusSrcAlpha};

struct Vertex {
  float x = 0, y = 0;  // world points
  float u = 0, v = 0;  // texture coordinates, v = 0 at the picture's top row
  uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Where drawable nodes send their quads (corners in the order bottom-left,
// bottom-right, top-left, top-right).
class Renderer {
 public:
  struct Quad {
    Vertex corners[4];
  };

  Renderer();
  virtual ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  virtual void drawQuad(const Quad& quad, Texture* texture, BlendFunc blend) = 0;
  // Sends whatever is batched.
  virtual void flush() {}
  // What is drawn next leaves no pixel of the frame's window uncovered by opaque ones (a
  // backdrop in pieces around what an opaque cover hides): it needs no clear first.
  virtual void targetCoveredOpaquely() {}
  // Restricts writes to the alpha channel (true) or lets all channels through.
  virtual void setAlphaOnly(bool /*alphaOnly*/) {}
  virtual void deleteTexture(Texture& /*texture*/) {}
  // Whether drawing the picture now waits for no decode and sends little to the GPU: it is up
  // already, or its pixels are at hand and small.
  virtual bool drawsAtOnce(const Texture& /*texture*/) const { return true; }
  // Uploads a texture ahead of its first draw (where there is a drawing context).
  virtual void upload(Texture& /*texture*/) {}
  // Sends about `maxBytes` more of a texture's pixels (whole rows, at least one); it is drawable
  // once all have gone. Returns the bytes sent.
  virtual size_t uploadPart(Texture& texture, size_t /*maxBytes*/) {
    upload(texture);
    return 0;
  }

  // Drawing into an offscreen surface: `pixels` of framebuffer `framebuffer`, on which
  // the points (0,0)-(points) are mapped. Targets nest.
  struct Target {
    uint32_t framebuffer = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    Size points;
    Coverage* marks = nullptr;  // where what is drawn is noted, if anywhere
    // The point shown at the framebuffer's bottom-left corner: a window shows the scene from
    // below and left of the design area's origin.
    Vec2 origin;
    DrawRecord* record = nullptr;  // where what is drawn is kept to be drawn again, if anywhere
    // Drawing (and clearing) reaches only this rectangle of its points, if given.
    std::optional<Rect> clip = std::nullopt;
  };
  virtual void pushTarget(const Target& /*target*/) {}
  virtual void popTarget() {}
  // Limits what is drawn on the current target from now on to a rectangle of its points (what
  // an opaque cover leaves uncovered); nullopt lifts it.
  virtual void setClip(std::optional<Rect> /*clip*/) {}
  // Fills the current target with a colour (all channels, whatever the write mask).
  virtual void clear(float /*r*/, float /*g*/, float /*b*/, float /*a*/) {}
  // The current target's pixels, top row first.
  virtual bool readPixels(int /*width*/, int /*height*/, uint8_t* /*rgba*/) { return false; }
  virtual bool isDrawing() const { return false; }
  // Before the drawing context may be lost: whatever lives only on the GPU is copied out.
  virtual void keepContentsForContextLoss() {}

  // The renderer that is alive, if any.
  static Renderer* active();
  // The widest or tallest picture the renderer can draw, in pixels; 0 where there is no limit.
  virtual int textureLimit() const { return 0; }
  // Whether the live renderer can draw a picture of that size; if not, says so once for `name`.
  static bool fitsTextureLimit(const std::string& name, int pixelWidth, int pixelHeight);

  // What the last frame cost: counted from the end of the frame before, so offscreen
  // drawing between frames belongs to the next frame.
  struct Counters {
    size_t drawCalls = 0;
    size_t quads = 0;
    double pixelsFilled = 0;  // estimated from the quads' areas and the clears
    size_t uploads = 0;       // pictures sent to the GPU
    size_t uploadedBytes = 0;
  };
  size_t drawCalls() const { return last_.drawCalls; }
  size_t quads() const { return last_.quads; }
  const Counters& lastFrame() const { return last_; }
  // What was drawn since the last frame closed its counts (offscreen drawing between frames).
  const Counters& sinceLastFrame() const { return counting_; }
  void resetCounters() { last_ = counting_ = {}; }
  // Closes the frame's counts.
  void finishCounting() {
    last_ = counting_;
    counting_ = {};
  }

  // Frees a texture's GL name in whichever renderer is alive.
  static void releaseTexture(Texture& texture);

  // Told of every draw call and clear the renderer sends (a benchmark replays a frame's fill
  // on a plain program). Corners are in the points of `target`.
  class Listener {
   public:
    struct Batch {
      const Target* target = nullptr;
      const Texture* texture = nullptr;
      int textureWidth = 0, textureHeight = 0;  // 0 for untextured
      bool opaqueTexture = false;
      BlendFunc blend;
      bool blends = true;  // false: drawn with blending off
      bool alphaOnly = false;
      bool nearest = false;
      const Vertex* corners = nullptr;
      size_t count = 0;
    };
    virtual ~Listener() = default;
    virtual void drew(const Batch& batch) = 0;
    // Pixels [left, right) x [from, to) of the target cleared (rows from its bottom).
    virtual void cleared(const Target& target, int from, int to, int left, int right) = 0;
  };
  void setListener(Listener* listener) { listener_ = listener; }

 protected:
  // A renderer that never becomes the active one (it draws beside it, or nowhere).
  struct Aside {};
  explicit Renderer(Aside) {}

  Counters counting_;
  Counters last_;
  Listener* listener_ = nullptr;
};

// Counts and discards: logic tests and runs without a drawing context.
class NullRenderer : public Renderer {
 public:
  void drawQuad(const Quad&, Texture*, BlendFunc) override {
    ++counting_.quads;
    ++counting_.drawCalls;
  }
};

// Takes quads and draws nothing, beside the active renderer: a scene visited so that what it
// keeps drawn offscreen gets ready, while nothing of it shows.
class UnseenRenderer : public Renderer {
 public:
  UnseenRenderer() : Renderer(Aside{}) {}
  void drawQuad(const Quad&, Texture*, BlendFunc) override {}
};

}  // namespace engine
