#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Node;

// Hit areas for small fingers: every touchable piece of a hit group (a scene, a popup) gets a
// hit box of at least `minimumSide` points a side, grown about its picture's centre (the
// picture keeps its size), as far as its neighbours and the reach of a finger (the safe area)
// leave room. No two hit boxes of a group overlap: where two would, the line
// between them runs halfway between their centres (the nearer centre wins), kept off either
// picture where the pictures leave a gap, through the middle of their overlap where not.
class HitAreas {
 public:
  // Every touchable under `root` that takes part, by hit group: its hit box set (as outsets
  // of its bounding box in its parent's space).
  static void Settle(Node& root, float minimumSide, const Rect& screen, const Rect& reach);
  // Whether a node (shown, its parents too) takes part: a touch target that takes touches now
  // (a closed panel's buttons do not), drawn at some size, on `screen` (world points) rather
  // than parked off it.
  static bool TakesPart(const Node& node, const Rect& screen);

  // The rule on plain rectangles (world points): the hit boxes, one a picture, in order.
  static std::vector<Rect> Lay(const std::vector<Rect>& pictures, float minimumSide, const Rect& reach);
};

}  // namespace engine
