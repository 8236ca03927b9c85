#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Which characters a TrueType or OpenType font has glyphs for, read from its character map
// (formats 4 and 12), for platforms whose text engine cannot say.
class FontCoverage {
 public:
  static std::optional<FontCoverage> read(const std::vector<uint8_t>& font);
  bool provides(uint32_t codepoint) const;

 private:
  void add(uint32_t first, uint32_t last) { ranges_.emplace_back(first, last); }

  std::vector<std::pair<uint32_t, uint32_t>> ranges_;  // sorted, inclusive
};

}  // namespace engine
