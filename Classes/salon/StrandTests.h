#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The questions every salon tool asks of a strand. Points and boxes are in the space of the
// strand's parent (the character layer), which the tools treat as the salon layer's: the two
// differ only by the breathing of at most 0.8 %.
class StrandTests {
 public:
  // `S` is the uniform design scale.
  explicit StrandTests(double S) : S_(S) {}

  // A full strand, not a trimmed stub.
  bool isPresent(const engine::Sprite& strand) const;
  // `p` lies on the strand's drawn picture, whatever its turn and scales.
  static bool isUnder(const engine::Sprite& strand, engine::Vec2 p);
  // The probe's box holds the strand's root (edges included).
  static bool rootUnderProbe(const engine::Sprite& strand, const engine::Node& probe);
  // The y scale (before the design factor) that would make the strand end at `p`: the root's
  // distance to `p` in whole units over the picture's height.
  static double cutLength(const engine::Sprite& strand, engine::Vec2 p);

 private:
  double S_;
};
