#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/ServiceSlot.h"
#include "engine/render/Image.h"

namespace engine {

// The platform's picture decoder: SDL_image on the desktop, the host's own decoder on
// Android, the browser's on the web.
class PictureCodec {
 public:
  enum class Format { Png, Tiff };

  virtual ~PictureCodec() = default;
  // The file's bytes into straight-alpha RGBA pixels, or nothing. Called from the decoding
  // workers and the drawing thread at once.
  virtual std::optional<Image> decode(const std::vector<uint8_t>& bytes, Format format) = 0;
  // A decoding worker of the engine's own ends: what the decoder keeps for the thread goes.
  virtual void workerEnds() {}

  // The installed codec, or the platform's default one.
  static PictureCodec& current() { return ServiceSlot<PictureCodec>::current(); }
  // Installed once, at start, before anything decodes.
  static void install(std::unique_ptr<PictureCodec> codec) { ServiceSlot<PictureCodec>::install(std::move(codec)); }
  static std::unique_ptr<PictureCodec> makeDefault();
};

}  // namespace engine
