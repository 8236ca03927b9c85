#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/FontCoverage.h"

namespace engine {

// The character maps of font files, each read once, for text engines that cannot say which
// characters a font has (the Android host's, the browser's canvas).
class FontCoverageFiles {
 public:
  // Whether the font file has a glyph of every code point above the space; false when it
  // cannot be read.
  bool covers(const std::string& path, const std::vector<uint32_t>& codepoints);
  // Forgets every map read (the fonts were closed).
  void clear() { read_.clear(); }

 private:
  const FontCoverage* coverage(const std::string& path);

  std::map<std::string, std::optional<FontCoverage>> read_;
};

}  // namespace engine
