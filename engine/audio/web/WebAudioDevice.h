#pragma once

#include "engine/audio/SoundDevice.h"

namespace engine {

// Sound through the browser's Web Audio (web/ggp-services.js): the browser decodes the MP3s,
// effects play on channels of their own, the music on one looping source, and all of them
// meet in the engine's master limiter (an AudioWorklet) before the speakers. Browsers keep
// sound shut until the first touch or key, when the page resumes it.
class WebAudioDevice : public SoundDevice {
 public:
  bool open(std::string& why) override;
  void close() override;
  bool limitsItsOutput() const override { return true; }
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
};

}  // namespace engine
