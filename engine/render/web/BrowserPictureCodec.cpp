#include "engine/render/web/BrowserPictureCodec.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// The RGBA pixels in a buffer of malloc's, width and height beside them; null when the
// browser cannot decode the bytes.
// clang-format off
EM_ASYNC_JS(uint8_t*, ggpDecodePicture, (const uint8_t* bytes, int size, int* width, int* height), {
  try {
    const blob = new Blob([HEAPU8.slice(bytes, bytes + size)]);
    const bitmap = await createImageBitmap(blob, {premultiplyAlpha: 'none', colorSpaceConversion: 'none'});
    const w = bitmap.width, h = bitmap.height;
    let canvas = Module.ggpPictureCanvas;
    if (!canvas) canvas = Module.ggpPictureCanvas = new OffscreenCanvas(1, 1);
    canvas.width = w;
    canvas.height = h;
    const context = canvas.getContext('2d', {willReadFrequently: true});
    context.clearRect(0, 0, w, h);
    context.drawImage(bitmap, 0, 0);
    bitmap.close();
    const data = context.getImageData(0, 0, w, h).data;
    const out = _malloc(data.length);
    if (!out) return 0;
    HEAPU8.set(data, out);
    HEAP32[width >> 2] = w;
    HEAP32[height >> 2] = h;
    return out;
  } catch (e) {
    return 0;
  }
});
// clang-format on

}  // namespace

std::unique_ptr<PictureCodec> PictureCodec::makeDefault() { return std::make_unique<BrowserPictureCodec>(); }

std::optional<Image> BrowserPictureCodec::decode(const std::vector<uint8_t>& bytes, Format format) {
  // The browser reads no TIFF; only the particle descriptions embed them, and they say so.
  if (format != Format::Png || bytes.empty()) return std::nullopt;
  int width = 0, height = 0;
  uint8_t* pixels = ggpDecodePicture(bytes.data(), static_cast<int>(bytes.size()), &width, &height);
  if (!pixels) return std::nullopt;
  Image image{width, height, std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(width) * height * 4)};
  std::free(pixels);
  return image;
}

}  // namespace engine
