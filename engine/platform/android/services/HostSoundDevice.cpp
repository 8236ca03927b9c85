/*
 * Passes sound calls to static methods of a Java class and remembers what was loaded, played and
 * set. suspend closes the host's sound but keeps that memory, and wake opens it again and rebuilds
 * from it. Calls that load, play or resume wake the device first; calls that stop, pause or ask
 * skip the host while it is suspended.
 */
#include "engine/platform/android/services/HostSoundDevice.h"

namespace engine {
namespace {

// Does not own the device; null until install is called.
HostSoundDevice* g_installed = nullptr;

}  // namespace

// service_ has to be initialised before the method ids, which are looked up through it. Each
// signature must match the Java method exactly: "(IZ)I" takes an int and a boolean and returns an
// int.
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

HostSoundDevice* HostSoundDevice::installed() { return g_installed; }

void HostSoundDevice::install(HostSoundDevice* device) { g_installed = device; }

bool HostSoundDevice::open(std::string& why) {
  suspended_ = false;
  opened_ = askBoolean(open_);
  if (opened_) return true;
  why = "no audio device: the host's sound pool cannot be made";
  return false;
}

void HostSoundDevice::close() {
  sounds_.clear();
  musicPath_.clear();
  musicPlays_ = musicPaused_ = false;
  // Suspended, the host's sound is closed already; and this may run as the process ends.
  if (opened_ && !suspended_) callVoid(close_);
  opened_ = suspended_ = false;
}

// The sounds, music state and volumes stay as they are, because wake restores from them.
void HostSoundDevice::suspend() {
  if (!opened_ || suspended_) return;
  callVoid(close_);
  suspended_ = true;
}

void HostSoundDevice::wake() {
  if (!suspended_) return;
  suspended_ = false;
  if (!askBoolean(open_)) {
    // With both flags now false, later calls to wake do nothing until open succeeds and the device
    // is suspended again.
    opened_ = false;
    return;
  }
  callVoid(effectsVolume_, static_cast<jfloat>(effectsGain_));
  // The old ids belonged to the closed host, so each path is loaded anew; one that fails gets 0,
  // which playEffect turns down.
  for (auto& [path, id] : sounds_) id = callWithPath(load_, path, 0);
  if (musicPath_.empty() || callWithPath(loadMusic_, musicPath_, 0) == 0) return;
  callVoid(musicVolume_, static_cast<jfloat>(musicGain_));
  if (!musicPlays_) return;
  callVoid(playMusic_, musicLoop_ ? JNI_TRUE : JNI_FALSE);
  // Paused music is started and paused at once, so that resumeMusic has something to continue.
  if (musicPaused_) callVoid(pauseMusic_);
}

// For Java methods that take one string and return an int. `failed` comes back when there is no
// environment, method or Java string, or when the call throws.
jint HostSoundDevice::callWithPath(jmethodID method, const std::string& path, jint failed) {
  JNIEnv* env = JavaThread::env();
  if (!env || !method) return failed;
  jstring file = JavaThread::string(env, path);
  if (!file) return failed;
  jint answer = env->CallStaticIntMethod(service_.get(), method, file);
  if (JavaThread::clearException(env)) answer = failed;
  // Released by hand, because a native thread attached to the VM otherwise keeps its local
  // references until it detaches.
  env->DeleteLocalRef(file);
  return answer;
}

bool HostSoundDevice::loadEffect(const std::string& path) {
  wake();
  if (sounds_.count(path)) return true;
  const jint id = callWithPath(load_, path, 0);
  // Usable ids start at 1. A failed load is not stored, so the next call for that path tries
  // again.
  if (id <= 0) return false;
  sounds_[path] = id;
  return true;
}

// Returns the host's channel, or -1 if the sound was not loaded or the call failed. wake comes
// first because it may change the id read here.
int HostSoundDevice::playEffect(const std::string& path, bool loop) {
  wake();
  auto it = sounds_.find(path);
  JNIEnv* env = JavaThread::env();
  if (it == sounds_.end() || it->second <= 0 || !env || !play_) return -1;
  jint channel = env->CallStaticIntMethod(service_.get(), play_, it->second, loop ? JNI_TRUE : JNI_FALSE);
  if (JavaThread::clearException(env)) channel = -1;
  return channel;
}

bool HostSoundDevice::isChannelPlaying(int channel) {
  return !suspended_ && askBoolean(isPlaying_, static_cast<jint>(channel));
}

void HostSoundDevice::stopChannel(int channel) {
  if (!suspended_) callVoid(stop_, static_cast<jint>(channel));
}

void HostSoundDevice::stopAllChannels() {
  if (!suspended_) callVoid(stopAll_);
}

void HostSoundDevice::setEffectsVolume(float volume) {
  // Kept even while suspended, for wake to hand to the reopened host.
  effectsGain_ = volume;
  if (!suspended_) callVoid(effectsVolume_, static_cast<jfloat>(volume));
}

bool HostSoundDevice::loadMusic(const std::string& path) {
  wake();
  musicPlays_ = musicPaused_ = false;
  // Stored only after wake, which would otherwise load the new piece as well; cleared on failure
  // so that a later wake does not try it.
  musicPath_ = path;
  const bool loaded = callWithPath(loadMusic_, path, 0) != 0;
  if (!loaded) musicPath_.clear();
  return loaded;
}

void HostSoundDevice::playMusic(bool loop) {
  wake();
  musicPlays_ = true;
  musicPaused_ = false;
  musicLoop_ = loop;
  callVoid(playMusic_, loop ? JNI_TRUE : JNI_FALSE);
}

void HostSoundDevice::stopMusic() {
  musicPlays_ = musicPaused_ = false;
  if (!suspended_) callVoid(stopMusic_);
}

void HostSoundDevice::pauseMusic() {
  // Only music that was started counts as paused. A pause during suspension is remembered here and
  // carried out by wake.
  musicPaused_ = musicPlays_;
  if (!suspended_) callVoid(pauseMusic_);
}

void HostSoundDevice::resumeMusic() {
  // Runs while musicPaused_ is still set, so music restored as paused is then resumed by the call
  // below.
  wake();
  musicPaused_ = false;
  callVoid(resumeMusic_);
}

void HostSoundDevice::setMusicVolume(float volume) {
  musicGain_ = volume;
  if (!suspended_) callVoid(musicVolume_, static_cast<jfloat>(volume));
}

}  // namespace engine
