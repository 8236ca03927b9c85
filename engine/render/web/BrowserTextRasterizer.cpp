/*
 * Sets label text by calling the page's text functions, passing the font by path and pixel size.
 * Measuring and rendering first go through opens(), so a face the page lacks ends there. Character
 * coverage is answered separately from coverage_, the only state kept here.
 */
#include "engine/render/web/BrowserTextRasterizer.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/storage/FileUtils.h"

// The page's text service (web/ggp-services.js).
extern "C" {
int ggp_text_opens(const char* path);
int ggp_text_measure(const char* path, int pixelSize, const char* text, int* width, int* lineSkip);
// Hands back a malloc buffer of width * height * 4 bytes that the caller frees, or null when
// nothing was drawn.
uint8_t* ggp_text_render(const char* path, int pixelSize, const char* text, int wrap, int align, int rightToLeft,
                         int* width, int* height);
}

namespace engine {

std::unique_ptr<TextRasterizer> TextRasterizer::makeDefault() { return std::make_unique<BrowserTextRasterizer>(); }

bool BrowserTextRasterizer::opens(const FontFace& face) {
  // A size of zero or less is refused before the page is asked.
  return face.pixelSize > 0 && ggp_text_opens(face.path.c_str()) != 0;
}

bool BrowserTextRasterizer::covers(const FontFace& face, const std::vector<uint32_t>& codepoints) {
  return opens(face) && coverage_.covers(face.path, codepoints);
}

std::optional<TextMetrics> BrowserTextRasterizer::measure(const TextStyle& style, const std::string& text) {
  int width = 0, lineSkip = 0;
  if (!opens(style.face) ||
      !ggp_text_measure(style.face.path.c_str(), style.face.pixelSize, text.c_str(), &width, &lineSkip)) {
    return std::nullopt;
  }
  return TextMetrics{width, lineSkip};
}

std::optional<Image> BrowserTextRasterizer::render(const TextStyle& style, const std::string& text,
                                                   std::string& error) {
  if (!opens(style.face)) {
    error = "the page has no font " + style.face.path;
    return std::nullopt;
  }
  // Clamped before the cast, so that a wrap width of 3000000000 goes over as 2147483647 and not as
  // a negative number.
  const int wrap = static_cast<int>(std::min<uint32_t>(style.wrapPixels, INT_MAX));
  // The page takes 0 for left, 1 for centre and 2 for right.
  const int align = style.align == TextStyle::Align::Left ? 0 : style.align == TextStyle::Align::Right ? 2 : 1;
  int width = 0, height = 0;
  uint8_t* pixels = ggp_text_render(style.face.path.c_str(), style.face.pixelSize, text.c_str(), wrap, align,
                                    style.rightToLeft ? 1 : 0, &width, &height);
  if (!pixels) {
    error = "the browser set no text";
    return std::nullopt;
  }
  // The pixels are copied out before the buffer is freed; a 100 by 20 picture takes 8000 bytes.
  Image image{width, height, std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(width) * height * 4)};
  std::free(pixels);
  // White text: the canvas gives back colour un-premultiplied from its own rounding; the
  // alpha alone carries it.
  for (size_t i = 0; i < image.pixels.size(); i += 4) image.pixels[i] = image.pixels[i + 1] = image.pixels[i + 2] = 255;
  return image;
}

// Only the coverage read from the files is dropped; the page is not told to unload its fonts.
void BrowserTextRasterizer::closeFonts() { coverage_.clear(); }

}  // namespace engine
