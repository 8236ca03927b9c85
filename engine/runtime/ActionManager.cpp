/*
 * Keeps running actions in a registry under their targets and steps them from update(). Adding
 * starts an action at once, and an action leaves either by a remove call or by finishing during
 * update(). The started flag decides whether removal still has to stop it.
 */
#include "engine/runtime/ActionManager.h"

namespace engine {

Action* ActionManager::addAction(std::unique_ptr<Action> action, Target* target, bool paused) {
  if (!action || !target) return nullptr;
  Action* raw = action.get();
  auto running = std::make_shared<Running>();
  running->action = std::move(action);
  // Started at once so that a node asked about its state sees where the action begins.
  running->action->startWithTarget(target);
  running->started = true;
  registry_.obtain(target, paused).entries.push_back(std::move(running));
  return raw;
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  registry_.removeEverywhereIf([&](const Running& r) { return r.action.get() == action; });
}

// Removes a single action even when several share the tag: after the first match the predicate
// refuses the rest.
void ActionManager::removeActionByTag(int tag, Target* target) {
  bool first = true;
  registry_.removeIf(target, [&](const Running& r) {
    if (!first || r.action->tag() != tag) return false;
    first = false;
    return true;
  });
}

void ActionManager::removeAllActionsFromTarget(Target* target) {
  registry_.removeIf(target, [](const Running&) { return true; });
}

Action* ActionManager::getActionByTag(int tag, const Target* target) const {
  if (const auto* t = registry_.find(target)) {
    for (const auto& r : t->entries) {
      // Entries marked removed can still be in the list, so lookups and counts skip them.
      if (!r->removed && r->action->tag() == tag) return r->action.get();
    }
  }
  return nullptr;
}

size_t ActionManager::numberOfRunningActions(const Target* target) const {
  size_t count = 0;
  if (const auto* t = registry_.find(target)) {
    for (const auto& r : t->entries) count += r->removed ? 0 : 1;
  }
  return count;
}

void ActionManager::update(double dt) {
  registry_.forEachActive([&](auto& target, const std::shared_ptr<Running>& running) {
    Action& action = *running->action;
    // The unused time that step() returns is dropped, as nothing follows an action at this level.
    action.step(dt);
    if (!action.isDone() || running->removed) return;
    // Cleared before stop(), so that onRemoved() does not stop the action a second time.
    running->started = false;
    action.stop();
    registry_.removeIf(target.target, [&](const Running& r) { return &r == running.get(); });
  });
}

}  // namespace engine
