#pragma once

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace engine {

// The master limiter on the whole mix: a look-ahead peak limiter whose gain reaches what a
// peak needs before the peak leaves its delay, so that no output sample (and, by a cubic
// estimate of the waveform between samples, no peak between two) passes the ceiling.
// Louder stretches are held down and let back up over the release; quieter ones pass
// untouched, `delay()` frames late.
class Limiter {
 public:
  struct Shape {
    float ceilingDb = -1.5f;
    int lookAhead = 64;     // frames, about 1.5 ms at 44.1 kHz
    double release = 0.08;  // seconds from a held-down gain back to a third of the way up
    int rate = 44100;
  };

  Limiter() : Limiter(Shape{}) {}
  explicit Limiter(Shape shape);

  // Limits `frames` interleaved stereo frames in place.
  void process(float* stereo, size_t frames);
  // How many frames late the limited sound comes out.
  int delay() const { return shape_.lookAhead + kEstimateAhead; }
  float ceiling() const { return ceiling_; }
  // The gain applied to the last frame out (1 when nothing was held down).
  float gain() const { return lastGain_; }

 private:
  // The estimate between samples looks this many frames past the sample it judges.
  static constexpr int kEstimateAhead = 2;

  // The highest of the judged frame's samples (kEstimateAhead behind the newest) and of the
  // waveform between it and the next.
  float peakOfJudgedFrame() const;
  float history(size_t back, int channel) const;

  Shape shape_;
  float ceiling_;
  float releaseStep_;
  // The last frames in, oldest first in ring order: the delay line and the estimate's view.
  std::vector<float> ring_;
  size_t ringAt_ = 0;  // where the next frame in goes
  // Gains the peaks ask for, within the look-ahead, as a queue whose front is the least.
  std::deque<std::pair<size_t, float>> minQueue_;
  std::vector<float> smoothing_;  // the last lookAhead + 1 held gains, summed for the attack
  size_t smoothAt_ = 0;
  double smoothSum_;
  float held_ = 1;  // the gain after the release, before the attack's smoothing
  float lastGain_ = 1;
  size_t count_ = 0;  // frames in so far
};

}  // namespace engine
