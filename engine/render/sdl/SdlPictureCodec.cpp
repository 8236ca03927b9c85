#include "engine/render/sdl/SdlPictureCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_thread.h>

#include <cstdint>

#include "engine/render/sdl/SurfaceImage.h"

namespace engine {

std::unique_ptr<PictureCodec> PictureCodec::makeDefault() { return std::make_unique<SdlPictureCodec>(); }

// Loaded here, once, rather than lazily by whichever decoding worker gets there first.
SdlPictureCodec::SdlPictureCodec() { IMG_Init(IMG_INIT_PNG); }

std::optional<Image> SdlPictureCodec::decode(const std::vector<uint8_t>& bytes, Format format) {
  if (bytes.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return imageFromSurface(IMG_LoadTyped_RW(rw, 1, format == Format::Png ? "PNG" : "TIF"));
}

// A damaged picture leaves SDL's error text in this thread's storage, which SDL frees by
// itself only for the threads it started.
void SdlPictureCodec::workerEnds() { SDL_TLSCleanup(); }

}  // namespace engine
