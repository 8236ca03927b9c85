#pragma once

#include "engine/audio/SoundDecoder.h"

namespace engine {

// Where the platform mixes for itself (Android's host, a browser's Web Audio), the game's own
// mixer has nothing to decode with.
class NoSoundDecoder : public SoundDecoder {
 public:
  bool open(std::string& why) override {
    why = "no sound decoder: the platform decodes its own sounds";
    return false;
  }
  std::optional<Pcm> decode(const std::string& /*path*/, std::string& why) override {
    why = "no sound decoder";
    return std::nullopt;
  }
  void close() override {}
};

}  // namespace engine
