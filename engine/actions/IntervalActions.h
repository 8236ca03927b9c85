/*
 * Declares actions that change one property of a node over a duration: position, scale, rotation,
 * opacity, colour or visibility. The "To" kinds aim at an absolute value and the "By" kinds at a
 * change from the state found at the start. In either case startWithTarget() captures that state
 * and update() places the node for a given progress. MoveTo, JumpTo and ScaleBy reuse their base
 * class's update by filling in its difference or end value at the start. The create() functions
 * return a unique_ptr that the caller owns.
 */
#pragma once

// The small interval actions, one family in one file pair.

#include <memory>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

// Moves and jumps stack: each one adds its own change to whatever else moves the node at
// the same time (a hop while sliding in, a bob while being pressed).
class MoveBy : public ActionInterval {
 public:
  MoveBy(double d, Vec2 delta) : ActionInterval(d), delta_(delta) {}
  static std::unique_ptr<MoveBy> create(double d, Vec2 delta) { return std::make_unique<MoveBy>(d, delta); }
  void startWithTarget(Target* target) override;
  void update(float t) override;

 protected:
  // Where the move counts from; shifted during the run by whatever else moves the node.
  Vec2 start_;
  // Where this action last put the node. Comparing it with the node's position shows what others
  // did in between.
  Vec2 previous_;
  Vec2 delta_;
};

// A MoveBy whose delta is known only at the start, as the way from the node's position to the
// given point.
class MoveTo : public MoveBy {
 public:
  MoveTo(double d, Vec2 to) : MoveBy(d, {}), to_(to) {}
  static std::unique_ptr<MoveTo> create(double d, Vec2 to) { return std::make_unique<MoveTo>(d, to); }
  void startWithTarget(Target* target) override;
  // Lands exactly on the target (not a rounding error away) unless something else moved the node.
  void update(float t) override;

 private:
  Vec2 to_;
  // The start position as first read. As long as start_ still equals it, nothing else has moved
  // the node, and the last update may set the exact end point.
  Vec2 origin_;
};

// Hops along a straight line: `jumps` parabolas of `height` over the move.
class JumpBy : public ActionInterval {
 public:
  JumpBy(double d, Vec2 delta, float height, unsigned jumps)
      : ActionInterval(d), delta_(delta), height_(height), jumps_(jumps) {}
  static std::unique_ptr<JumpBy> create(double d, Vec2 delta, float height, unsigned jumps) {
    return std::make_unique<JumpBy>(d, delta, height, jumps);
  }
  void startWithTarget(Target* target) override;
  void update(float t) override;

 protected:
  Vec2 start_;
  Vec2 previous_;
  Vec2 delta_;
  // Height at the top of each hop, added to y on top of the straight move.
  float height_;
  unsigned jumps_;
};

// A JumpBy whose delta is measured at the start. It keeps the base update, so movement from
// elsewhere still adds to the end point.
class JumpTo : public JumpBy {
 public:
  JumpTo(double d, Vec2 to, float height, unsigned jumps) : JumpBy(d, {}, height, jumps), to_(to) {}
  static std::unique_ptr<JumpTo> create(double d, Vec2 to, float height, unsigned jumps) {
    return std::make_unique<JumpTo>(d, to, height, jumps);
  }
  void startWithTarget(Target* target) override;

 private:
  Vec2 to_;
};

class ScaleTo : public ActionInterval {
 public:
  ScaleTo(double d, float sx, float sy) : ActionInterval(d), endX_(sx), endY_(sy) {}
  static std::unique_ptr<ScaleTo> create(double d, float s) { return std::make_unique<ScaleTo>(d, s, s); }
  static std::unique_ptr<ScaleTo> create(double d, float sx, float sy) { return std::make_unique<ScaleTo>(d, sx, sy); }
  void startWithTarget(Target* target) override;
  void update(float t) override;

 protected:
  float startX_ = 1, startY_ = 1;
  // Fixed by the constructor for ScaleTo; ScaleBy overwrites both at each start.
  float endX_, endY_;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
 public:
  // The factors also go to the base as end values, but only to fill them: startWithTarget()
  // replaces them before an update uses them.
  ScaleBy(double d, float sx, float sy) : ScaleTo(d, sx, sy), factorX_(sx), factorY_(sy) {}
  static std::unique_ptr<ScaleBy> create(double d, float s) { return std::make_unique<ScaleBy>(d, s, s); }
  static std::unique_ptr<ScaleBy> create(double d, float sx, float sy) { return std::make_unique<ScaleBy>(d, sx, sy); }
  void startWithTarget(Target* target) override;

