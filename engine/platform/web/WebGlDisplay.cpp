#include "engine/platform/web/WebGlDisplay.h"

#include <emscripten.h>

#include "engine/platform/web/CanvasContext.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"

namespace engine {
namespace {

// The page's canvas loses its context through WEBGL_lose_context and has it restored, each
// step awaited as the browser reports it; 1 once restored, 0 where the canvas cannot lose it.
// clang-format off
EM_ASYNC_JS(int, ggpLoseAndRestoreContext, (), {
  const canvas = Module.canvas;
  const gl = canvas && (canvas.getContext('webgl') || canvas.getContext('experimental-webgl'));
  const lose = gl && gl.getExtension('WEBGL_lose_context');
  if (!lose) return 0;
  const next = (name) => new Promise((resolve) => {
    // Asking for it back, as the page does.
    const heard = (e) => {
      e.preventDefault();
      canvas.removeEventListener(name, heard);
      resolve();
    };
    canvas.addEventListener(name, heard);
  });
  const within = (promise) => Promise.race([promise, new Promise((resolve) => setTimeout(resolve, 10000))]);
  const lost = next('webglcontextlost');
  lose.loseContext();
  await within(lost);
  // A context may be restored only once the loss's event has been dispatched to the end.
  await new Promise((resolve) => setTimeout(resolve, 0));
  const restored = next('webglcontextrestored');
  lose.restoreContext();
  await within(restored);
  return gl.isContextLost() ? 0 : 1;
});
// clang-format on

}  // namespace

std::unique_ptr<WebGlDisplay> WebGlDisplay::open(Size windowPixels) {
  std::unique_ptr<WebGlDisplay> display(new WebGlDisplay);
  display->width_ = static_cast<int>(windowPixels.width);
  display->height_ = static_cast<int>(windowPixels.height);
  CanvasContext::setPixelSize(display->width_, display->height_);
  if (!CanvasContext::makeCurrent() || !display->renderer_.init()) return nullptr;
  return display;
}

void WebGlDisplay::present(Director& director) {
  Services::textures().decodeWaiting();
  renderer_.beginFrame(width_, height_, director.screen().visible());
  director.drawScene(renderer_);
  renderer_.endFrame();
}

std::optional<Size> WebGlDisplay::resize(Size pixels) {
  width_ = static_cast<int>(pixels.width);
  height_ = static_cast<int>(pixels.height);
  CanvasContext::setPixelSize(width_, height_);
  return pixels;
}

bool WebGlDisplay::loseContext() {
  if (!ggpLoseAndRestoreContext() || !CanvasContext::makeCurrent()) return false;
  renderer_.contextRecreated();
  return true;
}

std::optional<Image> WebGlDisplay::capture() {
  // Drawing has no side effects: the frame is drawn again and read before the browser shows it.
  if (!Services::hasDirector()) return std::nullopt;
  // A picture first asked for while drawing is decoded then, and the page shows (and
  // clears) what was drawn before it: such a frame is drawn again.
  for (int tries = 0; tries < 3; ++tries) {
    const size_t decoded = PictureDecoder::decodedBytes();
    present(Services::director());
    if (PictureDecoder::decodedBytes() == decoded) break;
  }
  Image image{width_, height_, std::vector<uint8_t>(static_cast<size_t>(width_) * height_ * 4)};
  if (!renderer_.readPixels(width_, height_, image.pixels.data())) return std::nullopt;
  return image;
}

}  // namespace engine
