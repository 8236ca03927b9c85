#pragma once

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

  // False if the shaders cannot be built on this context.
  bool init();
  // Starts a frame on the window's framebuffer: `pixels` showing the design `points`.
  void beginFrame(int pixelWidth, int pixelHeight, Size points);
  void endFrame() { flush(); }
  // After the drawing context was lost and made anew: every texture uploads again.
  void contextRecreated();

  void drawQuad(const Quad& quad, Texture* texture, BlendFunc blend) override;
  void flush() override;
  void setAlphaOnly(bool alphaOnly) override;
  void deleteTexture(Texture& texture) override;
  void pushTarget(const Target& target) override;
  void popTarget() override;
  void clear(float r, float g, float b, float a) override;
  bool readPixels(int width, int height, uint8_t* rgba) override;
  bool isDrawing() const override { return true; }
  int textureLimit() const override { return textureLimit_; }

  static uint32_t contextGeneration();
  // A new linear-filtered, edge-clamped RGBA texture of that size; `pixels` may be null.
  static uint32_t createTexture(int width, int height, const void* pixels);

 private:
  void bind(Texture* texture);
  // Takes every error GL has gathered, so that none is blamed on a later call, and reports
  // each kind once for `where`.
  static void reportErrors(const char* where);
  void applyTarget(const Target& target);

  Shader shader_;
  int projectionUniform_ = -1;
  uint32_t vertexBuffer_ = 0;
  uint32_t indexBuffer_ = 0;
  uint32_t whiteTexture_ = 0;
  int textureLimit_ = 0;
  std::vector<Vertex> vertices_;
  Texture* batchTexture_ = nullptr;
  BlendFunc batchBlend_;
  bool alphaOnly_ = false;
  std::vector<Target> targets_;
};

}  // namespace engine
