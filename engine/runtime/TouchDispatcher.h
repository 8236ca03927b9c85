#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/runtime/TouchDelegate.h"

namespace engine {

class Target;

// Targeted delegates first, by priority (lower first; of equal ones the newest first); a
// swallowing delegate that claimed a touch keeps it from everyone after it. Then the
// all-at-once delegates get what is left. Delegates added during a dispatch take part
// from the next one; removed ones get nothing more.
// One finger drives the game at a time: the first finger down owns the interaction until it
// lifts, and fingers that land meanwhile reach no one, from their beginning to their end.
class TouchDispatcher {
 public:
  void addTargetedDelegate(TouchDelegate* delegate, Target* owner, int priority, bool swallows);
  void addStandardDelegate(TouchDelegate* delegate, Target* owner, int priority = 0);
  void removeDelegate(TouchDelegate* delegate);
  // While disabled, touches are tracked but delivered to no one.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // points: (touch id, design-space location).
  void dispatch(TouchPhase phase, const std::vector<std::pair<int, Vec2>>& points);

 private:
  struct Handler {
    TouchDelegate* delegate = nullptr;
    std::weak_ptr<Target> owner;
    int priority = 0;
    bool swallows = false;
    bool targeted = false;
    bool removed = false;
    std::set<int> claimed;
  };

  void add(std::shared_ptr<Handler> handler);
  std::vector<Touch*> track(TouchPhase phase, const std::vector<std::pair<int, Vec2>>& points);
  static void deliverTargeted(Handler& h, TouchPhase phase, std::vector<Touch*>& remaining);
  static void deliverStandard(Handler& h, TouchPhase phase, const std::vector<Touch*>& touches);

  std::vector<std::shared_ptr<Handler>> handlers_;  // sorted by priority, stable
  std::map<int, Touch> touches_;                    // the driving finger, while it is down
  bool enabled_ = true;
};

}  // namespace engine
