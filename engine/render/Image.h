#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Straight-alpha RGBA8 pixels, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  // No picture of the game is wider or taller; a file that says otherwise is refused.
  static constexpr uint32_t kMaxSide = 16384;

  // PNG, or TIFF (embedded in particle descriptions), from a regular file only (never
  // blocking on a FIFO or a device); anything else reads as nothing.
  static std::optional<Image> loadFile(const std::string& path);
  static std::optional<Image> decode(const std::vector<uint8_t>& bytes);
  // Width and height from a PNG's header, without decoding it; nothing if it is not a PNG
  // or declares an implausible size.
  static std::optional<std::pair<int, int>> pngSize(const uint8_t* bytes, size_t size);
  static std::optional<std::pair<int, int>> pngFileSize(const std::string& path);
  // Shrunk to w x h by averaging the pixels that fall on each.
  Image shrunk(int w, int h) const;
  // Encoded in memory, then written atomically (old file or new, never a torn one).
  bool savePng(const std::string& path) const;
  // The PNG bytes (alpha kept), or nothing; logs nothing, so it may run off the drawing thread.
  std::optional<std::string> encodePng() const;

  uint8_t* at(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* at(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

}  // namespace engine
