#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/render/TextRasterizer.h"

namespace engine {

class FileUtils;

// Fonts by asset name and pixel size, opened by the platform's text engine. A font that
// cannot be found is reported once.
class FontCache {
 public:
  // Fonts are found through `files`.
  explicit FontCache(const FileUtils& files) : files_(files) {}
  ~FontCache();

  // Nothing when the font cannot be found or opened.
  std::optional<FontFace> get(const std::string& name, int pixelSize);
  // The font used when a named one is missing.
  std::optional<FontFace> builtIn(int pixelSize);
  void clear();

 private:
  const FileUtils& files_;
  std::set<std::string> reported_;
};

}  // namespace engine
