/*
 * Counts time for timers that the registry keeps per target. update() hands dt to fire() for the
 * timers of live, unpaused targets; fire() settles a due timer's state first and calls it last.
 * One update fires a timer at most once, however large dt is.
 */
#include "engine/runtime/Scheduler.h"

namespace engine {
namespace {

constexpr double kTimeEpsilon = 1e-9;

}  // namespace

void Scheduler::schedule(Target* target, const std::string& key, Callback callback, double interval, unsigned repeat,
                         double delay, bool paused) {
  unschedule(target, key);
  auto timer = std::make_shared<Timer>();
  timer->key = key;
  timer->callback = std::move(callback);
  timer->interval = interval > 0 ? interval : 0;
  timer->delay = delay > 0 ? delay : 0;
  timer->waitingForDelay = delay > 0;
  timer->forever = repeat == kRepeatForever;
  // Widened before adding, so the largest repeat cannot wrap to 0; repeat 0 gives one firing.
  timer->firingsLeft = static_cast<uint64_t>(repeat) + 1;
  registry_.obtain(target, paused).entries.push_back(std::move(timer));
}

void Scheduler::unschedule(Target* target, const std::string& key) {
  registry_.removeIf(target, [&](const Timer& t) { return t.key == key; });
}

void Scheduler::unscheduleAllForTarget(Target* target) {
  registry_.removeIf(target, [](const Timer&) { return true; });
}

bool Scheduler::isScheduled(const Target* target, const std::string& key) const {
  const auto* t = registry_.find(target);
  if (!t) return false;
  for (const auto& timer : t->entries) {
    if (!timer->removed && timer->key == key) return true;
  }
  return false;
}

void Scheduler::update(double dt) {
  registry_.forEachActive([&](auto& target, const std::shared_ptr<Timer>& timer) { fire(target, timer, dt); });
}

void Scheduler::fire(TargetRegistry<Timer>::Record& target, const std::shared_ptr<Timer>& timer, double dt) {
  Timer& t = *timer;
  t.elapsed += dt;
  const double due = t.waitingForDelay ? t.delay : t.interval;
  if (t.elapsed < due - kTimeEpsilon) return;
  const double firedAfter = t.elapsed;
  // The excess carries over: interval 0.5 and dt 0.6 fire with 0.6 and leave 0.1 towards the next.
  t.elapsed = due > 0 ? std::max(0.0, t.elapsed - due) : 0;
  t.waitingForDelay = false;
  // Removed before the call, so the callback already sees the key as unscheduled and may schedule
  // it again.
  if (!t.forever && --t.firingsLeft == 0) registry_.removeIf(target.target, [&](const Timer& x) { return &x == &t; });
  t.callback(static_cast<float>(firedAfter));
}

}  // namespace engine
