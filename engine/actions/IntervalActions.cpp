/*
 * Computes the interval actions' frames from a progress value t that runs from 0 to 1.
 * startWithTarget() records the node's state and derives the end or the difference from it, so it
 * has to run before update(). Most updates then set an absolute value worked out from that record,
 * which keeps rounding errors from adding up. Moves and jumps go through stacked() instead, so
 * that several can act on one node together.
 */
#include "engine/actions/IntervalActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Folds into `start` whatever moved the node since this action last placed it.
void stacked(Node* target, Vec2& start, Vec2& previous, Vec2 offset) {
  // Example along x: start 0 and previous 10, but the node is found at 13. The extra 3 goes into
  // start, so an offset of 20 now places the node at 23.
  start += target->position() - previous;
  previous = start + offset;
  target->setPosition(previous);
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Takes ints because TintBy can aim outside a byte: from 200 by +100, t = 1 gives 300, which is
// clamped to 255 instead of wrapping to 44.
uint8_t lerpByte(int a, int b, float t) {
  const float v = static_cast<float>(a) + static_cast<float>(b - a) * t;
  return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

void MoveBy::startWithTarget(Target* target) {
  ActionInterval::startWithTarget(target);
  // The parameter hides the method target(), hence this->. With both fields equal to the position,
  // the first stacked() call finds no outside movement.
  start_ = previous_ = this->target()->position();
}

void MoveBy::update(float t) { stacked(target(), start_, previous_, delta_ * t); }

void MoveTo::startWithTarget(Target* target) {
  MoveBy::startWithTarget(target);
  // MoveBy has just read start_. origin_ keeps a copy, since stacked() changes start_ when
  // something else moves the node.
  origin_ = start_;
  delta_ = to_ - start_;
}

void MoveTo::update(float t) {
  MoveBy::update(t);
  if (t == 1 && start_ == origin_) {
    previous_ = to_;
    target()->setPosition(to_);
  }
}

void JumpBy::startWithTarget(Target* target) {
  ActionInterval::startWithTarget(target);
  start_ = previous_ = this->target()->position();
}

void JumpBy::update(float t) {
  // With 2 jumps, t = 0.25 gives frac 0.5 and a hop of the full height. At t = 1 frac is 0, so the
  // node ends without a hop. With 0 jumps it slides straight.
  const float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
  const float hop = height_ * 4 * frac * (1 - frac);
  stacked(target(), start_, previous_, Vec2{delta_.x * t, delta_.y * t + hop});
}

void JumpTo::startWithTarget(Target* target) {
  JumpBy::startWithTarget(target);
  delta_ = to_ - start_;
}

void ScaleTo::startWithTarget(Target* target) {
  ActionInterval::startWithTarget(target);
  startX_ = this->target()->scaleX();
  startY_ = this->target()->scaleY();
}

void ScaleTo::update(float t) {
  target()->setScaleX(lerp(startX_, endX_, t));
  target()->setScaleY(lerp(startY_, endY_, t));
}

void ScaleBy::startWithTarget(Target* target) {
  ScaleTo::startWithTarget(target);
  // Worked out anew at each start: scale 2 with factor 1.5 ends at 3, and a second run goes from 3
  // to 4.5.
  endX_ = startX_ * factorX_;
  endY_ = startY_ * factorY_;
}

void RotateTo::startWithTarget(Target* target) {
  ActionInterval::startWithTarget(target);
  start_ = std::fmod(this->target()->rotation(), 360.0f);
  // fmod keeps the sign, so the difference can be nearly a full turn either way. From 350 to 10 it
  // is -340, which becomes +20: the node turns on to 370 and not back through 180.
  diff_ = std::fmod(to_ - start_, 360.0f);
  if (diff_ > 180) diff_ -= 360;
  if (diff_ < -180) diff_ += 360;
}

void RotateTo::update(float t) { target()->setRotation(start_ + diff_ * t); }

void RotateBy::startWithTarget(Target* target) {
  ActionInterval::startWithTarget(target);
  // Not reduced to one turn, so a delta of 720 really spins twice.
  start_ = this->target()->rotation();
}

void RotateBy::update(float t) { target()->setRotation(start_ + delta_ * t); }

void FadeTo::startWithTarget(Target* target) {
  ActionInterval::startWithTarget(target);
  from_ = this->target()->opacity();
}

void FadeTo::update(float t) { target()->setOpacity(lerpByte(from_, to_, t)); }

void TintTo::startWithTarget(Target* target) {
  ActionInterval::startWithTarget(target);
  from_ = this->target()->color();
}

void TintTo::update(float t) {
  target()->setColor({lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
}

void TintBy::startWithTarget(Target* target) {
  ActionInterval::startWithTarget(target);
  from_ = this->target()->color();
}

void TintBy::update(float t) {
  target()->setColor(
      {lerpByte(from_.r, from_.r + dr_, t), lerpByte(from_.g, from_.g + dg_, t), lerpByte(from_.b, from_.b + db_, t)});
}

void Blink::startWithTarget(Target* target) {
  ActionInterval::startWithTarget(target);
  wasVisible_ = this->target()->isVisible();
}

void Blink::update(float t) {
  // The end needs its own case, as the slice formula could leave the node hidden there. With 0
  // times there is no slice to divide by.
  if (t >= 1 || times_ == 0) {
    target()->setVisible(wasVisible_);
    return;
  }
  const float slice = 1.0f / static_cast<float>(times_);
  // Each slice is hidden first, then visible. With 4 times a slice is 0.25 long: t = 0.1 is
  // hidden, t = 0.2 visible.
  target()->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
  // Stopped during a hidden half, the node would otherwise stay invisible.
  if (target()) target()->setVisible(wasVisible_);
}

}  // namespace engine
