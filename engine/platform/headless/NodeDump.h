#pragma once

#include <string>

namespace engine {

class Node;

// A node tree as JSON: class, tag, z, texture, text, pos, scale, rotation, opacity,
// visible, box (world bounding box), running_actions and children.
std::string dumpNodeTree(const Node& root);

}  // namespace engine
