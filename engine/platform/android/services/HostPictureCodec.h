#pragma once

#include <jni.h>

#include "engine/platform/android/services/HostClass.h"
#include "engine/render/PictureCodec.h"

namespace engine {

// Pictures decoded by the host's platform decoder (PictureService.decode), on whichever
// thread asks.
class HostPictureCodec : public PictureCodec {
 public:
  explicit HostPictureCodec(JNIEnv* env);
  std::optional<Image> decode(const std::vector<uint8_t>& bytes, Format format) override;

 private:
  HostClass service_;
  jmethodID decode_;
};

}  // namespace engine
