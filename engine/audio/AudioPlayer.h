#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/audio/MixPlan.h"
#include "engine/audio/MusicDuck.h"
#include "engine/audio/SoundTable.h"

namespace engine {

class FileUtils;
class SoundDevice;

// Background music and sound effects over the platform's sound device. Every call is logged
// as an event, also where no audio device could be opened (the game then runs silent) and
// for an effect at volume 0, which still counts as played. On a device that adds its sounds
// up without a limiter (Android's) the player keeps to a MixPlan: its buses' gains under the
// volumes, and no more effects at once than it allows (the oldest gives way to a new one).
class AudioPlayer {
 public:
  // A line asked for while another is spoken waits at most this long for it to end, then is
  // dropped; of several waiting, only the newest is kept.
  static constexpr double kLineWaitsAtMost = 1.0;
  // A short effect asked for again this soon after it started is not started again: the
  // copies would only stack up (three hairs plucked in two frames give one pluck).
  static constexpr double kCopiesApart = 0.05;

  // Sound files are found through `files`; the sound is played on `device`, or the
  // platform's installed one.
  explicit AudioPlayer(const FileUtils& files, SoundDevice* device = nullptr) : files_(files), given_(device) {}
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
  // A spoken line, which the music is ducked for. A line never cuts a line: one asked for
  // while another plays waits for its end (see kLineWaitsAtMost). A line lasts as long as
  // the sound table says, on the game's clock (as the device says, for a sound it does not
  // list). stopEffectsButVoice() and
  // stopLoopingEffects() leave lines playing and waiting, so that a tool's sounds can end
  // without cutting a sentence short.
  unsigned playVoice(const std::string& file);
  void stopEffectsButVoice();
  // Stops the looping effects (a tool's sound while it works) and nothing else.
  void stopLoopingEffects();
  // Whether effect `id` is still sounding, or a line waiting to (false without a device).
  bool isEffectPlaying(unsigned id) const;
  // Lowers the music (with short fades, see MusicDuck) for as long as effect `id` sounds, so
  // that it is heard over the music; a later call moves the ducking to another effect.
  void duckMusicWhile(unsigned id);
  // The effect the music is ducked for, 0 when none.
  unsigned musicDuckedFor() const { return duckFor_; }
  // The music's gain from ducking now (1 when not ducked).
  float musicDuckGain() const { return duck_.gain(); }
  // Moves the ducking and the waiting line on by dt seconds of the game's clock.
  void advance(double dt);
  void setEffectsVolume(float volume);
  float effectsVolume() const { return effectsVolume_; }
  void preloadEffect(const std::string& file);
  // Closes the device and forgets every sound.
  void shutdown();
  // The plan the player keeps to, on a device without a limiter of its own.
  const std::optional<MixPlan>& mixPlan() const { return plan_; }

 private:
  struct Playing {
    unsigned id;
    bool loop;
    std::string file;
    std::optional<double> endsAt;  // on the player's clock, when the table knows its length
  };
  struct WaitingLine {
    std::string file;
    unsigned id;
    double askedAt;
  };

  SoundDevice& device() const;
  bool ensureDevice();
  // The loaded effect's full path, or nothing (reported once) if it cannot be loaded.
  const std::string* effect(const std::string& file);
  // One missing_asset for `file`, with what the decoder said where it said anything.
  void reportMissing(const std::string& file, const std::string& why = {});
  // Loads that the device took and then could not decode: missing, as a load refused at once.
  void reportFailedLoads();
  void applyMusicVolume();
  // Starts `file` as the line now speaking, under `id`.
  void speak(const std::string& file, unsigned id);
  // Whether the line now speaking has not yet ended.
  bool speaking() const;
  // Starts the waiting line once the line ahead has ended; drops it once it has waited too long.
  void moveWaitingLineOn();
  void dropWaitingLine();
  // When `file`, started now, ends, if the sound table knows.
  std::optional<double> endOf(const std::string& file);
  // Notes that `channel` now plays `playing`. A loop the device has cut to give its channel
  // to another sound (a device that hands out channels in turn) is started again.
  void take(int channel, Playing playing, bool restarting = false);
  // On a planned device: makes the oldest short effect (else the oldest loop) give way when
  // as many effects sound as the plan allows.
  void makeRoomForAnEffect();
  float effectsGain() const { return plan_ ? static_cast<float>(plan_->effectsGain) : 1.0f; }
  float musicGain() const { return plan_ ? static_cast<float>(plan_->musicGain) : 1.0f; }

  const FileUtils& files_;
  SoundDevice* given_;
  bool triedDevice_ = false;
  bool device_ = false;
  std::map<std::string, std::string> effects_;  // loaded effects: file -> full path
  bool musicLoaded_ = false;
  std::string musicFile_;
  std::map<int, Playing> channelEffect_;  // which effect each channel is playing
  std::optional<MixPlan> plan_;
  std::set<std::string> missing_;
  unsigned nextId_ = 1;
  unsigned voiceId_ = 0;               // the spoken line playing, or 0
  std::optional<double> voiceEndsAt_;  // on the player's clock, when the table knows its length
  SoundTable table_;
  std::optional<WaitingLine> waiting_;
  std::map<std::string, std::pair<double, unsigned>> lastStart_;  // short effect -> when, its id
  unsigned duckFor_ = 0;
  MusicDuck duck_;
  double clock_ = 0;  // seconds of the game's clock since the player was made
  float musicVolume_ = 1;
  float effectsVolume_ = 1;
};

}  // namespace engine
