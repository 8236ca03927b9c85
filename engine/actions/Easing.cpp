/*
 * Reshapes the progress of an interval action: the curves map a fraction from 0 to 1 onto a new
 * one, and EaseAction passes its own fraction through one of them to the inner action's update.
 * The inner action is started and stopped but never stepped, so EaseAction alone keeps the time.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace easing {
namespace {

constexpr float kOvershoot = 1.70158f;
constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

// Dips below 0 before rising, about -0.088 at t = 0.5, so a plain interpolation first moves
// backwards.
float backIn(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

float backOut(float t) {
  t -= 1;
  return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}

float backInOut(float t) {
  const float o = kOvershoot * 1.525f;
  t *= 2;
  if (t < 1) return t * t * ((o + 1) * t - o) / 2;
  t -= 2;
  return t * t * ((o + 1) * t + o) / 2 + 1;
}

float bounceOut(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float bounceIn(float t) { return 1 - bounceOut(1 - t); }

float bounceInOut(float t) {
  if (t < 0.5f) return (1 - bounceOut(1 - t * 2)) * 0.5f;
  return bounceOut(t * 2 - 1) * 0.5f + 0.5f;
}

float sineIn(float t) { return 1 - std::cos(t * kPi / 2); }
float sineOut(float t) { return std::sin(t * kPi / 2); }
float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1); }

// With rate 2, t = 0.5 gives 0.25 here and about 0.71 in out.
float in(float t, float rate) { return std::pow(t, rate); }
float out(float t, float rate) { return std::pow(t, 1 / rate); }

float inOut(float t, float rate) {
  t *= 2;
  if (t < 1) return 0.5f * std::pow(t, rate);
  return 1 - 0.5f * std::pow(2 - t, rate);
}

}  // namespace easing

EaseAction::EaseAction(std::unique_ptr<ActionInterval> inner, Curve curve, float rate)
    : ActionInterval(inner->duration()), inner_(std::move(inner)), curve_(curve), rate_(rate) {}

void EaseAction::startWithTarget(Target* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void EaseAction::update(float t) {
  // The ends stay exact whatever the curve does in between.
  inner_->update(t <= 0 ? 0 : t >= 1 ? 1 : curve_(t, rate_));
}

void EaseAction::stop() { inner_->stop(); }

}  // namespace engine
