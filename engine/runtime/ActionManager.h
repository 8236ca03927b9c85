/*
 * Owns the actions running on targets and passes pausing, removal and lookup on to one registry,
 * whose entries pair an action with its state.
 */
#pragma once

#include <memory>

#include "engine/runtime/Action.h"
#include "engine/runtime/TargetRegistry.h"

namespace engine {

// Steps every node's actions once a frame; frozen for nodes out of the running scene or paused.
class ActionManager {
 public:
  // Takes ownership; the returned pointer is valid only while the action is kept, and is null if
  // either the action or the target was null.
  Action* addAction(std::unique_ptr<Action> action, Target* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Target* target);
  void removeAllActionsFromTarget(Target* target);
  Action* getActionByTag(int tag, const Target* target) const;
  size_t numberOfRunningActions(const Target* target) const;
  void pauseTarget(Target* target, bool byUser = false) { registry_.setPaused(target, true, byUser); }
  void resumeTarget(Target* target, bool byUser = false) { registry_.setPaused(target, false, byUser); }
  void update(double dt);

 private:
  struct Running {
    std::unique_ptr<Action> action;
    bool removed = false;
    bool started = false;
    // Stops an action cut short; one that ended by itself has started cleared already.
    void onRemoved() {
      if (started) action->stop();
    }
  };

  TargetRegistry<Running> registry_;
};

}  // namespace engine
