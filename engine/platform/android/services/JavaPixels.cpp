/*
 * Turns a Java byte array into an image, checking the size header against the array's length
 * before copying any pixels.
 */
#include "engine/platform/android/services/JavaPixels.h"

#include <cstdint>

namespace engine {

std::optional<Image> imageFromJava(JNIEnv* env, jbyteArray pixels) {
  if (!pixels) return std::nullopt;
  const auto length = static_cast<size_t>(env->GetArrayLength(pixels));
  uint8_t header[8];
  if (length < sizeof header) return std::nullopt;
  env->GetByteArrayRegion(pixels, 0, sizeof header, reinterpret_cast<jbyte*>(header));
  auto be32 = [&](int at) {
    return (uint32_t{header[at]} << 24) | (uint32_t{header[at + 1]} << 16) | (uint32_t{header[at + 2]} << 8) |
           uint32_t{header[at + 3]};
  };
  // Bytes 0, 0, 1, 2 read as 258, whatever the processor's own byte order.
  const uint32_t w = be32(0), h = be32(4);
  // Bounding both sides first limits the size computed and allocated below.
  if (w == 0 || h == 0 || w > Image::kMaxSide || h > Image::kMaxSide) return std::nullopt;
  const size_t bytes = static_cast<size_t>(w) * h * 4;
  // The match must be exact: a 2 by 3 picture needs 8 + 24 = 32 bytes.
  if (length != sizeof header + bytes) return std::nullopt;
  Image image{static_cast<int>(w), static_cast<int>(h), std::vector<uint8_t>(bytes)};
  env->GetByteArrayRegion(pixels, sizeof header, static_cast<jsize>(bytes),
                          reinterpret_cast<jbyte*>(image.pixels.data()));
  return image;
}

}  // namespace engine
