#include "engine/platform/web/WebGlDisplay.h"

#include "engine/platform/web/CanvasContext.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"

namespace engine {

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
