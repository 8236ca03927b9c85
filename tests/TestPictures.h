#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"

namespace testing_pictures {

// A picture of one colour, w x h pixels, cached under `name` for sprites to use.
inline void AddSolid(const std::string& name, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
  engine::Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    image.pixels[i] = r;
    image.pixels[i + 1] = g;
    image.pixels[i + 2] = b;
    image.pixels[i + 3] = a;
  }
  engine::Services::textures().add(name, std::move(image));
}

}  // namespace testing_pictures
