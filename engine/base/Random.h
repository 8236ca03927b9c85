#pragma once

#include <cstdint>

namespace engine {

// Seeded uniform 32-bit source (PCG32), so a run is repeatable for a seed.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);
  uint32_t next();
  // Uniform in [0, 1).
  double unit() { return next() / 4294967296.0; }
  // Uniform in [lo, hi).
  float range(float lo, float hi) { return lo + static_cast<float>(unit()) * (hi - lo); }

  // The process-wide source the game draws from.
  static Random& shared();

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

}  // namespace engine
