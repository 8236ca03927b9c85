/*
 * Turns PNG and TIFF bytes into RGBA8 pictures and pictures back into PNG bytes. What comes in
 * must pass a signature check, and a PNG also a header check, before the platform's codec is
 * asked; the codec's answer is then measured against its own width and height. Going out, the rows
 * are filtered, deflated and wrapped in chunks in memory, and reach the disk only once that has
 * worked. Failure is an empty optional or false.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/Checksum.h"
#include "engine/base/Deflate.h"
#include "engine/base/EventLog.h"
#include "engine/render/PictureCodec.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// Pictures come as PNG (files, captures) or TIFF (embedded in particle descriptions); other
// formats are never asked to decode, so that no other decoder sees outside bytes.
std::optional<PictureCodec::Format> formatOf(const std::vector<uint8_t>& b) {
  if (b.size() >= 8 && std::memcmp(b.data(), kPngSignature, 8) == 0) return PictureCodec::Format::Png;
  // Both marks hold a zero byte, so they are compared by length and not as C strings.
  if (b.size() >= 4 && (std::memcmp(b.data(), "II*\0", 4) == 0 || std::memcmp(b.data(), "MM\0*", 4) == 0)) {
    return PictureCodec::Format::Tiff;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::pair<int, int>> Image::pngSize(const uint8_t* b, size_t size) {
  // 24 bytes are the signature (8), the chunk's length (4) and type (4), then width and height (4
  // each). The size test comes first because the rest reads up to byte 23.
  if (size < 24 || std::memcmp(b, kPngSignature, 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0) {
    return std::nullopt;
  }
  auto be32 = [&](size_t at) {
    // Each byte is widened before its shift: as an int, 0x80 << 24 would not fit. Bytes 00 00 04
    // 00 give 1024.
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | uint32_t{b[at + 3]};
  };
  const uint32_t w = be32(16), h = be32(20);
  // Tested while still unsigned, so 0x80000000 is refused here and never becomes a negative int.
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
  return std::make_pair(static_cast<int>(w), static_cast<int>(h));
}

// Only regular files are opened, never blocking: a FIFO or a device named as a picture is
// no picture, and must not hang the game.
std::optional<std::pair<int, int>> Image::pngFileSize(const std::string& path) {
  std::string problem;
  const auto ends = FileUtils::readRegularFileEnds(path, 24, 0, problem);
  if (!ends) return std::nullopt;
  return pngSize(reinterpret_cast<const uint8_t*>(ends->head.data()), ends->head.size());
}

std::optional<Image> Image::loadFile(const std::string& path) {
  std::string problem;
  const auto bytes = FileUtils::readRegularFile(path, problem);
  if (!bytes) return std::nullopt;
  return decode(std::vector<uint8_t>(bytes->begin(), bytes->end()));
}

// Each result pixel averages a box of source pixels, with edges from integer division: 5 columns
// shrunk to 2 give [0, 2) and [2, 5), with no gap or overlap. Where the result is larger, 2
// columns to 4 would give an empty [0, 0); the max makes it [0, 1), so n is never zero.
Image Image::shrunk(int w, int h) const {
  Image out{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  if (width <= 0 || height <= 0) return out;
  for (int y = 0; y < h; ++y) {
    const int y0 = y * height / h, y1 = std::max(y0 + 1, (y + 1) * height / h);
    for (int x = 0; x < w; ++x) {
      const int x0 = x * width / w, x1 = std::max(x0 + 1, (x + 1) * width / w);
      unsigned sum[4] = {};
      for (int sy = y0; sy < y1; ++sy) {
        for (int sx = x0; sx < x1; ++sx) {
          const uint8_t* p = at(sx, sy);
          for (int k = 0; k < 4; ++k) sum[k] += p[k];
        }
      }
      const auto n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
      uint8_t* q = out.at(x, y);
      for (int k = 0; k < 4; ++k) q[k] = static_cast<uint8_t>(sum[k] / n);
    }
  }
  return out;
}

std::optional<Image> Image::decode(const std::vector<uint8_t>& bytes) {
  const auto format = formatOf(bytes);
  if (!format || bytes.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
  // A PNG whose header declares more pixels than any picture of ours could hold is refused
  // before a decoder tries to allocate them.
  if (*format == PictureCodec::Format::Png && !pngSize(bytes.data(), bytes.size())) return std::nullopt;
  auto image = PictureCodec::current().decode(bytes, *format);
  // at() trusts width and height, so the buffer must hold exactly four bytes for each pixel they
  // promise.
  if (image && (image->width <= 0 || image->height <= 0 ||
                image->pixels.size() != static_cast<size_t>(image->width) * image->height * 4)) {
    return std::nullopt;
  }
  return image;
}

namespace {

void appendBigEndian(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

// The length counts the data alone, while the checksum covers type and data, hence typeAt and the
// + 4. An empty IEND has length 0 and a checksum over its four type bytes.
void appendChunk(std::string& out, const char type[4], const std::string& data) {
  appendBigEndian(out, static_cast<uint32_t>(data.size()));
  const size_t typeAt = out.size();
  out.append(type, 4);
  out += data;
  appendBigEndian(out, crc32(reinterpret_cast<const uint8_t*>(out.data() + typeAt), data.size() + 4));
}

// Predicts a byte as whichever of left (a), above (b) and above-left (c) lies nearest a + b - c.
// For 100, 120 and 110 that is 110, so c wins. Ties go to a, then b; a PNG reader resolves them in
// this order too, so changing it would garble the picture.
uint8_t paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  return static_cast<uint8_t>(pb <= pc ? b : c);
}

// Every row with the Paeth filter, which suits drawn pictures and photographs alike.
std::vector<uint8_t> filteredRows(const Image& image) {
  const size_t stride = static_cast<size_t>(image.width) * 4;
  std::vector<uint8_t> out((stride + 1) * image.height);
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* row = image.at(0, y);
    const uint8_t* above = y > 0 ? image.at(0, y - 1) : nullptr;
    uint8_t* dst = &out[(stride + 1) * y];
    // Each row starts with its filter type, 4 for Paeth, which is why a row takes stride + 1
    // bytes.
    dst[0] = 4;
    for (size_t i = 0; i < stride; ++i) {
      // Neighbours are the same channel one pixel away, hence 4 bytes back; those outside the
      // picture count as 0.
      const int a = i >= 4 ? row[i - 4] : 0, b = above ? above[i] : 0, c = above && i >= 4 ? above[i - 4] : 0;
      // The difference wraps modulo 256: 3 predicted as 10 is stored as 249, and the reader's 249
      // + 10 wraps back to 3.
      dst[1 + i] = static_cast<uint8_t>(row[i] - paeth(a, b, c));
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> Image::encodePng() const {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height * 4) return std::nullopt;
  const std::vector<uint8_t> raw = filteredRows(*this);
  const std::vector<uint8_t> deflated = deflateBytes(raw.data(), raw.size());
  const std::string packed(deflated.begin(), deflated.end());
  std::string header;
  appendBigEndian(header, static_cast<uint32_t>(width));
  appendBigEndian(header, static_cast<uint32_t>(height));
  // The explicit length keeps the zero bytes, at which a plain C string would end.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no interlace
  std::string png(kPngSignature, 8);
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", packed);
  appendChunk(png, "IEND", {});
  return png;
}

bool Image::savePng(const std::string& path) const {
  const auto png = encodePng();
  // Returning before the write leaves a file already at this path as it was.
  if (!png) {
    logf("cannot encode picture %s", path.c_str());
    return false;
  }
  return FileUtils::writeAtomically(path, *png);
}

}  // namespace engine
