#pragma once

#include <map>
#include <set>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): SDL_mixer's own name for its music type

namespace engine {

// Background music and sound effects over SDL_mixer. Every call is logged as an event,
// also where no audio device could be opened (the game then runs silent) and for an
// effect at volume 0, which still counts as played.
class AudioPlayer {
 public:
  static AudioPlayer& instance();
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
  // A spoken line: an effect that replaces the line before it and that stopEffectsButVoice()
  // leaves playing, so that a tool's sounds can end without cutting a sentence short.
  unsigned playVoice(const std::string& file);
  void stopEffectsButVoice();
  // Whether effect `id` is still sounding (false without a device).
  bool isEffectPlaying(unsigned id) const;
  void setEffectsVolume(float volume);
  float effectsVolume() const { return effectsVolume_; }
  void preloadEffect(const std::string& file);
  // Closes the device and forgets every sound.
  void shutdown();

 private:
  bool ensureDevice();
  Mix_Chunk* chunk(const std::string& file);
  void reportMissing(const std::string& file);

  bool triedDevice_ = false;
  bool device_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  _Mix_Music* music_ = nullptr;
  std::string musicFile_;
  std::map<int, unsigned> channelEffect_;  // which effect id each channel is playing
  std::set<std::string> missing_;
  unsigned nextId_ = 1;
  unsigned voiceId_ = 0;  // the spoken line playing, or 0
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
};

}  // namespace engine
