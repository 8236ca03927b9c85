#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundLoader.h"

namespace engine {

class SoundDecoder;

// Sound through the game's own mixer and limiter, each file decoded in the background by the
// platform's SoundDecoder. Without an output of its own (what the runner renders) the mix is
// taken a block at a time by `render`; the desktop's device hands it to SDL's audio thread.
// A sound asked for while it still decodes plays late, from its start; one that cannot be
// decoded is told through takeFailedLoads.
class MixingSoundDevice : public SoundDevice {
 public:
  MixingSoundDevice();
  ~MixingSoundDevice() override;
  bool open(std::string& why) override;
  void close() override;
  bool limitsItsOutput() const override { return true; }
  bool loadEffect(const std::string& path) override;
  int playEffect(const std::string& path, bool loop) override;
  int playVoice(const std::string& path) override;
  bool isChannelPlaying(int channel) override { return mixer_.isPlaying(channel); }
  void stopChannel(int channel) override { mixer_.stop(channel); }
  void stopAllChannels() override { mixer_.stopAll(); }
  void setEffectsVolume(float volume) override { mixer_.setEffectsVolume(volume); }
  bool loadMusic(const std::string& path) override;
  void playMusic(bool loop) override { mixer_.playMusic(loop); }
  void stopMusic() override { mixer_.stopMusic(); }
  void pauseMusic() override { mixer_.pauseMusic(); }
  void resumeMusic() override { mixer_.resumeMusic(); }
  bool isMusicPlaying() override { return mixer_.isMusicPlaying(); }
  void setMusicVolume(float volume) override { mixer_.setMusicVolume(volume); }
  std::vector<FailedLoad> takeFailedLoads() override;

  // The next `frames` frames of the mix, once every sound it waits for has decoded.
  void render(int16_t* out, size_t frames);
  // Waits until every sound asked for so far is decoded or has failed.
  void finishLoads() {
    if (loader_) loader_->finishAll();
  }
  Mixer& mixer() { return mixer_; }

 protected:
  bool isOpen() const { return loader_ != nullptr; }

 private:
  // The sound of `path`, decoding or decoded; null when there is no such file.
  std::shared_ptr<const SoundBuffer> sound(const std::string& path);

  SoundDecoder& decoder_;
  Mixer mixer_;
  std::unique_ptr<SoundLoader> loader_;
  std::map<std::string, std::shared_ptr<const SoundBuffer>> sounds_;
};

}  // namespace engine
