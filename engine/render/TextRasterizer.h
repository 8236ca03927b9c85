#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/ServiceSlot.h"
#include "engine/render/Image.h"

namespace engine {

// A font file at a size in pixels.
struct FontFace {
  std::string path;
  int pixelSize = 0;
};

// How a label's text is set.
struct TextStyle {
  enum class Align { Left, Center, Right };
  FontFace face;
  uint32_t wrapPixels = 0;  // 0: one line a paragraph
  Align align = Align::Center;
  const char* script = "Latn";  // ISO 15924, for the shaper
  bool rightToLeft = false;
};

// The size of a text set on one line.
struct TextMetrics {
  int width = 0;
  int lineSkip = 0;
};

// The platform's text engine, which shapes and sets label text from the game's own font
// files: SDL_ttf with HarfBuzz on the desktop, the host's text engine on Android, the
// browser's canvas on the web. Used on the drawing thread only.
class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;
  // Whether the font file opens at that size.
  virtual bool opens(const FontFace& face) = 0;
  // Whether the font has a glyph of every code point above the space.
  virtual bool covers(const FontFace& face, const std::vector<uint32_t>& codepoints) = 0;
  // Nothing if the text cannot be measured.
  virtual std::optional<TextMetrics> measure(const TextStyle& style, const std::string& text) = 0;
  // White text on transparent pixels, or nothing with the reason in `error`.
  virtual std::optional<Image> render(const TextStyle& style, const std::string& text, std::string& error) = 0;
  // Closes every open font.
  virtual void closeFonts() = 0;

  // The installed engine, or the platform's default one.
  static TextRasterizer& current() { return ServiceSlot<TextRasterizer>::current(); }
  // Installed once, at start, before any label is set.
  static void install(std::unique_ptr<TextRasterizer> rasterizer) {
    ServiceSlot<TextRasterizer>::install(std::move(rasterizer));
  }
  static std::unique_ptr<TextRasterizer> makeDefault();
};

}  // namespace engine
