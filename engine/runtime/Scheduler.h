#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "engine/runtime/TargetRegistry.h"

namespace engine {

inline constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

// Every-frame, interval and one-shot timers per node. One pending timer per key and node:
// scheduling a pending key again replaces it, delay included.
class Scheduler {
 public:
  using Callback = std::function<void(float)>;

  // interval 0 = every frame; repeat = extra firings after the first (kRepeatForever = no end).
  void schedule(Target* target, const std::string& key, Callback callback, double interval, unsigned repeat,
                double delay, bool paused);
  void unschedule(Target* target, const std::string& key);
  void unscheduleAllForTarget(Target* target);
  bool isScheduled(const Target* target, const std::string& key) const;
  // byUser: a pause asked for by the game, as opposed to the node leaving the running scene.
  void pauseTarget(Target* target, bool byUser = false) { registry_.setPaused(target, true, byUser); }
  void resumeTarget(Target* target, bool byUser = false) { registry_.setPaused(target, false, byUser); }
  void update(double dt);

 private:
  struct Timer {
    std::string key;
    Callback callback;
    double interval = 0;
    double delay = 0;
    double elapsed = 0;
    bool waitingForDelay = false;
    bool forever = false;
    uint64_t firingsLeft = 1;
    bool removed = false;
    void onRemoved() {}
  };

  void fire(TargetRegistry<Timer>::Record& target, const std::shared_ptr<Timer>& timer, double dt);

  TargetRegistry<Timer> registry_;
};

}  // namespace engine
