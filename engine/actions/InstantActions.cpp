/*
 * Carries out the instant actions, each of which makes one change to its node or one call and is
 * then done.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

void Show::execute() { target()->setVisible(true); }
void Hide::execute() { target()->setVisible(false); }
void Place::execute() { target()->setPosition(to_); }
void RemoveSelf::execute() { target()->removeFromParent(true); }

void CallFunc::execute() {
  // Calling an empty std::function throws, so an action without a function does nothing.
  if (fn_) fn_();
}

void CallFuncN::execute() {
  if (fn_) fn_(target());
}

}  // namespace engine
