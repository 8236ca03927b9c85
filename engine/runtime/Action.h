#pragma once

namespace engine {

class Target;

// Something a target does over time. step() hands back the part of dt the action did
// not need, so that whatever follows starts exactly where it ended.
class Action {
 public:
  static constexpr int kNoTag = -1;

  Action() = default;
  virtual ~Action() = default;
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;

  // Binds the action to its node and resets it to its beginning.
  virtual void startWithTarget(Target* target) { target_ = target; }
  virtual double step(double dt) = 0;
  virtual bool isDone() const = 0;
  // Called once when the action ends or is removed.
  virtual void stop() {}

  Target* target() const { return target_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 private:
  Target* target_ = nullptr;
  int tag_ = kNoTag;
};

}  // namespace engine
