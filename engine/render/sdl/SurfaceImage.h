#pragma once

#include <optional>

#include "engine/render/Image.h"

struct SDL_Surface;

namespace engine {

// An SDL surface's pixels as straight-alpha RGBA; takes the surface and frees it.
std::optional<Image> imageFromSurface(SDL_Surface* surface);

}  // namespace engine
