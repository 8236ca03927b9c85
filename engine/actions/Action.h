#pragma once

#include <memory>

#include "engine/runtime/Action.h"
#include "engine/scene/Node.h"

namespace engine {

// An action with a known length.
class FiniteTimeAction : public Action {
 public:
  explicit FiniteTimeAction(double duration) : duration_(duration > 0 ? duration : 0) {}
  double duration() const { return duration_; }
  // Actions run only on nodes (Node::runAction is their way in).
  Node* target() const { return static_cast<Node*>(Action::target()); }

 private:
  double duration_;
};

// An action that maps the fraction t of its duration, 0..1, onto its target.
class ActionInterval : public FiniteTimeAction {
 public:
  using FiniteTimeAction::FiniteTimeAction;

  void startWithTarget(Target* target) override;
  double step(double dt) override;
  bool isDone() const override { return done_; }
  virtual void update(float t) = 0;
  double elapsed() const { return elapsed_; }

 private:
  double elapsed_ = 0;
  bool done_ = false;
};

// An action that happens at once, using none of the step's time.
class ActionInstant : public FiniteTimeAction {
 public:
  ActionInstant() : FiniteTimeAction(0) {}

  void startWithTarget(Target* target) override;
  double step(double dt) override;
  bool isDone() const override { return done_; }
  virtual void execute() = 0;

 private:
  bool done_ = false;
};

}  // namespace engine
