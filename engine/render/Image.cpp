#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

#include "engine/base/EventLog.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// Pictures come as PNG (files, captures) or TIFF (embedded in particle descriptions); other
// formats are never asked to decode, so that no other decoder sees outside bytes.
const char* formatOf(const std::vector<uint8_t>& b) {
  if (b.size() >= 8 && std::memcmp(b.data(), kPngSignature, 8) == 0) return "PNG";
  if (b.size() >= 4 && (std::memcmp(b.data(), "II*\0", 4) == 0 || std::memcmp(b.data(), "MM\0*", 4) == 0)) return "TIF";
  return nullptr;
}

}  // namespace

std::optional<std::pair<int, int>> Image::pngSize(const uint8_t* b, size_t size) {
  if (size < 24 || std::memcmp(b, kPngSignature, 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0) {
    return std::nullopt;
  }
  auto be32 = [&](size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | uint32_t{b[at + 3]};
  };
  const uint32_t w = be32(16), h = be32(20);
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
  return std::make_pair(static_cast<int>(w), static_cast<int>(h));
}

std::optional<std::pair<int, int>> Image::pngFileSize(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  uint8_t header[24];
  const size_t got = std::fread(header, 1, sizeof header, file);
  std::fclose(file);
  return pngSize(header, got);
}

std::optional<Image> Image::fromSurface(SDL_Surface* surface) {
  if (!surface) return std::nullopt;
  if (surface->w <= 0 || surface->h <= 0) {
    SDL_FreeSurface(surface);
    return std::nullopt;
  }
  Image image{surface->w, surface->h, std::vector<uint8_t>(static_cast<size_t>(surface->w) * surface->h * 4)};
  // Straight into the image where SDL can (no third copy of a big picture at once), through
  // a converted surface where it cannot (palettes).
  SDL_LockSurface(surface);
  bool converted = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                                     SDL_PIXELFORMAT_ABGR8888, image.pixels.data(), surface->w * 4) == 0;
  SDL_UnlockSurface(surface);
  if (!converted) {
    if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0)) {
      SDL_LockSurface(rgba);
      for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&image.pixels[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
      }
      SDL_UnlockSurface(rgba);
      SDL_FreeSurface(rgba);
      converted = true;
    }
  }
  SDL_FreeSurface(surface);
  if (!converted) return std::nullopt;
  return image;
}

std::optional<Image> Image::loadFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  std::vector<uint8_t> bytes;
  uint8_t chunk[64 * 1024];
  for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
  std::fclose(file);
  return decode(bytes);
}

std::optional<Image> Image::decode(const std::vector<uint8_t>& bytes) {
  const char* format = formatOf(bytes);
  if (!format || bytes.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
  // A PNG whose header declares more pixels than any picture of ours could hold is refused
  // before a decoder tries to allocate them.
  if (std::strcmp(format, "PNG") == 0 && !pngSize(bytes.data(), bytes.size())) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return fromSurface(IMG_LoadTyped_RW(rw, 1, format));
}

namespace {

// An SDL stream that appends what is written to a string, so that a PNG can be encoded in
// memory and then written to disk in one atomic step.
SDL_RWops* appendingTo(std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops* c) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(c->hidden.unknown.data1)->size());
  };
  rw->seek = [](SDL_RWops* c, Sint64, int) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(c->hidden.unknown.data1)->size());
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* c, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(c->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  rw->close = [](SDL_RWops* c) -> int {
    SDL_FreeRW(c);
    return 0;
  };
  return rw;
}

}  // namespace

std::optional<std::string> Image::encodePng() const {
  if (width <= 0 || height <= 0) return std::nullopt;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return std::nullopt;
  std::string png;
  SDL_RWops* rw = appendingTo(png);
  const bool encoded = rw && IMG_SavePNG_RW(surface, rw, 1) == 0 && !png.empty();
  SDL_FreeSurface(surface);
  if (!encoded) return std::nullopt;
  return png;
}

bool Image::savePng(const std::string& path) const {
  const auto png = encodePng();
  if (!png) {
    logf("cannot encode picture %s", path.c_str());
    return false;
  }
  return FileUtils::writeAtomically(path, *png);
}

}  // namespace engine
