#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
struct Touch;
}  // namespace engine

// Where the first touch of an event falls in `node`'s space; `otherwise` when the event
// carries none.
engine::Vec2 TouchPoint(const engine::Node& node, const std::vector<engine::Touch*>& touches, engine::Vec2 otherwise);
