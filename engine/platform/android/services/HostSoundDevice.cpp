#include "engine/platform/android/services/HostSoundDevice.h"

namespace engine {

HostSoundDevice::HostSoundDevice(JNIEnv* env)
    : service_(env, "com/kestrix/ghoulglamparlor/SoundService"),
      open_(service_.method(env, "open", "()Z")),
      close_(service_.method(env, "close", "()V")),
      load_(service_.method(env, "load", "(Ljava/lang/String;)I")),
      play_(service_.method(env, "play", "(IZ)I")),
      isPlaying_(service_.method(env, "isPlaying", "(I)Z")),
      stop_(service_.method(env, "stop", "(I)V")),
      stopAll_(service_.method(env, "stopAll", "()V")),
      effectsVolume_(service_.method(env, "setEffectsVolume", "(F)V")),
      loadMusic_(service_.method(env, "loadMusic", "(Ljava/lang/String;)I")),
      playMusic_(service_.method(env, "playMusic", "(Z)V")),
      stopMusic_(service_.method(env, "stopMusic", "()V")),
      pauseMusic_(service_.method(env, "pauseMusic", "()V")),
      resumeMusic_(service_.method(env, "resumeMusic", "()V")),
      musicVolume_(service_.method(env, "setMusicVolume", "(F)V")) {}

bool HostSoundDevice::open(std::string& why) {
  if (askBoolean(open_)) return true;
  why = "no audio device: the host's sound pool cannot be made";
  return false;
}

void HostSoundDevice::close() {
  sounds_.clear();
  musicPlays_ = musicPaused_ = false;
  callVoid(close_);
}

jint HostSoundDevice::callWithPath(jmethodID method, const std::string& path, jint failed) {
  JNIEnv* env = JavaThread::env();
  if (!env || !method) return failed;
  jstring file = JavaThread::string(env, path);
  if (!file) return failed;
  jint answer = env->CallStaticIntMethod(service_.get(), method, file);
  if (JavaThread::clearException(env)) answer = failed;
  env->DeleteLocalRef(file);
  return answer;
}

bool HostSoundDevice::loadEffect(const std::string& path) {
  if (sounds_.count(path)) return true;
  const jint id = callWithPath(load_, path, 0);
  if (id <= 0) return false;
  sounds_[path] = id;
  return true;
}

int HostSoundDevice::playEffect(const std::string& path, bool loop) {
  auto it = sounds_.find(path);
  JNIEnv* env = JavaThread::env();
  if (it == sounds_.end() || !env || !play_) return -1;
  jint channel = env->CallStaticIntMethod(service_.get(), play_, it->second, loop ? JNI_TRUE : JNI_FALSE);
  if (JavaThread::clearException(env)) channel = -1;
  return channel;
}

bool HostSoundDevice::loadMusic(const std::string& path) {
  musicPlays_ = musicPaused_ = false;
  return callWithPath(loadMusic_, path, 0) != 0;
}

void HostSoundDevice::playMusic(bool loop) {
  musicPlays_ = true;
  musicPaused_ = false;
  callVoid(playMusic_, loop ? JNI_TRUE : JNI_FALSE);
}

void HostSoundDevice::stopMusic() {
  musicPlays_ = musicPaused_ = false;
  callVoid(stopMusic_);
}

void HostSoundDevice::pauseMusic() {
  musicPaused_ = musicPlays_;
  callVoid(pauseMusic_);
}

void HostSoundDevice::resumeMusic() {
  musicPaused_ = false;
  callVoid(resumeMusic_);
}

bool HostSoundDevice::isChannelPlaying(int channel) { return askBoolean(isPlaying_, static_cast<jint>(channel)); }

}  // namespace engine
