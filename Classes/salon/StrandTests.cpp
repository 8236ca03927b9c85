/*
 * Measures strands by their transform, scale and picture size, changing nothing.
 */
#include "StrandTests.h"

#include <cmath>

#include "engine/scene/Sprite.h"

using namespace engine;

bool StrandTests::isPresent(const Sprite& strand) const { return strand.scaleX() > 0.05 * S_; }

bool StrandTests::isUnder(const Sprite& strand, Vec2 p) {
  // In the strand's own space its picture is an upright box, whatever the turn.
  const Vec2 local = strand.nodeToParentTransform().inverse().apply(p);
  const Size size = strand.textureRect().size;
  return local.x >= 0 && local.x <= size.width && local.y >= 0 && local.y <= size.height;
}

bool StrandTests::rootUnderProbe(const Sprite& strand, const Node& probe) {
  return probe.boundingBox().contains(strand.position());
}

double StrandTests::cutLength(const Sprite& strand, Vec2 p) {
  const double height = strand.textureRect().size.height;
  if (height <= 0) return 0;
  const Vec2 root = strand.position();
  // Root (0, 0), `p` (30, 41), height 100: 50.8 is cut to 50, giving 0.5.
  return std::trunc(std::hypot(p.x - root.x, p.y - root.y)) / height;
}
