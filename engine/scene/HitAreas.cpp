#include "engine/scene/HitAreas.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/scene/Node.h"

namespace engine {
namespace {

struct Box {
  float x0, y0, x1, y1;
  float centre(int axis) const { return axis == 0 ? (x0 + x1) / 2 : (y0 + y1) / 2; }
  float lo(int axis) const { return axis == 0 ? x0 : y0; }
  float hi(int axis) const { return axis == 0 ? x1 : y1; }
  float& lo(int axis) { return axis == 0 ? x0 : y0; }
  float& hi(int axis) { return axis == 0 ? x1 : y1; }
};

Box boxOf(const Rect& r) { return {r.minX(), r.minY(), r.maxX(), r.maxY()}; }
Rect rectOf(const Box& b) { return {b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0}; }

// The picture grown about its centre to `side` along each axis it is shorter on, no further
// than `bounds` (the screen a finger can reach) where it reaches past them.
Box grown(const Box& picture, float side, const Box& bounds) {
  Box b = picture;
  for (int axis = 0; axis < 2; ++axis) {
    const float length = picture.hi(axis) - picture.lo(axis);
    if (length >= side) continue;
    const float c = picture.centre(axis);
    b.lo(axis) = std::max(c - side / 2, std::min(bounds.lo(axis), picture.lo(axis)));
    b.hi(axis) = std::min(c + side / 2, std::max(bounds.hi(axis), picture.hi(axis)));
  }
  return b;
}

float overlapOn(const Box& a, const Box& b, int axis) {
  return std::min(a.hi(axis), b.hi(axis)) - std::max(a.lo(axis), b.lo(axis));
}

// The axis two pictures are parted along: the one they stand apart on (by the wider gap when
// both), or, when they overlap on both, the one their centres lie farther apart on.
int partingAxis(const Box& a, const Box& b) {
  const float gapX = -overlapOn(a, b, 0), gapY = -overlapOn(a, b, 1);
  if (gapX >= 0 || gapY >= 0) return gapX >= gapY ? 0 : 1;
  const float dx = std::abs(a.centre(0) - b.centre(0)) / ((a.x1 - a.x0) + (b.x1 - b.x0));
  const float dy = std::abs(a.centre(1) - b.centre(1)) / ((a.y1 - a.y0) + (b.y1 - b.y0));
  return dx >= dy ? 0 : 1;
}

// Two grown boxes that overlap are cut apart along one line.
void part(const Box& pictureA, const Box& pictureB, Box& a, Box& b) {
  if (overlapOn(a, b, 0) <= 0 || overlapOn(a, b, 1) <= 0) return;
  const int axis = partingAxis(pictureA, pictureB);
  const bool aFirst = pictureA.centre(axis) <= pictureB.centre(axis);
  const Box& low = aFirst ? pictureA : pictureB;
  const Box& high = aFirst ? pictureB : pictureA;
  // Halfway between the centres, kept in the gap the pictures leave so that neither loses a
  // pixel of its own; through the middle of their overlap where they overlap.
  const float cut = low.hi(axis) <= high.lo(axis)
                        ? std::clamp((low.centre(axis) + high.centre(axis)) / 2, low.hi(axis), high.lo(axis))
                        : (high.lo(axis) + low.hi(axis)) / 2;
  Box& lowBox = aFirst ? a : b;
  Box& highBox = aFirst ? b : a;
  lowBox.hi(axis) = std::min(lowBox.hi(axis), cut);
  highBox.lo(axis) = std::max(highBox.lo(axis), cut);
}

// Pieces that take no part are hit where they are drawn.
void clearAll(Node& node) {
  node.setHitOutsets({});
  for (const auto& child : node.children()) clearAll(*child);
}

Rect parentBox(const Node& node) {
  const AffineTransform parentToWorld = node.parent() ? node.parent()->nodeToWorldTransform() : AffineTransform{};
  return parentToWorld.apply(node.boundingBox());
}

void collect(Node& node, Node* group, const Rect& screen, std::map<Node*, std::vector<Node*>>& groups) {
  if (!node.isVisible()) return;
  Node* mine = node.isHitGroup() ? &node : group;
  if (HitAreas::TakesPart(node, screen)) groups[mine].push_back(&node);
  for (const auto& child : node.children()) collect(*child, mine, screen, groups);
}

}  // namespace

bool HitAreas::TakesPart(const Node& node, const Rect& screen) {
  if (!node.takesTouchesNow()) return false;
  const Size size = node.contentSize();
  if (size.width <= 0 || size.height <= 0 || node.scaleX() == 0 || node.scaleY() == 0) return false;
  const Box b = boxOf(parentBox(node));
  return b.x1 > screen.minX() && b.x0 < screen.maxX() && b.y1 > screen.minY() && b.y0 < screen.maxY();
}

std::vector<Rect> HitAreas::Lay(const std::vector<Rect>& pictures, float minimumSide, const Rect& bounds) {
  const Box within = boxOf(bounds);
  std::vector<Box> drawn, hit;
  for (const Rect& r : pictures) {
    drawn.push_back(boxOf(r));
    hit.push_back(grown(drawn.back(), minimumSide, within));
  }
  for (size_t i = 0; i < hit.size(); ++i) {
    for (size_t j = i + 1; j < hit.size(); ++j) part(drawn[i], drawn[j], hit[i], hit[j]);
  }
  std::vector<Rect> out;
  for (const Box& b : hit) out.push_back(rectOf(b));
  return out;
}

void HitAreas::Settle(Node& root, float minimumSide, const Rect& screen, const Rect& reach) {
  std::map<Node*, std::vector<Node*>> groups;
  clearAll(root);
  collect(root, &root, screen, groups);
  for (auto& [group, pieces] : groups) {
    // A piece that moves (a tool flying back to its place, a button pressed) is laid out where
    // it last stood still, so that its neighbours do not grow over its place meanwhile.
    std::vector<Rect> standing;
    for (Node* n : pieces) {
      const Rect now = parentBox(*n);
      const bool still = n->numberOfRunningActions() == 0;
      if (still) n->setHitRest(now);
      standing.push_back(!still && n->hitRest() ? *n->hitRest() : now);
    }
    const std::vector<Rect> hit = Lay(standing, minimumSide, reach);
    for (size_t i = 0; i < pieces.size(); ++i) {
      // Back into the parent's points (the parents of touch targets are upright).
      const AffineTransform parentToWorld =
          pieces[i]->parent() ? pieces[i]->parent()->nodeToWorldTransform() : AffineTransform{};
      const float kx = std::hypot(parentToWorld.a, parentToWorld.b), ky = std::hypot(parentToWorld.c, parentToWorld.d);
      if (kx <= 0 || ky <= 0) continue;
      // The area laid out about where it stands, carried to where it is drawn now.
      const Rect& p = standing[i];
      const Rect& h = hit[i];
      pieces[i]->setHitOutsets({(p.minX() - h.minX()) / kx, (h.maxX() - p.maxX()) / kx, (p.minY() - h.minY()) / ky,
                                (h.maxY() - p.maxY()) / ky});
    }
  }
}

}  // namespace engine
