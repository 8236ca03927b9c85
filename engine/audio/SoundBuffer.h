#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/audio/Pcm.h"

namespace engine {

// One sound file as the mixer holds it: decoding (on a worker) until it is ready or has
// failed. A channel that plays it while it decodes waits for it and then plays it whole, late;
// nothing reads the samples before they are ready.
class SoundBuffer {
 public:
  enum class State { Decoding, Ready, Failed };

  explicit SoundBuffer(std::string path) : path_(std::move(path)) {}
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

  const std::string& path() const { return path_; }
  State state() const { return state_.load(std::memory_order_acquire); }
  // Only once ready.
  const Pcm& pcm() const { return pcm_; }
  // The decoder's answer, given once: the samples, or nothing when the file cannot be decoded.
  void finish(std::optional<Pcm> pcm) {
    if (pcm && pcm->frames() > 0) {
      pcm_ = std::move(*pcm);
      state_.store(State::Ready, std::memory_order_release);
    } else {
      state_.store(State::Failed, std::memory_order_release);
    }
  }

 private:
  std::string path_;
  Pcm pcm_;
  std::atomic<State> state_{State::Decoding};
};

}  // namespace engine
