#pragma once

// Actions made of other actions: one after another, together, repeated.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Actions of an interval that drive their parts by time rather than by fraction.
// update(t) seeks forward to t of the duration; easing such an action backwards is ignored.
class CompositeAction : public ActionInterval {
 public:
  using ActionInterval::ActionInterval;
  void startWithTarget(Target* target) override;
  double step(double dt) override;
  bool isDone() const override { return finished_; }
  void update(float t) override;

 protected:
  // Advances the parts by dt; returns the unused time and sets finished.
  virtual double advance(double dt, bool& finished) = 0;

 private:
  double consumed_ = 0;
  bool finished_ = false;
};

class Sequence : public CompositeAction {
 public:
  explicit Sequence(std::vector<std::unique_ptr<FiniteTimeAction>> actions);
  template <class... A>
  static std::unique_ptr<Sequence> create(std::unique_ptr<A>... actions) {
    std::vector<std::unique_ptr<FiniteTimeAction>> list;
    (list.push_back(std::move(actions)), ...);
    return std::make_unique<Sequence>(std::move(list));
  }
  void startWithTarget(Target* target) override;
  void stop() override;

 protected:
  double advance(double dt, bool& finished) override;

 private:
  std::vector<std::unique_ptr<FiniteTimeAction>> actions_;
  size_t index_ = 0;
  bool currentStarted_ = false;
};

// Runs its actions together; it ends with the longest.
class Spawn : public CompositeAction {
 public:
  explicit Spawn(std::vector<std::unique_ptr<FiniteTimeAction>> actions);
  template <class... A>
  static std::unique_ptr<Spawn> create(std::unique_ptr<A>... actions) {
    std::vector<std::unique_ptr<FiniteTimeAction>> list;
    (list.push_back(std::move(actions)), ...);
    return std::make_unique<Spawn>(std::move(list));
  }
  void startWithTarget(Target* target) override;
  void stop() override;

 protected:
  double advance(double dt, bool& finished) override;

 private:
  std::vector<std::unique_ptr<FiniteTimeAction>> actions_;
};

// Runs an action `times` times; counts of 2^31 and more neither overflow nor end early.
class Repeat : public CompositeAction {
 public:
  Repeat(std::unique_ptr<FiniteTimeAction> inner, uint64_t times);
  static std::unique_ptr<Repeat> create(std::unique_ptr<FiniteTimeAction> inner, uint64_t times) {
    return std::make_unique<Repeat>(std::move(inner), times);
  }
  void startWithTarget(Target* target) override;
  void stop() override;
  uint64_t completed() const { return completed_; }

 protected:
  double advance(double dt, bool& finished) override;

 private:
  std::unique_ptr<FiniteTimeAction> inner_;
  uint64_t times_;
  uint64_t completed_ = 0;
  bool innerStarted_ = false;
};

class RepeatForever : public Action {
 public:
  explicit RepeatForever(std::unique_ptr<FiniteTimeAction> inner) : inner_(std::move(inner)) {}
  static std::unique_ptr<RepeatForever> create(std::unique_ptr<FiniteTimeAction> inner) {
    return std::make_unique<RepeatForever>(std::move(inner));
  }
  void startWithTarget(Target* target) override;
  double step(double dt) override;
  bool isDone() const override { return false; }
  void stop() override;

 private:
  std::unique_ptr<FiniteTimeAction> inner_;
  bool innerStarted_ = false;
};

}  // namespace engine
