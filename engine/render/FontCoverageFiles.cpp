/*
 * Answers whether a font file covers a text from a map of parsed character maps, filled the first
 * time a path is asked for.
 */
#include "engine/render/FontCoverageFiles.h"

#include <algorithm>

#include "engine/storage/FileUtils.h"

namespace engine {

bool FontCoverageFiles::covers(const std::string& path, const std::vector<uint32_t>& codepoints) {
  const FontCoverage* map = coverage(path);
  if (!map) return false;
  return std::all_of(codepoints.begin(), codepoints.end(), [map](uint32_t c) { return c <= ' ' || map->provides(c); });
}

const FontCoverage* FontCoverageFiles::coverage(const std::string& path) {
  auto it = read_.find(path);
  if (it == read_.end()) {
    std::optional<FontCoverage> read;
    if (const auto bytes = FileUtils::readFile(path)) {
      read = FontCoverage::read(std::vector<uint8_t>(bytes->begin(), bytes->end()));
    }
    // A failed read is stored too, as an empty entry, so the file is not tried again until clear.
    it = read_.emplace(path, std::move(read)).first;
  }
  // Map entries do not move, so the pointer holds until clear.
  return it->second ? &*it->second : nullptr;
}

}  // namespace engine
