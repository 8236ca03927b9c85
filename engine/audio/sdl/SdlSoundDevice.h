/*
 * Declares the sound device that keeps loaded effects by path, and one music track, as raw
 * SDL_mixer pointers which it owns and frees in close().
 */
#pragma once

#include <map>
#include <string>

#include "engine/audio/SoundDevice.h"

// Declared here by name only, so that users of this header need not include SDL_mixer.
struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): SDL_mixer's own name for its music type

namespace engine {

// Sound through SDL_mixer (the desktop and the headless runner).
class SdlSoundDevice : public SoundDevice {
 public:
  // After an explicit close() this does nothing, because open_ is already false.
  ~SdlSoundDevice() override { close(); }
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
  bool isMusicPlaying() override;
  void setMusicVolume(float volume) override;

 private:
  bool open_ = false;
  // Path to loaded effect. An effect must be in here before playEffect() can find it.
  std::map<std::string, Mix_Chunk*> chunks_;
  _Mix_Music* music_ = nullptr;
};

}  // namespace engine
