#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/Invariants.h"

namespace engine {

// What the random player checks after every frame: the engine's own rules (one scene
// transition at a time, a bounded scene tree, bounded memory) and the application's
// registered ones. Memory and the tree are measured every `kEvery` frames.
class InvariantWatch {
 public:
  static constexpr int kEvery = 60;
  static constexpr size_t kMaxNodes = 50000;
  static constexpr uint64_t kMaxGrowthBytes = 1024ull << 20;

  // `limitBytes` bounds the resident memory; 0 bounds its growth over the first second.
  explicit InvariantWatch(uint64_t limitBytes = 0) : limit_(limitBytes) {}

  // A transition began; `whileInOne` when another one was still running at that moment.
  void transitionBegan(bool whileInOne) { secondTransition_ = secondTransition_ || whileInOne; }
  // The first broken rule after this frame, or an empty string.
  std::string afterFrame(const Invariants::Context& context);
  uint64_t peakResidentBytes() const { return peak_; }

  static uint64_t residentBytes();

 private:
  uint64_t limit_ = 0;
  bool secondTransition_ = false;
  uint64_t frames_ = 0;
  uint64_t baseline_ = 0;
  uint64_t peak_ = 0;
};

}  // namespace engine
