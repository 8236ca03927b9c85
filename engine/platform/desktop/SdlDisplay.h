#pragma once

#include <SDL.h>

#include <memory>

#include "engine/platform/common/Display.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderTarget.h"

namespace engine {

// An SDL window with an OpenGL ES 2 context: on screen for play, on SDL's offscreen
// driver (EGL on Mesa's software rasterizer) for scripted runs and tests.
class SdlDisplay : public Display {
 public:
  // Null, with the reason logged, when no window or context can be had.
  static std::unique_ptr<SdlDisplay> open(Size windowPixels, bool visible, const char* title);
  ~SdlDisplay() override;

  Renderer& renderer() override { return renderer_; }
  void present(Director& director) override;
  // Shows what was drawn on the window's framebuffer, by whoever drew it.
  void swap();
  // Draws the frame without showing it and without waiting for GL (present() may wait, to
  // bound the frames queued offscreen): what a benchmark times as the main thread's part.
  void draw(Director& director);
  std::optional<Image> capture() override;
  std::optional<Size> resize(Size pixels) override;
  bool loseContext() override;
  SDL_Window* window() const { return window_; }
  // Pixels of the drawable area, which may differ from the window size on high-density screens.
  Size drawableSize() const;
  // Whether frames go to an offscreen picture of the window's size (a hidden window: SDL's
  // offscreen driver cannot give its surface another size).
  bool drawsOffscreen() const { return offscreen_ != nullptr; }

 private:
  SdlDisplay() = default;
  bool makeOffscreen(Size pixels);

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  static constexpr uint64_t kFramesInFlight = 4;  // at most, offscreen
  bool visible_ = false;
  uint64_t presented_ = 0;
  GlRenderer renderer_;
  std::unique_ptr<RenderTarget> offscreen_;
  Size offscreenSize_;
};

}  // namespace engine
