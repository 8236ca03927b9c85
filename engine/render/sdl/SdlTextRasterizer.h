#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/render/TextRasterizer.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name for its font type

namespace engine {

// Label text set by SDL_ttf, shaped by HarfBuzz (the desktop and the headless runner).
class SdlTextRasterizer : public TextRasterizer {
 public:
  ~SdlTextRasterizer() override;
  bool opens(const FontFace& face) override { return font(face) != nullptr; }
  bool covers(const FontFace& face, const std::vector<uint32_t>& codepoints) override;
  std::optional<TextMetrics> measure(const TextStyle& style, const std::string& text) override;
  std::optional<Image> render(const TextStyle& style, const std::string& text, std::string& error) override;
  void closeFonts() override;

 private:
  // Null when the file cannot be opened; the answer is kept either way.
  _TTF_Font* font(const FontFace& face);

  std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;
};

}  // namespace engine
