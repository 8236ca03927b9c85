#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/render/TextRasterizer.h"

namespace engine {

// Fonts by asset name and pixel size, opened by the platform's text engine. A font that
// cannot be found is reported once.
class FontCache {
 public:
  static FontCache& instance();
  ~FontCache();

  // Nothing when the font cannot be found or opened.
  std::optional<FontFace> get(const std::string& name, int pixelSize);
  // The font used when a named one is missing.
  std::optional<FontFace> builtIn(int pixelSize);
  void clear();

 private:
  std::set<std::string> reported_;
};

}  // namespace engine
