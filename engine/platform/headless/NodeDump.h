#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

class Node;

// A node tree as JSON: class, tag, z, texture, text, pos, scale, rotation, opacity,
// visible, box (world bounding box), hit (the hit box in world points of a touch target that
// takes part on `screen`, see HitAreas), hit_group, running_actions and children; the root's
// object holds `rootFields` (JSON members) before its children.
std::string dumpNodeTree(const Node& root, const std::string& rootFields = "", const Rect& screen = {});

}  // namespace engine
