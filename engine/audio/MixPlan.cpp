#include "engine/audio/MixPlan.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

MixPlan MixPlan::from(const SoundTable& table) {
  std::vector<double> music, lines, effects;
  for (const auto& [file, row] : table.rows()) {
    const bool unknown = row.kind == SoundKind::Unknown;
    if (unknown || row.kind == SoundKind::Music) music.push_back(row.peak);
    if (unknown || row.kind == SoundKind::Voice) lines.push_back(row.peak);
    if (unknown || row.kind == SoundKind::Effect) effects.push_back(row.peak);
  }
  const auto loudest = [](const std::vector<double>& peaks) {
    return peaks.empty() ? 1.0 : *std::max_element(peaks.begin(), peaks.end());
  };
  MixPlan plan;
  plan.music = loudest(music);
  plan.line = loudest(lines);
  // Copies of one effect may sound together (a pluck each hair, far enough apart to be heard
  // each): as many of the loudest as may sound.
  plan.effects = plan.effectsAtOnce * loudest(effects);
  const double gain = std::min(1.0, std::pow(10.0, kCeilingDb / 20) / (plan.music + plan.line + plan.effects));
  plan.musicGain = plan.effectsGain = gain;
  return plan;
}

}  // namespace engine
