#pragma once

#include "engine/audio/SoundTable.h"

namespace engine {

// How a device that adds its sounds up without a limiter (Android's sound pool and media
// player) is played so that no sum of them can reach full scale: a gain for the music's bus,
// one for the effects' (where the lines play too), and how many effects may sound at once
// besides a line (one more makes the oldest give way). The worst case is every sound at its
// true peak at the same instant: the loudest music, the loudest line and as many copies of
// the loudest effect as may sound, each times its bus's gain; the gains bring that sum to
// the ceiling. Both buses take the same gain, which keeps the balance the asset build
// levelled.
struct MixPlan {
  static constexpr int kEffectsAtOnce = 3;
  static constexpr double kCeilingDb = -1.0;

  // The plan for the sounds `table` lists. A row that does not say what it is counts as
  // music, line and effect; where the table has none of a kind, that kind is taken at full
  // scale.
  static MixPlan from(const SoundTable& table);

  // The highest the sum can reach, as a linear amplitude.
  double worstPeak() const { return musicGain * music + effectsGain * (line + effects); }

  double musicGain = 1, effectsGain = 1;
  int effectsAtOnce = kEffectsAtOnce;
  // The worst case's parts at full volume: the loudest music's and line's true peaks, and
  // `effectsAtOnce` times the loudest effect's.
  double music = 1, line = 1, effects = kEffectsAtOnce;
};

}  // namespace engine
