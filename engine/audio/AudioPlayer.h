#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/audio/MusicDuck.h"

namespace engine {

class FileUtils;

// Background music and sound effects over the platform's sound device. Every call is logged
// as an event, also where no audio device could be opened (the game then runs silent) and
// for an effect at volume 0, which still counts as played.
class AudioPlayer {
 public:
  // Sound files are found through `files`.
  explicit AudioPlayer(const FileUtils& files) : files_(files) {}
  ~AudioPlayer();

  void playBackgroundMusic(const std::string& file, bool loop = true);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  bool isBackgroundMusicPlaying() const;
  void setBackgroundMusicVolume(float volume);
  float backgroundMusicVolume() const { return musicVolume_; }

  // Returns the effect's id, also for one that could not be loaded.
  unsigned playEffect(const std::string& file, bool loop = false);
  void stopEffect(unsigned id);
  void stopAllEffects();
  // A spoken line: an effect that replaces the line before it, that the music is ducked for,
  // and that stopEffectsButVoice() leaves playing, so that a tool's sounds can end without
  // cutting a sentence short.
  unsigned playVoice(const std::string& file);
  void stopEffectsButVoice();
  // Whether effect `id` is still sounding (false without a device).
  bool isEffectPlaying(unsigned id) const;
  // Lowers the music (with short fades, see MusicDuck) for as long as effect `id` sounds, so
  // that it is heard over the music; a later call moves the ducking to another effect.
  void duckMusicWhile(unsigned id);
  // The effect the music is ducked for, 0 when none.
  unsigned musicDuckedFor() const { return duckFor_; }
  // The music's gain from ducking now (1 when not ducked).
  float musicDuckGain() const { return duck_.gain(); }
  // Moves the ducking on by dt seconds of the game's clock.
  void advance(double dt);
  void setEffectsVolume(float volume);
  float effectsVolume() const { return effectsVolume_; }
  void preloadEffect(const std::string& file);
  // Closes the device and forgets every sound.
  void shutdown();

 private:
  bool ensureDevice();
  // The loaded effect's full path, or nothing (reported once) if it cannot be loaded.
  const std::string* effect(const std::string& file);
  void reportMissing(const std::string& file);
  void applyMusicVolume();

  const FileUtils& files_;
  bool triedDevice_ = false;
  bool device_ = false;
  std::map<std::string, std::string> effects_;  // loaded effects: file -> full path
  bool musicLoaded_ = false;
  std::string musicFile_;
  std::map<int, unsigned> channelEffect_;  // which effect id each channel is playing
  std::set<std::string> missing_;
  unsigned nextId_ = 1;
  unsigned voiceId_ = 0;  // the spoken line playing, or 0
  unsigned duckFor_ = 0;
  MusicDuck duck_;
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
};

}  // namespace engine
