#include "engine/render/web/BrowserPictureCodec.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// The RGBA pixels in a buffer of malloc's, width and height beside them; null when the
// browser cannot decode the bytes. The pixels are read back through WebGL, which keeps them
// as the file has them; a 2D canvas (where there is no WebGL) stores them premultiplied and
// loses the colour of faint pixels.
// clang-format off
EM_ASYNC_JS(uint8_t*, ggpDecodePicture, (const uint8_t* bytes, int size, int* width, int* height), {
  function throughWebGl(bitmap) {
    if (Module.ggpPictureGl === undefined) {
      const gl = new OffscreenCanvas(1, 1).getContext('webgl', {antialias: false, depth: false, premultipliedAlpha: false});
      Module.ggpPictureGl = gl ? {gl: gl, texture: gl.createTexture(), framebuffer: gl.createFramebuffer()} : null;
    }
    const reader = Module.ggpPictureGl;
    if (!reader || reader.gl.isContextLost()) return null;
    const gl = reader.gl;
    gl.bindTexture(gl.TEXTURE_2D, reader.texture);
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.NONE);
    gl.pixelStorei(gl.UNPACK_FLIP_Y_WEBGL, false);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, bitmap);
    gl.bindFramebuffer(gl.FRAMEBUFFER, reader.framebuffer);
    gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, reader.texture, 0);
    if (gl.checkFramebufferStatus(gl.FRAMEBUFFER) !== gl.FRAMEBUFFER_COMPLETE) return null;
    const pixels = new Uint8Array(bitmap.width * bitmap.height * 4);
    gl.readPixels(0, 0, bitmap.width, bitmap.height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    // The picture's copy on the GPU goes at once.
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 1, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
    return gl.getError() === gl.NO_ERROR ? pixels : null;
  }
  function throughCanvas(bitmap) {
    if (!Module.ggpPictureCanvas) Module.ggpPictureCanvas = new OffscreenCanvas(1, 1);
    const canvas = Module.ggpPictureCanvas;
    canvas.width = bitmap.width;
    canvas.height = bitmap.height;
    const context = canvas.getContext('2d', {willReadFrequently: true});
    context.clearRect(0, 0, bitmap.width, bitmap.height);
    context.drawImage(bitmap, 0, 0);
    return context.getImageData(0, 0, bitmap.width, bitmap.height).data;
  }
  try {
    const blob = new Blob([HEAPU8.slice(bytes, bytes + size)]);
    const bitmap = await createImageBitmap(blob, {premultiplyAlpha: 'none', colorSpaceConversion: 'none'});
    const w = bitmap.width, h = bitmap.height;
    const data = throughWebGl(bitmap) || throughCanvas(bitmap);
    bitmap.close();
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
