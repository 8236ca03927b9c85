#pragma once

#include "engine/render/PictureCodec.h"

namespace engine {

// Pictures decoded by SDL_image (the desktop and the headless runner).
class SdlPictureCodec : public PictureCodec {
 public:
  SdlPictureCodec();
  std::optional<Image> decode(const std::vector<uint8_t>& bytes, Format format) override;
  void workerEnds() override;
};

}  // namespace engine
