#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/audio/Pcm.h"
#include "engine/base/ServiceSlot.h"

namespace engine {

// The platform's decoder of sound files for the game's own mixer (SDL_mixer's on the
// desktop). `decode` is called on the sound loader's worker thread, one file at a time.
class SoundDecoder {
 public:
  virtual ~SoundDecoder() = default;
  // Made ready on the drawing thread before the first decode; false, with the reason in
  // `why`, when nothing can be decoded.
  virtual bool open(std::string& why) = 0;
  // The file's samples, or nothing with the reason in `why`.
  virtual std::optional<Pcm> decode(const std::string& path, std::string& why) = 0;
  // Called once no decode runs, when the sound device closes.
  virtual void close() = 0;
  // Called on the worker thread as it ends: what the platform keeps for that thread goes.
  virtual void threadEnds() {}

  static SoundDecoder& current() { return ServiceSlot<SoundDecoder>::current(); }
  // Installed once, at start, before anything plays (a test's slowed decoder).
  static void install(std::unique_ptr<SoundDecoder> decoder) { ServiceSlot<SoundDecoder>::install(std::move(decoder)); }
  static std::unique_ptr<SoundDecoder> makeDefault();
};

}  // namespace engine
