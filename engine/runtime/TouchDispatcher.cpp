/*
 * Follows the finger that drives the game and delivers its phases to delegates. dispatch() first
 * updates the tracked touch through track(), then offers it to the targeted delegates and passes
 * what they did not swallow to the standard ones. Whoever takes part in the beginning is recorded
 * as a holder, and later phases are checked against that record. Delegates may be added or removed
 * from inside a callback, because a dispatch walks a copy of the handler list and checks each
 * handler's removed flag.
 */
#include "engine/runtime/TouchDispatcher.h"

#include <algorithm>

#include "engine/runtime/Target.h"

namespace engine {

void TouchDispatcher::add(std::shared_ptr<Handler> handler) {
  // Adding a delegate again replaces its old handler, so it is never called twice for one event.
  removeDelegate(handler->delegate);
  // Among equal priorities the newest comes first: what was added last (a popup over a
  // screen) lies on top and must be asked first.
  const int p = handler->priority;
  // Finds the first handler whose priority is not lower: with -1, 0, 0 in the list, a new 0 goes
  // in at index 1, ahead of both older ones.
  const auto at = std::lower_bound(handlers_.begin(), handlers_.end(), p,
                                   [](const std::shared_ptr<Handler>& h, int value) { return h->priority < value; });
  handlers_.insert(at, std::move(handler));
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, Target* owner, int priority, bool swallows) {
  auto h = std::make_shared<Handler>();
  h->delegate = delegate;
  h->owner = owner->weak_from_this();
  h->priority = priority;
  h->swallows = swallows;
  h->targeted = true;
  add(std::move(h));
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, Target* owner, int priority) {
  auto h = std::make_shared<Handler>();
  h->delegate = delegate;
  h->owner = owner->weak_from_this();
  h->priority = priority;
  add(std::move(h));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
  // A dispatch in progress has its own copy of the list, so the flag must be set on the shared
  // handler before it is erased here.
  for (auto& h : handlers_) {
    if (h->delegate == delegate) h->removed = true;
  }
  std::erase_if(handlers_, [&](const std::shared_ptr<Handler>& h) { return h->delegate == delegate; });
}

std::vector<Touch*> TouchDispatcher::track(TouchPhase phase, const std::vector<std::pair<int, Vec2>>& points) {
  std::vector<Touch*> out;
  for (const auto& [id, p] : points) {
    if (phase == TouchPhase::Began) {
      // A second finger while one is down, or a finger landing again without having lifted.
      if (!touches_.empty() && !touches_.count(id)) continue;
      // A finger landing again starts with no holders, so delegates of its earlier touch get
      // nothing more unless they take the new one.
      touches_[id] = Tracked{Touch{id, p, p, p}, {}};
    } else {
      const auto it = touches_.find(id);
      if (it == touches_.end()) continue;  // its beginning was never seen
      it->second.touch.previousLocation = it->second.touch.location;
      it->second.touch.location = p;
    }
    // Map elements keep their address when others are inserted, so these pointers hold until the
    // touch is erased.
    out.push_back(&touches_[id].touch);
  }
  return out;
}

bool TouchDispatcher::holds(const Handler& h, int touchId) const {
  const auto it = touches_.find(touchId);
  if (it == touches_.end()) return false;
  for (const Holder& holder : it->second.holders) {
    // Neither owner ordering before the other means both share one control block. This tells a new
    // owner from a dead one even if it was given the same address.
    const bool sameOwner = !holder.owner.owner_before(h.owner) && !h.owner.owner_before(holder.owner);
    if (holder.delegate == h.delegate && sameOwner && !holder.owner.expired()) return true;
  }
  return false;
}

void TouchDispatcher::hold(const Handler& h, int touchId) {
  const auto it = touches_.find(touchId);
  if (it != touches_.end()) it->second.holders.push_back({h.delegate, h.owner});
}

void TouchDispatcher::dispatch(TouchPhase phase, const std::vector<std::pair<int, Vec2>>& points) {
  // Runs even while delivery is disabled, so that positions stay current and a finger lifted
  // meanwhile does not block the next.
  std::vector<Touch*> remaining = track(phase, points);
  if (enabled_ && !remaining.empty()) {
    const auto snapshot = handlers_;
    for (const auto& h : snapshot) {
      if (h->targeted && !h->removed && !remaining.empty()) {
        const std::shared_ptr<Target> alive = h->owner.lock();
        if (alive) deliverTargeted(*h, phase, remaining);
      }
    }
    for (const auto& h : snapshot) {
      if (!h->targeted && !h->removed && !remaining.empty()) {
        const std::shared_ptr<Target> alive = h->owner.lock();
        if (alive) deliverStandard(*h, phase, remaining);
      }
    }
  }
  // Forgotten only after delivery, since the callbacks use pointers into the map and holds() needs
  // the record.
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
    for (const auto& [id, p] : points) touches_.erase(id);
  }
}

void TouchDispatcher::beginGesture() {
  std::vector<std::pair<int, Vec2>> lost;
  // Copied out first, because dispatch() erases from the map.
  for (const auto& [id, tracked] : touches_) lost.emplace_back(id, tracked.touch.location);
  if (!lost.empty()) dispatch(TouchPhase::Cancelled, lost);
  touches_.clear();
}

void TouchDispatcher::deliverTargeted(Handler& h, TouchPhase phase, std::vector<Touch*>& remaining) {
  // Walks a copy, since swallowing a touch erases it from remaining.
  for (Touch* touch : std::vector<Touch*>(remaining)) {
    // A callback may have removed this very delegate, which must then get no further touches.
    if (h.removed) return;
    bool mine = false;
    if (phase == TouchPhase::Began) {
      mine = h.delegate->touchBegan(touch);
      if (mine) hold(h, touch->id);
    } else if (holds(h, touch->id)) {
      mine = true;
      if (phase == TouchPhase::Moved) h.delegate->touchMoved(touch);
      if (phase == TouchPhase::Ended) h.delegate->touchEnded(touch);
      if (phase == TouchPhase::Cancelled) h.delegate->touchCancelled(touch);
    }
    if (mine && h.swallows) std::erase(remaining, touch);
  }
}

void TouchDispatcher::deliverStandard(Handler& h, TouchPhase phase, const std::vector<Touch*>& touches) {
  std::vector<Touch*> mine;
  for (Touch* touch : touches) {
    if (phase == TouchPhase::Began) {
      // Standard delegates do not claim: being offered the beginning is enough to receive the rest
      // of the touch.
      hold(h, touch->id);
      mine.push_back(touch);
    } else if (holds(h, touch->id)) {
      mine.push_back(touch);
    }
  }
  if (mine.empty()) return;
  switch (phase) {
    case TouchPhase::Began: h.delegate->touchesBegan(mine); break;
    case TouchPhase::Moved: h.delegate->touchesMoved(mine); break;
    case TouchPhase::Ended: h.delegate->touchesEnded(mine); break;
    case TouchPhase::Cancelled: h.delegate->touchesCancelled(mine); break;
  }
}

}  // namespace engine
