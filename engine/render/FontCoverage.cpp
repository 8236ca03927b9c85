/*
 * Finds a font's character map, picks one Unicode subtable and collects its code point ranges.
 * They are sorted once at the end of read, because provides searches them by halves. A font with
 * no usable subtable gives nothing, which differs from a coverage with no ranges.
 */
#include "engine/render/FontCoverage.h"

#include <algorithm>

namespace engine {
namespace {

// Big-endian fields of a font file; reads past the end give 0, so a cut-off table maps nothing.
struct FontBytes {
  // Only a reference: the font's bytes must outlive this reader.
  const std::vector<uint8_t>& b;
  uint32_t u16(size_t at) const { return at + 2 <= b.size() ? (uint32_t{b[at]} << 8) | b[at + 1] : 0; }
  uint32_t u32(size_t at) const { return at + 4 <= b.size() ? (u16(at) << 16) | u16(at + 2) : 0; }
};

// The character map's best Unicode subtable: its offset in the file and its format.
std::optional<std::pair<size_t, uint32_t>> unicodeSubtable(const FontBytes& f) {
  const uint32_t tables = f.u16(4);
  size_t cmap = 0;
  for (uint32_t i = 0; i < tables && !cmap; ++i) {
    // Table records of 16 bytes follow a 12-byte header; a record's offset field is 8 bytes in.
    const size_t record = 12 + size_t{i} * 16;
    if (f.u32(record) == 0x636D6170) cmap = f.u32(record + 8);  // "cmap"
  }
  if (!cmap) return std::nullopt;
  std::optional<std::pair<size_t, uint32_t>> best;
  const uint32_t subtables = f.u16(cmap + 2);
  for (uint32_t i = 0; i < subtables; ++i) {
    const size_t record = cmap + 4 + size_t{i} * 8;
    const uint32_t platform = f.u16(record), encoding = f.u16(record + 2);
    const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
    if (!unicode) continue;
    const size_t at = cmap + f.u32(record + 4);
    const uint32_t format = f.u16(at);
    // Format 12 wins wherever it stands, since format 4 cannot reach past U+FFFF; among format 4
    // subtables the first is kept.
    if (format == 12 || (format == 4 && !best)) best = std::make_pair(at, format);
  }
  return best;
}

}  // namespace

std::optional<FontCoverage> FontCoverage::read(const std::vector<uint8_t>& font) {
  const FontBytes f{font};
  const auto subtable = unicodeSubtable(f);
  if (!subtable) return std::nullopt;
  const auto [at, format] = *subtable;
  FontCoverage coverage;
  if (format == 12) {
    // A group takes 12 bytes, so the file's size bounds the count: a 1200-byte file is read for at
    // most 100 groups, whatever its header says.
    const uint32_t groups = std::min<uint32_t>(f.u32(at + 12), static_cast<uint32_t>(font.size() / 12));
    for (uint32_t i = 0; i < groups; ++i) {
      const size_t g = at + 16 + size_t{i} * 12;
      if (f.u32(g) <= f.u32(g + 4)) coverage.add(f.u32(g), f.u32(g + 4));
    }
  } else {
    const uint32_t segments = f.u16(at + 6) / 2;
    // Two bytes of padding part the end codes from the start codes: with 3 segments the starts lie
    // at 14 + 6 + 2 = 22.
    const size_t ends = at + 14, starts = ends + size_t{segments} * 2 + 2;
    for (uint32_t i = 0; i < segments; ++i) {
      const uint32_t first = f.u16(starts + size_t{i} * 2), last = f.u16(ends + size_t{i} * 2);
      // The closing segment at U+FFFF maps nothing.
      if (first <= last && first != 0xFFFF) coverage.add(first, last);
    }
  }
  std::sort(coverage.ranges_.begin(), coverage.ranges_.end());
  return coverage;
}

bool FontCoverage::provides(uint32_t codepoint) const {
  // Lands just past the last range that starts at or before the code point. With 65-90 and 97-122,
  // 100 is checked against 97-122 and found, 95 against 65-90 and not.
  auto it = std::upper_bound(ranges_.begin(), ranges_.end(), std::make_pair(codepoint, UINT32_MAX));
  return it != ranges_.begin() && std::prev(it)->second >= codepoint;
}

}  // namespace engine
