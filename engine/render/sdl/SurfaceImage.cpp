#include "engine/render/sdl/SurfaceImage.h"

#include <SDL.h>

#include <cstring>

namespace engine {

std::optional<Image> imageFromSurface(SDL_Surface* surface) {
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

}  // namespace engine