 private:
  // Kept apart from endX_ and endY_ so that a repeated start multiplies by the same factors again.
  float factorX_, factorY_;
};

// Turns the short way round to an absolute angle.
class RotateTo : public ActionInterval {
 public:
  RotateTo(double d, float degrees) : ActionInterval(d), to_(degrees) {}
  static std::unique_ptr<RotateTo> create(double d, float degrees) { return std::make_unique<RotateTo>(d, degrees); }
  void startWithTarget(Target* target) override;
  void update(float t) override;

 private:
  float to_;
  // The node's angle at the start, reduced to less than one full turn.
  float start_ = 0;
  // Signed way to go, from -180 to 180 degrees.
  float diff_ = 0;
};

// Turns by a signed amount, which may be more than a full turn.
class RotateBy : public ActionInterval {
 public:
  RotateBy(double d, float degrees) : ActionInterval(d), delta_(degrees) {}
  static std::unique_ptr<RotateBy> create(double d, float degrees) { return std::make_unique<RotateBy>(d, degrees); }
  void startWithTarget(Target* target) override;
  void update(float t) override;

 private:
  float delta_;
  float start_ = 0;
};

// Moves the opacity in a straight line from its value at the start to to_, where 0 is transparent
// and 255 opaque.
class FadeTo : public ActionInterval {
 public:
  FadeTo(double d, uint8_t to) : ActionInterval(d), to_(to) {}
  static std::unique_ptr<FadeTo> create(double d, uint8_t to) { return std::make_unique<FadeTo>(d, to); }
  void startWithTarget(Target* target) override;
  void update(float t) override;

 private:
  uint8_t to_;
  uint8_t from_ = 255;
};

// Only a factory for a FadeTo to 255. It begins at the node's current opacity, so a node that is
// already opaque shows no change.
struct FadeIn {
  static std::unique_ptr<FadeTo> create(double d) { return FadeTo::create(d, 255); }
};

// Fades to 0 but leaves the node's visible flag and its place in the scene as they are.
struct FadeOut {
  static std::unique_ptr<FadeTo> create(double d) { return FadeTo::create(d, 0); }
};

// Blends red, green and blue separately, from the node's colour at the start.
class TintTo : public ActionInterval {
 public:
  TintTo(double d, Color3B to) : ActionInterval(d), to_(to) {}
  static std::unique_ptr<TintTo> create(double d, uint8_t r, uint8_t g, uint8_t b) {
    return std::make_unique<TintTo>(d, Color3B{r, g, b});
  }
  void startWithTarget(Target* target) override;
  void update(float t) override;

 private:
  Color3B to_;
  Color3B from_;
};

class TintBy : public ActionInterval {
 public:
  TintBy(double d, int dr, int dg, int db) : ActionInterval(d), dr_(dr), dg_(dg), db_(db) {}
  static std::unique_ptr<TintBy> create(double d, int dr, int dg, int db) {
    return std::make_unique<TintBy>(d, dr, dg, db);
  }
  void startWithTarget(Target* target) override;
  void update(float t) override;

 private:
  // Signed changes per channel, held as ints since they may be negative. A channel that would
  // leave 0 to 255 stops at the limit.
  int dr_, dg_, db_;
  Color3B from_;
};

// Switches visibility `times` times over the duration and restores it at the end.
class Blink : public ActionInterval {
 public:
  Blink(double d, unsigned times) : ActionInterval(d), times_(times) {}
  static std::unique_ptr<Blink> create(double d, unsigned times) { return std::make_unique<Blink>(d, times); }
  void startWithTarget(Target* target) override;
  void update(float t) override;
  void stop() override;

 private:
  unsigned times_;
  // Visibility at the start, put back at the end and on stop(). A node that was hidden before is
  // therefore hidden again.
  bool wasVisible_ = true;
};

// Lets time pass without touching the node, as a pause between other actions.
class DelayTime : public ActionInterval {
 public:
  using ActionInterval::ActionInterval;
  static std::unique_ptr<DelayTime> create(double d) { return std::make_unique<DelayTime>(d); }
  void update(float) override {}
};

}  // namespace engine
