#pragma once

#include <map>
#include <memory>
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
// A touch belongs to the delegates that saw it begin: its moves and its end reach only them
// (a layer of the next scene never gets the lift of a finger that went down in the last).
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
  // The platform says the next finger down starts a new gesture (no finger is on the
  // screen before it): every touch still believed down lost its lift, and is cancelled.
  void beginGesture();
  size_t touchesDown() const { return touches_.size(); }

 private:
  struct Handler {
    TouchDelegate* delegate = nullptr;
    std::weak_ptr<Target> owner;
    int priority = 0;
    bool swallows = false;
    bool targeted = false;
    bool removed = false;
  };
  // A delegate that saw a touch begin (and, if targeted, claimed it); kept by delegate and
  // owner, so that a layer switched off and on again mid-touch still gets its end.
  struct Holder {
    TouchDelegate* delegate = nullptr;
    std::weak_ptr<Target> owner;
  };
  struct Tracked {
    Touch touch;
    std::vector<Holder> holders;
  };

  void add(std::shared_ptr<Handler> handler);
  std::vector<Touch*> track(TouchPhase phase, const std::vector<std::pair<int, Vec2>>& points);
  bool holds(const Handler& h, int touchId) const;
  void hold(const Handler& h, int touchId);
  void deliverTargeted(Handler& h, TouchPhase phase, std::vector<Touch*>& remaining);
  void deliverStandard(Handler& h, TouchPhase phase, const std::vector<Touch*>& touches);

  std::vector<std::shared_ptr<Handler>> handlers_;  // sorted by priority, stable
  std::map<int, Tracked> touches_;                  // the driving finger, while it is down
  bool enabled_ = true;
};

}  // namespace engine
