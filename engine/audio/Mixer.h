#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/Limiter.h"
#include "engine/audio/SoundBuffer.h"

namespace engine {

// The game's own mix of the music and every effect channel, through the master limiter, into
// 16-bit stereo at 44.1 kHz. Its controls are called on the drawing thread and `mix` on the
// output's (SDL's audio thread, or the runner rendering in step with the game's clock): one
// lock keeps them apart. Volume changes are ramped over the next block, so that a duck or a
// switch never clicks.
class Mixer {
 public:
  static constexpr int kChannels = 32;

  // What a render keeps of each block besides the mix: each bus before the limiter (mono,
  // the mean of left and right) and where sounds started and ended.
  struct Cue {
    enum class Kind { Start, End, Stop };  // End: played whole; Stop: stopped before its end
    Kind kind;
    uint64_t frame;  // from the first frame mixed
    std::string path;
    bool voice;
    bool music;
  };
  struct Stems {
    std::vector<float> music, effects, voice;
  };

  // The channel the sound plays on, or -1 when every channel is busy. A sound still decoding
  // waits on its channel (which counts as playing) and starts when it is ready.
  int play(std::shared_ptr<const SoundBuffer> sound, bool loop, bool voice);
  bool isPlaying(int channel) const;
  void stop(int channel);
  void stopAll();
  void setEffectsVolume(float volume);

  // The one music track, replacing the last (which stops).
  void setMusic(std::shared_ptr<const SoundBuffer> sound);
  void playMusic(bool loop);
  void stopMusic();
  void pauseMusic();
  void resumeMusic();
  // Asked to play and not paused (also while its sound decodes).
  bool isMusicPlaying() const;
  void setMusicVolume(float volume);

  // Mixes the next `frames` frames into `out` (interleaved stereo).
  void mix(int16_t* out, size_t frames);
  // From now on each mix also records its stems and cues, to be taken by `takeRecording`.
  void record(bool on);
  void takeRecording(Stems& stems, std::vector<Cue>& cues);
  // The sounds that channels or the music are waiting for.
  std::vector<std::shared_ptr<const SoundBuffer>> awaited() const;

 private:
  enum class Phase { Free, Waiting, Playing };
  struct Voice {
    Phase phase = Phase::Free;
    std::shared_ptr<const SoundBuffer> sound;
    size_t at = 0;  // next frame of the sound
    bool loop = false;
    bool voice = false;
  };
  struct Ramp {
    float now = 1, target = 1;
  };

  // Moves a waiting voice on once its sound is ready (or let go when it failed); false when
  // it has nothing to play this block.
  bool ready(Voice& v, bool music, uint64_t frame);
  // Adds up to `frames` frames of `v` into `bus`; ends it when its sound runs out.
  void addInto(Voice& v, float* bus, size_t frames, bool music, uint64_t frame);
  void note(Cue::Kind kind, const Voice& v, bool music, uint64_t frame);
  void stopVoice(Voice& v, bool music);

  mutable std::mutex lock_;
  std::array<Voice, kChannels> channels_;
  Voice music_;
  bool musicPaused_ = false;
  Ramp effectsVolume_, musicVolume_;
  Limiter limiter_;
  uint64_t mixed_ = 0;  // frames mixed so far
  std::vector<float> musicBus_, effectsBus_, voiceBus_, out_;
  bool recording_ = false;
  Stems stems_;
  std::vector<Cue> cues_;
};

}  // namespace engine
