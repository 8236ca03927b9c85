#pragma once

#include <jni.h>

#include <map>
#include <string>

#include "engine/audio/SoundDevice.h"
#include "engine/platform/android/JavaThread.h"
#include "engine/platform/android/services/HostClass.h"

namespace engine {

// Sound through the host (SoundService): effects in the platform's sound pool, music in its
// media player.
//
// When the host's activity finishes, the process may linger (and the launcher bring the game
// back in it) or end (and run this object's destructor, when the host can no longer be
// called): suspend() closes the host's sound at once, while it can be called, and keeps what
// the game had loaded and played, which the next call after it makes anew.
class HostSoundDevice : public SoundDevice {
 public:
  explicit HostSoundDevice(JNIEnv* env);
  // The one installed as the sound device, or null (set as the library loads).
  static HostSoundDevice* installed();
  static void install(HostSoundDevice* device);

  bool open(std::string& why) override;
  void close() override;
  bool loadEffect(const std::string& path) override;
  int playEffect(const std::string& path, bool loop) override;
  bool isChannelPlaying(int channel) override;
  void stopChannel(int channel) override;
  void stopAllChannels() override;
  void setEffectsVolume(float volume) override;
  bool loadMusic(const std::string& path) override;
  void playMusic(bool loop) override;
  void stopMusic() override;
  void pauseMusic() override;
  void resumeMusic() override;
  // As the game has it: played and neither stopped nor paused (the host prepares a track in
  // the background, and silences it while another app has the audio focus).
  bool isMusicPlaying() override { return musicPlays_ && !musicPaused_; }
  void setMusicVolume(float volume) override;

  // Closes the host's sound now; nothing of the host is called again until the game's next
  // sound call, which opens it again as the game left it.
  void suspend();

 private:
  // After suspend(): the pool, its effects and the music as they were.
  void wake();
  template <typename... Args>
  void callVoid(jmethodID method, Args... args) {
    JNIEnv* env = JavaThread::env();
    if (!env || !method) return;
    env->CallStaticVoidMethod(service_.get(), method, args...);
    JavaThread::clearException(env);
  }
  template <typename... Args>
  bool askBoolean(jmethodID method, Args... args) {
    JNIEnv* env = JavaThread::env();
    if (!env || !method) return false;
    const bool answer = env->CallStaticBooleanMethod(service_.get(), method, args...) == JNI_TRUE;
    return !JavaThread::clearException(env) && answer;
  }
  // A call with one path that answers a number; `failed` if it threw or cannot be made.
  jint callWithPath(jmethodID method, const std::string& path, jint failed);

  HostClass service_;
  jmethodID open_, close_, load_, play_, isPlaying_, stop_, stopAll_, effectsVolume_;
  jmethodID loadMusic_, playMusic_, stopMusic_, pauseMusic_, resumeMusic_, musicVolume_;
  std::map<std::string, jint> sounds_;  // loaded effects: path -> the pool's sound id
  bool opened_ = false;
  bool suspended_ = false;
  std::string musicPath_;
  bool musicPlays_ = false;
  bool musicPaused_ = false;
  bool musicLoop_ = true;
  float musicGain_ = 1;
  float effectsGain_ = 1;
};

}  // namespace engine
