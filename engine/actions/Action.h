#pragma once

#include <memory>

namespace engine {

class Node;

// Something a node does over time. step() hands back the part of dt the action did
// not need, so that whatever follows starts exactly where it ended.
class Action {
 public:
  static constexpr int kNoTag = -1;

  Action() = default;
  virtual ~Action() = default;
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;

  // Binds the action to its node and resets it to its beginning.
  virtual void startWithTarget(Node* target) { target_ = target; }
  virtual double step(double dt) = 0;
  virtual bool isDone() const = 0;
  // Called once when the action ends or is removed.
  virtual void stop() {}

  Node* target() const { return target_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 private:
  Node* target_ = nullptr;
  int tag_ = kNoTag;
};

// An action with a known length.
class FiniteTimeAction : public Action {
 public:
  explicit FiniteTimeAction(double duration) : duration_(duration > 0 ? duration : 0) {}
  double duration() const { return duration_; }

 private:
  double duration_;
};

// An action that maps the fraction t of its duration, 0..1, onto its target.
class ActionInterval : public FiniteTimeAction {
 public:
  using FiniteTimeAction::FiniteTimeAction;

  void startWithTarget(Node* target) override;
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

  void startWithTarget(Node* target) override;
  double step(double dt) override;
  bool isDone() const override { return done_; }
  virtual void execute() = 0;

 private:
  bool done_ = false;
};

}  // namespace engine
