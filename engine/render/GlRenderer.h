#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace engine {

// OpenGL ES 2.0 renderer. Consecutive quads that share texture, blend function and write
// mask go out as one draw call. Colours are straight (not premultiplied) alpha; the alpha
// channel of a target accumulates coverage, so offscreen pictures keep a usable alpha.
class GlRenderer : public Renderer {
 public:
  GlRenderer();
  ~GlRenderer() override;

  // False (logged) if the shaders cannot be built on this context; the renderer then
  // draws nothing until a context where they can be.
  bool init();
  bool valid() const { return valid_; }
  // Starts a frame on the window's framebuffer: `pixels` showing the design `points`.
  void beginFrame(int pixelWidth, int pixelHeight, Size points);
  // The same showing the rectangle `shown` of the scene's points across the whole window
  // (below and left of the origin too).
  void beginFrame(int pixelWidth, int pixelHeight, Rect shown);
  void endFrame();
  // Where frames are drawn: the window's own framebuffer (0), or an offscreen one standing in
  // for a window that has none of the size asked for.
  void setWindowFramebuffer(uint32_t name) { windowFramebuffer_ = name; }
  // Waits until GL has drawn everything asked of it.
  void finish();
  // Before the drawing context may be lost (the app goes to the background): offscreen
  // pictures take a copy of their pixels.
  void keepContentsForContextLoss() override;
  // After the drawing context was lost and made anew: every texture uploads again and
  // offscreen pictures get their pixels back.
  void contextRecreated();
  // Uploads a texture now (ahead of its first draw), unless it is current already.
  void upload(Texture& texture) override;
  size_t uploadPart(Texture& texture, size_t maxBytes) override;

  void drawQuad(const Quad& quad, Texture* texture, BlendFunc blend) override;
  void targetCoveredOpaquely() override;
  bool drawsAtOnce(const Texture& texture) const override;
  void flush() override;
  void setAlphaOnly(bool alphaOnly) override;
  void deleteTexture(Texture& texture) override;
  void pushTarget(const Target& target) override;
  void popTarget() override;
  void clear(float r, float g, float b, float a) override;
  void setClip(std::optional<Rect> clip) override;
  bool readPixels(int width, int height, uint8_t* rgba) override;
  bool isDrawing() const override { return true; }
  int textureLimit() const override { return textureLimit_; }

  // The one program it draws with: positions in points, texture coordinates, colours.
  static const char* const kVertexShader;
  static const char* const kFragmentShader;

  static uint32_t contextGeneration();
  // A new linear-filtered, edge-clamped RGBA texture of that size (RGB without `alpha`);
  // `pixels` may be null.
  static uint32_t createTexture(int width, int height, const void* pixels, bool alpha = true);

 private:
  void bind(Texture* texture);
  // Takes every error GL has gathered, so that none is blamed on a later call, and reports
  // each kind once for `where`.
  static void reportErrors(const char* where);
  void applyTarget(const Target& target);
  // The current target's clip, in its pixels [x0, x1) x [y0, y1) from the bottom-left of the
  // target; the whole target without one.
  struct PixelBox {
    int x0, y0, x1, y1;
  };
  PixelBox clipPixels() const;
  // GL's scissor as the current target's clip has it.
  void applyClip();
  // The window's clear waits for the first quad: what an opaque picture covers needs none.
  void clearUnlessCovered(const Quad* first);
  // Clears pixel rows [from, to) of the current target, from column `left` to `right` (-1: its
  // width).
  void clearRows(float r, float g, float b, float a, int from, int to, int left = 0, int right = -1);
  float pixelsPerSquarePoint() const;
  // Notes where a quad lands on a target that keeps its coverage.
  void markDrawn(const Quad& quad);
  // Whether the quad shows its picture's pixels one to a pixel of the target, each pixel's
  // centre on a texel's: the nearest texel is then exactly what filtering gives, at less cost.
  bool showsTexelsOneToAPixel(const Quad& quad, const Texture& texture) const;
  // The bound texture sampled nearest or filtered.
  void sampleNearest(uint32_t name, bool nearest);
  // Cuts a long record of the current target short by a copy of its pixels.
  void rebase(DrawRecord& record);
  // Points of the current target a quad covers (an estimate for the fill counter).
  float coveredPoints(const Quad& quad) const;

  Shader shader_;
  int projectionUniform_ = -1;
  uint32_t vertexBuffer_ = 0;
  uint32_t indexBuffer_ = 0;
  uint32_t whiteTexture_ = 0;
  int textureLimit_ = 0;
  uint32_t windowFramebuffer_ = 0;
  std::vector<Vertex> vertices_;
  Texture* batchTexture_ = nullptr;
  BlendFunc batchBlend_;
  bool batchBlends_ = true;
  bool batchNearest_ = false;
  bool blending_ = true;
  bool valid_ = false;
  bool clearPending_ = false;
  bool alphaOnly_ = false;
  std::vector<Target> targets_;
  // Textures whose rows are going up a part a frame: their GL name so far and rows sent.
  struct PartialUpload {
    uint32_t name = 0;
    int rows = 0;
  };
  std::unordered_map<const Texture*, PartialUpload> partial_;
  // Names of textures sampled nearest (all others filtered, as made). A name let go elsewhere
  // and made again is filtered while still listed: drawn the slower way, never wrongly.
  std::unordered_set<uint32_t> nearest_;
};

}  // namespace engine
