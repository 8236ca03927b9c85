#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(Shape shape)
    : shape_(shape),
      ceiling_(static_cast<float>(std::pow(10.0, shape.ceilingDb / 20.0))),
      releaseStep_(static_cast<float>(1 - std::exp(-1 / (shape.release * shape.rate)))),
      ring_(static_cast<size_t>(2 * (shape.lookAhead + kEstimateAhead + 2)), 0.0f),
      smoothing_(static_cast<size_t>(shape.lookAhead + 1), 1.0f),
      smoothSum_(static_cast<double>(shape.lookAhead + 1)) {}

float Limiter::history(size_t back, int channel) const {
  const size_t frames = ring_.size() / 2;
  return ring_[2 * ((ringAt_ + frames - 1 - back) % frames) + static_cast<size_t>(channel)];
}

float Limiter::peakOfJudgedFrame() const {
  // The frame judged is kEstimateAhead behind the newest; the cubic through the frame
  // before it, it, and the two after it estimates the waveform up to the next frame.
  float peak = 0;
  for (int c = 0; c < 2; ++c) {
    const float p0 = history(3, c), p1 = history(2, c), p2 = history(1, c), p3 = history(0, c);
    peak = std::max(peak, std::abs(p1));
    for (const float t : {0.25f, 0.5f, 0.75f}) {
      // Catmull-Rom: through p1 at t = 0 and p2 at t = 1.
      const float v = 0.5f * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t * t +
                              (-p0 + 3 * p1 - 3 * p2 + p3) * t * t * t);
      peak = std::max(peak, std::abs(v));
    }
  }
  return peak;
}

void Limiter::process(float* stereo, size_t frames) {
  const size_t ringFrames = ring_.size() / 2;
  const auto lookAhead = static_cast<size_t>(shape_.lookAhead);
  for (size_t i = 0; i < frames; ++i, ++count_) {
    ring_[2 * ringAt_] = stereo[2 * i];
    ring_[2 * ringAt_ + 1] = stereo[2 * i + 1];
    ringAt_ = (ringAt_ + 1) % ringFrames;

    // The gain the judged frame asks for, and the least asked within the look-ahead.
    const float peak = peakOfJudgedFrame();
    const float wanted = peak > ceiling_ ? ceiling_ / peak : 1.0f;
    while (!minQueue_.empty() && minQueue_.back().second >= wanted) minQueue_.pop_back();
    minQueue_.emplace_back(count_, wanted);
    while (minQueue_.front().first + lookAhead < count_) minQueue_.pop_front();
    const float least = minQueue_.front().second;

    // Back up slowly, down at once; then the attack spreads each fall over the look-ahead,
    // so that it is complete when the peak that asked for it comes out.
    held_ = std::min(least, held_ + (1 - held_) * releaseStep_);
    smoothSum_ += held_ - smoothing_[smoothAt_];
    smoothing_[smoothAt_] = held_;
    smoothAt_ = (smoothAt_ + 1) % smoothing_.size();
    lastGain_ = std::min(1.0f, static_cast<float>(smoothSum_ / static_cast<double>(smoothing_.size())));

    const size_t back = lookAhead + kEstimateAhead;
    stereo[2 * i] = history(back, 0) * lastGain_;
    stereo[2 * i + 1] = history(back, 1) * lastGain_;
  }
}

}  // namespace engine
