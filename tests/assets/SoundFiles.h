#pragma once

// What the sound tests share: the built sounds decoded the way the game's mixer decodes them,
// the voice-line table, and running the measuring tools of the asset build on many files at once.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace soundtest {

inline const std::filesystem::path kAssets = GGP_ASSET_DIR;

// One row of the voice-line table: the file, the sentence as written, and what the voice is
// given to say (the sentence respelled where the voice would misread it).
struct VoiceLine {
  std::string file, text, spoken;
};
std::vector<VoiceLine> voiceLines();

// Every sound the asset manifest names, and those of them that are effects (the tools' loops
// among them): neither a voice line nor music.
std::vector<std::string> manifestSounds();
std::vector<std::string> effectSounds();
bool isMusic(const std::string& file);

// Interleaved 16-bit stereo at 44.1 kHz, as SDL_mixer holds a loaded effect.
struct Decoded {
  std::vector<int16_t> samples;
  size_t frames() const { return samples.size() / 2; }
  double seconds() const { return static_cast<double>(frames()) / 44100; }
};
// Decodes `file` of the built assets through SDL_mixer (opened once, on the dummy driver).
Decoded decode(const std::string& file);
// Decoded sound from `seconds` of `wave(t)` (-1 to 1, the same on both channels).
Decoded synthesised(double seconds, const std::function<double(double)>& wave);

// `file` quoted for the shell.
std::string quoted(const std::string& file);
// Runs `command` in the shell and returns what it printed.
std::string run(const std::string& command);
// Calls `job(i)` for every i below `count`, a few at a time.
void forEachInParallel(size_t count, const std::function<void(size_t)>& job);

}  // namespace soundtest
