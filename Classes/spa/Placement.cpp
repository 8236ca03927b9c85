/*
 * Turns design numbers into layer points and node scales by DesignSpace's factors, put() joining
 * both for one table entry.
 */
#include "spa/Placement.h"

#include "common/DesignSpace.h"
#include "engine/scene/Node.h"

namespace spa::place {

engine::Vec2 at(Pt p) { return DesignSpace::pos(p.x, p.y); }

engine::Vec2 by(Pt d) { return {d.x * DesignSpace::sx(), d.y * DesignSpace::sy()}; }

engine::Vec2 offset(engine::Vec2 from, Pt d) {
  const engine::Vec2 o = by(d);
  return {from.x + o.x, from.y + o.y};
}

// Undoes by(), dividing by the axis factors alone, so neither may be zero.
Pt toDesign(engine::Vec2 p) { return {p.x / DesignSpace::sx(), p.y / DesignSpace::sy()}; }

void scale(engine::Node& node, Scale s) {
  const float S = DesignSpace::S();
  switch (s.unit) {
    case Unit::Uniform:
      node.setScaleX(s.kx * S);
      node.setScaleY(s.ky * S);
      break;
    case Unit::Axes:
      node.setScaleX(s.kx * DesignSpace::sx());
      node.setScaleY(s.ky * DesignSpace::sy());
      break;
    case Unit::MixedS:
      node.setScaleX(s.kx * S);
      node.setScaleY(s.ky * DesignSpace::sy());
      break;
    // The entry's kx and ky are ignored here.
    case Unit::One: node.setScale(1); break;
  }
}

void put(engine::Node& node, Pt p, Scale s, bool raw) {
  // `raw` spares only the position: a raw entry with uniformS(3) is still scaled to 3 * S.
  node.setPosition(raw ? engine::Vec2{p.x, p.y} : at(p));
  scale(node, s);
}

}  // namespace spa::place
