#pragma once

#include "engine/render/PictureCodec.h"

namespace engine {

// Pictures decoded by the browser (createImageBitmap, read back through a canvas). The
// browser decodes only asynchronously: the call suspends the page's wasm until the picture
// is ready (ASYNCIFY), which is why every call into the game enters through a suspendable
// export. Without workers it runs on the drawing thread.
class BrowserPictureCodec : public PictureCodec {
 public:
  std::optional<Image> decode(const std::vector<uint8_t>& bytes, Format format) override;
};

}  // namespace engine
