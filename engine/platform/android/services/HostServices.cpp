/*
 * Replaces the engine's default log sink, picture codec, text rasterizer and sound device with
 * ones backed by the Android host.
 */
#include "engine/platform/android/services/HostServices.h"

#include <android/log.h>

#include "engine/audio/SoundDevice.h"
#include "engine/base/EventLog.h"
#include "engine/platform/android/JavaThread.h"
#include "engine/platform/android/services/HostPictureCodec.h"
#include "engine/platform/android/services/HostSoundDevice.h"
#include "engine/platform/android/services/HostTextRasterizer.h"

namespace engine {

void installHostServices(JavaVM* vm, JNIEnv* env) {
  // Set first, so that a Java class or method the services below fail to find is reported in the
  // device's log.
  EventLog::setSink(
      [](const Event& event) { __android_log_write(ANDROID_LOG_INFO, "GhoulGlamParlor", event.toJson().c_str()); });
  JavaThread::setVm(vm);
  PictureCodec::install(std::make_unique<HostPictureCodec>(env));
  TextRasterizer::install(std::make_unique<HostTextRasterizer>(env));
  auto sound = std::make_unique<HostSoundDevice>(env);
  // The plain pointer is taken before the move empties `sound`.
  HostSoundDevice::install(sound.get());
  SoundDevice::install(std::move(sound));
}

}  // namespace engine
