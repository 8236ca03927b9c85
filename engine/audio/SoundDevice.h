#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/ServiceSlot.h"

namespace engine {

// The platform's sound output, which the audio player drives: SDL_mixer on the desktop, the
// host's sound pool and media player on Android, Web Audio on the web. Sounds are named by
// their full paths; volumes run from 0 to 1. Used on the drawing thread only.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // False, with the reason in `why`, when there is no sound to be had.
  virtual bool open(std::string& why) = 0;
  // Stops everything and forgets every sound.
  virtual void close() = 0;
  // Whether the sum of what it plays goes through a limiter of its own, so that no mix can
  // clip; where not, the audio player keeps to a MixPlan.
  virtual bool limitsItsOutput() const { return false; }

  // Keeps the effect ready to play; false if it cannot be read.
  virtual bool loadEffect(const std::string& path) = 0;
  // A loaded effect on a channel of its own: the channel, or -1 when none is free.
  virtual int playEffect(const std::string& path, bool loop) = 0;
  // A spoken line, played as an effect; a device that mixes lines apart (to measure them)
  // says so here.
  virtual int playVoice(const std::string& path) { return playEffect(path, false); }
  // Sounds whose load was taken (loadEffect or loadMusic said yes) and then failed since the
  // last call: a device that decodes in the background learns that only later.
  struct FailedLoad {
    std::string path;
    std::string why;  // what the decoder said
  };
  virtual std::vector<FailedLoad> takeFailedLoads() { return {}; }
  // Whether the channel still sounds (a looping effect always does until stopped).
  virtual bool isChannelPlaying(int channel) = 0;
  virtual void stopChannel(int channel) = 0;
  virtual void stopAllChannels() = 0;
  virtual void setEffectsVolume(float volume) = 0;

  // The one music track, replacing the last; false if it cannot be read.
  virtual bool loadMusic(const std::string& path) = 0;
  virtual void playMusic(bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  // Playing and not paused.
  virtual bool isMusicPlaying() = 0;
  virtual void setMusicVolume(float volume) = 0;

  // The installed device, or the platform's default one.
  static SoundDevice& current() { return ServiceSlot<SoundDevice>::current(); }
  // Installed once, at start, before anything plays.
  static void install(std::unique_ptr<SoundDevice> device) { ServiceSlot<SoundDevice>::install(std::move(device)); }
  static std::unique_ptr<SoundDevice> makeDefault();
};

}  // namespace engine
