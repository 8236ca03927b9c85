#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A decoded sound as the game's mixer plays it: interleaved 16-bit stereo at 44.1 kHz.
struct Pcm {
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;
  std::vector<int16_t> samples;
  size_t frames() const { return samples.size() / kChannels; }
  double seconds() const { return static_cast<double>(frames()) / kRate; }
};

}  // namespace engine
