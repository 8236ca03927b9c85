#pragma once

#include <cstdio>
#include <string>

namespace engine {

class MixingSoundDevice;

// The game's audio output as a headless run renders it, a frame's worth after every frame:
// `path` gets the mix as a device plays it (16-bit stereo WAV at 44.1 kHz, through the master
// limiter); beside it NAME.stems.wav holds the music, the effects and the lines (three
// 32-bit float channels, each bus at its volume before the limiter, which delays the mix by
// Limiter::delay() frames) and NAME.cues.jsonl where each sound started and ended, in frames
// ({"frame":N,"kind":"start|end|stop","file":...,"voice":...,"music":...}; "end" is a sound
// heard to its end, "stop" one stopped before it). Without a path nothing is kept: the mix is
// still rendered a frame's worth after every frame, so that what sounds, and for how long,
// follows the game's clock and not the wall's however slow the machine is.
class MixRecording {
 public:
  // Installs the mixing device that is rendered: before anything plays.
  explicit MixRecording(const std::string& path = {});
  ~MixRecording();
  MixRecording(const MixRecording&) = delete;
  MixRecording& operator=(const MixRecording&) = delete;

  bool ok() const { return !recorded_ || (mix_ && stems_ && cues_); }
  // Renders the next `seconds` of output (a frame of the game's clock).
  void renderFrame(double seconds);

 private:
  void finish();

  MixingSoundDevice* device_;
  bool recorded_;
  std::FILE* mix_ = nullptr;
  std::FILE* stems_ = nullptr;
  std::FILE* cues_ = nullptr;
  uint64_t frames_ = 0;
  double owed_ = 0;  // frames of the clock not yet rendered (a fraction of one)
};

}  // namespace engine
