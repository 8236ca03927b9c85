#include "engine/platform/android/services/HostPictureCodec.h"

#include "engine/platform/android/JavaThread.h"
#include "engine/platform/android/services/JavaPixels.h"

namespace engine {

HostPictureCodec::HostPictureCodec(JNIEnv* env)
    : service_(env, "com/kestrix/ghoulglamparlor/PictureService"), decode_(service_.method(env, "decode", "([B)[B")) {}

std::optional<Image> HostPictureCodec::decode(const std::vector<uint8_t>& bytes, Format /*format*/) {
  JNIEnv* env = JavaThread::env();
  if (!env || !decode_ || bytes.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
  jbyteArray file = env->NewByteArray(static_cast<jsize>(bytes.size()));
  if (JavaThread::clearException(env) || !file) return std::nullopt;  // out of Java memory
  env->SetByteArrayRegion(file, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<const jbyte*>(bytes.data()));
  auto pixels = static_cast<jbyteArray>(env->CallStaticObjectMethod(service_.get(), decode_, file));
  std::optional<Image> image;
  // A picture the decoder refuses, or memory it cannot get, is one more picture that does
  // not decode: the texture cache shows its placeholder and reports it.
  if (!JavaThread::clearException(env)) image = imageFromJava(env, pixels);
  if (pixels) env->DeleteLocalRef(pixels);
  env->DeleteLocalRef(file);
  return image;
}

}  // namespace engine
