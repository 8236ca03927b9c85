#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {
namespace {

// Sums of 1/60 s steps land a hair short of round durations; that hair is not a frame.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

void ActionInterval::startWithTarget(Target* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  done_ = false;
}

double ActionInterval::step(double dt) {
  if (done_) return dt;
  elapsed_ += dt;
  const double d = duration();
  const bool finished = elapsed_ >= d - kTimeEpsilon;
  update(finished || d <= 0 ? 1.0f : static_cast<float>(elapsed_ / d));
  if (!finished) return 0;
  done_ = true;
  return std::max(0.0, elapsed_ - d);
}

void ActionInstant::startWithTarget(Target* target) {
  Action::startWithTarget(target);
  done_ = false;
}

double ActionInstant::step(double dt) {
  if (!done_) {
    done_ = true;
    execute();
  }
  return dt;
}

}  // namespace engine
