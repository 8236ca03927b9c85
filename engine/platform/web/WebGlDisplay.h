#pragma once

#include <memory>

#include "engine/platform/common/Display.h"
#include "engine/render/GlRenderer.h"

namespace engine {

// A scripted run's frames on the page's canvas, at the run's window size.
class WebGlDisplay : public Display {
 public:
  // Null, with the reason logged, when the page has no WebGL.
  static std::unique_ptr<WebGlDisplay> open(Size windowPixels);

  Renderer& renderer() override { return renderer_; }
  void present(Director& director) override;
  std::optional<Image> capture() override;
  std::optional<Size> resize(Size pixels) override;
  bool loseContext() override;

 private:
  WebGlDisplay() = default;

  int width_ = 0;
  int height_ = 0;
  GlRenderer renderer_;
};

}  // namespace engine
