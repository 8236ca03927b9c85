/*
 * Runs actions made of other actions by passing time down to them and handing back what they leave
 * unused. In the composites, step gives dt to advance, which steps the parts; the leftover goes to
 * the next part or round, or out to the caller, so one long frame can cross several boundaries. A
 * part is stopped as soon as it is done, and the stop methods reach only parts still running.
 * RepeatForever shares the round logic with Repeat but never finishes.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>

namespace engine {
namespace {

double totalDuration(const std::vector<std::unique_ptr<FiniteTimeAction>>& actions) {
  double sum = 0;
  for (const auto& a : actions) sum += a->duration();
  return sum;
}

double longestDuration(const std::vector<std::unique_ptr<FiniteTimeAction>>& actions) {
  double longest = 0;
  for (const auto& a : actions) longest = std::max(longest, a->duration());
  return longest;
}

// Runs one more round of `inner` within dt. Returns the unused time; `roundEnded` tells
// whether the round finished. A zero-length round ends the step, so that repeating an
// instant action runs once a frame instead of forever within one.
double runRound(FiniteTimeAction& inner, Target* target, bool& started, double dt, bool& roundEnded) {
  if (!started) {
    inner.startWithTarget(target);
    started = true;
  }
  const double left = inner.step(dt);
  roundEnded = inner.isDone();
  if (!roundEnded) return 0;
  inner.stop();
  started = false;
  return inner.duration() > 0 ? left : 0;
}

}  // namespace

void CompositeAction::startWithTarget(Target* target) {
  ActionInterval::startWithTarget(target);
  consumed_ = 0;
  finished_ = false;
}

double CompositeAction::step(double dt) {
  if (finished_) return dt;
  const double left = advance(dt, finished_);
  consumed_ += dt - left;
  return left;
}

void CompositeAction::update(float t) {
  // With a duration of 2 s and 0.5 s consumed, t = 0.5 seeks to 1 s and so steps 0.5 s; a smaller
  // result than what is consumed steps nothing.
  const double ahead = t * duration() - consumed_;
  if (ahead > 0) step(ahead);
}

Sequence::Sequence(std::vector<std::unique_ptr<FiniteTimeAction>> actions)
    : CompositeAction(totalDuration(actions)), actions_(std::move(actions)) {}

void Sequence::startWithTarget(Target* target) {
  CompositeAction::startWithTarget(target);
  index_ = 0;
  currentStarted_ = false;
}

double Sequence::advance(double dt, bool& finished) {
  while (index_ < actions_.size()) {
    FiniteTimeAction& current = *actions_[index_];
    if (!currentStarted_) {
      current.startWithTarget(target());
      currentStarted_ = true;
    }
    // If a part uses 0.2 s of a 0.5 s step, the next one gets 0.3 s in the same call; an instant
    // action passes all of it on.
    dt = current.step(dt);
    if (!current.isDone()) return 0;
    current.stop();
    currentStarted_ = false;
    ++index_;
  }
  finished = true;
  return dt;
}

void Sequence::stop() {
  if (currentStarted_ && index_ < actions_.size()) actions_[index_]->stop();
  currentStarted_ = false;
}

Spawn::Spawn(std::vector<std::unique_ptr<FiniteTimeAction>> actions)
    : CompositeAction(longestDuration(actions)), actions_(std::move(actions)) {}

void Spawn::startWithTarget(Target* target) {
  CompositeAction::startWithTarget(target);
  for (auto& a : actions_) a->startWithTarget(target);
}

double Spawn::advance(double dt, bool& finished) {
  double left = dt;
  bool allDone = true;
  for (auto& a : actions_) {
    if (a->isDone()) continue;
    // The smallest leftover belongs to the part that ran longest: with 0.3 s and 0.1 s unused, the
    // spawn returns 0.1 s.
    left = std::min(left, a->step(dt));
    if (a->isDone()) {
      a->stop();
    } else {
      allDone = false;
    }
  }
  finished = allDone;
  return allDone ? left : 0;
}

void Spawn::stop() {
  for (auto& a : actions_) {
    if (!a->isDone()) a->stop();
  }
}

Repeat::Repeat(std::unique_ptr<FiniteTimeAction> inner, uint64_t times)
    : CompositeAction(inner->duration() * static_cast<double>(times)), inner_(std::move(inner)), times_(times) {}

void Repeat::startWithTarget(Target* target) {
  CompositeAction::startWithTarget(target);
  completed_ = 0;
  innerStarted_ = false;
}

double Repeat::advance(double dt, bool& finished) {
  // With times_ at 0 the loop is skipped: the inner action never starts and the whole dt is
  // returned.
  while (completed_ < times_) {
    bool roundEnded = false;
    const double left = runRound(*inner_, target(), innerStarted_, dt, roundEnded);
    if (!roundEnded) return 0;
    ++completed_;
    if (completed_ == times_) {
      finished = true;
      return left;
    }
    // Ends the step when the round used it up or had zero length; the next round starts on the
    // next step.
    if (left <= 0) return 0;
    dt = left;
  }
  finished = true;
  return dt;
}

void Repeat::stop() {
  if (innerStarted_) inner_->stop();
  innerStarted_ = false;
}

void RepeatForever::startWithTarget(Target* target) {
  Action::startWithTarget(target);
  innerStarted_ = false;
}

double RepeatForever::step(double dt) {
  // A 1 s step over a 0.4 s action ends two rounds and starts a third with the 0.2 s left.
  for (;;) {
    bool roundEnded = false;
    dt = runRound(*inner_, target(), innerStarted_, dt, roundEnded);
    if (!roundEnded || dt <= 0) return 0;
  }
}

void RepeatForever::stop() {
  if (innerStarted_) inner_->stop();
  innerStarted_ = false;
}

}  // namespace engine
