#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/FontCoverageFiles.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

// Label text set by the browser's canvas in the game's own font files, which the page loads
// as web fonts before the game starts. The canvas cannot say which characters a font has,
// so that is read from the font's own character map.
class BrowserTextRasterizer : public TextRasterizer {
 public:
  bool opens(const FontFace& face) override;
  bool covers(const FontFace& face, const std::vector<uint32_t>& codepoints) override;
  std::optional<TextMetrics> measure(const TextStyle& style, const std::string& text) override;
  std::optional<Image> render(const TextStyle& style, const std::string& text, std::string& error) override;
  void closeFonts() override;

 private:
  FontCoverageFiles coverage_;
};

}  // namespace engine
