/*
 * Plays an interval action along a curve, so that it can start slowly, end slowly or bounce
 * without knowing about it. The easing functions are plain maps from one progress value to
 * another. EaseAction owns the inner action and keeps a curve with its rate. The small structs
 * made by the two macros hold no state: each is a named create() that pairs an inner action with
 * one curve and returns an EaseAction.
 */
#pragma once

#include <memory>

#include "engine/actions/Action.h"

namespace engine {

namespace easing {
// The curves down to sineInOut take progress alone, so they don't fit EaseAction::Curve and need a
// lambda that drops the rate.
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float in(float t, float rate);
float out(float t, float rate);
float inOut(float t, float rate);
}  // namespace easing

// Runs an interval action on a reshaped time curve.
class EaseAction : public ActionInterval {
 public:
  using Curve = float (*)(float t, float rate);
  // Takes over ownership of inner. The default rate of 0 serves curves that ignore their second
  // argument.
  EaseAction(std::unique_ptr<ActionInterval> inner, Curve curve, float rate = 0);
  void startWithTarget(Target* target) override;
  void update(float t) override;
  void stop() override;

 private:
  std::unique_ptr<ActionInterval> inner_;
  Curve curve_;
  float rate_;
};

// The lambda must capture nothing, because Curve is a plain function pointer. expr is pasted into
// its body and so has to name the parameter t.
#define ENGINE_EASE(Name, expr)                                                                   \
  struct Name {                                                                                   \
    static std::unique_ptr<EaseAction> create(std::unique_ptr<ActionInterval> inner) {            \
      return std::make_unique<EaseAction>(std::move(inner), [](float t, float) { return expr; }); \
    }                                                                                             \
  };
ENGINE_EASE(EaseBackIn, easing::backIn(t))
ENGINE_EASE(EaseBackOut, easing::backOut(t))
ENGINE_EASE(EaseBackInOut, easing::backInOut(t))
ENGINE_EASE(EaseBounceIn, easing::bounceIn(t))
ENGINE_EASE(EaseBounceOut, easing::bounceOut(t))
ENGINE_EASE(EaseBounceInOut, easing::bounceInOut(t))
ENGINE_EASE(EaseSineIn, easing::sineIn(t))
ENGINE_EASE(EaseSineOut, easing::sineOut(t))
ENGINE_EASE(EaseSineInOut, easing::sineInOut(t))
#undef ENGINE_EASE

#define ENGINE_RATE_EASE(Name, fn)                                                                 \
  struct Name {                                                                                    \
    static std::unique_ptr<EaseAction> create(std::unique_ptr<ActionInterval> inner, float rate) { \
      return std::make_unique<EaseAction>(                                                         \
          std::move(inner), [](float t, float r) { return fn(t, r); }, rate);                      \
    }                                                                                              \
  };
ENGINE_RATE_EASE(EaseIn, easing::in)
ENGINE_RATE_EASE(EaseOut, easing::out)
ENGINE_RATE_EASE(EaseInOut, easing::inOut)
#undef ENGINE_RATE_EASE

}  // namespace engine
