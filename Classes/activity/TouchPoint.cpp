/*
 * Turns an event's first touch into node coordinates; further touches in the list are ignored.
 */
#include "TouchPoint.h"

#include "engine/runtime/Touch.h"
#include "engine/scene/Node.h"

engine::Vec2 TouchPoint(const engine::Node& node, const std::vector<engine::Touch*>& touches, engine::Vec2 otherwise) {
  if (touches.empty() || !touches.front()) return otherwise;
  return node.convertToNodeSpace(touches.front()->location);
}
