/*
 * Advances a 64-bit linear congruential state and scrambles the state from before each step into
 * 32 output bits.
 */
#include "engine/base/Random.h"

namespace engine {

void Random::reseed(uint64_t seed) {
  state_ = 0;
  // Shifting and setting the low bit keeps the increment odd, which the generator's full period
  // needs.
  inc_ = (seed << 1u) | 1u;
  next();
  state_ += seed;
  next();
}

uint32_t Random::next() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

Random& Random::shared() {
  static Random instance;
  return instance;
}

}  // namespace engine
