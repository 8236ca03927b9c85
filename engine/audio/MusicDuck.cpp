/*
 * Moves the ducking amount in steps of time and turns it into a gain.
 */
#include "engine/audio/MusicDuck.h"

#include <algorithm>
#include <cmath>

namespace engine {

void MusicDuck::advance(bool holding, double dt) {
  if (holding) {
    // A fade time of 0 jumps straight to the end, which also avoids dividing by it.
    amount_ = shape_.fadeDown > 0 ? std::min(1.0, amount_ + dt / shape_.fadeDown) : 1.0;
  } else {
    amount_ = shape_.fadeUp > 0 ? std::max(0.0, amount_ - dt / shape_.fadeUp) : 0.0;
  }
}

// At a depth of -8 dB, amount 1 gives about 0.4 and amount 0.5 about 0.63.
float MusicDuck::gain() const { return static_cast<float>(std::pow(10.0, amount_ * shape_.depthDb / 20.0)); }

}  // namespace engine
