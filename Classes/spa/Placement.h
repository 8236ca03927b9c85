#pragma once

#include "engine/base/Geometry.h"
#include "spa/SpaLayout.h"

namespace engine {
class Node;
}

// The spa's design numbers turned into layer points and scales.
namespace spa::place {

// A design point in the layer.
engine::Vec2 at(Pt p);
// A design offset in layer points.
engine::Vec2 by(Pt d);
engine::Vec2 offset(engine::Vec2 from, Pt d);
// A layer point in design units.
Pt toDesign(engine::Vec2 p);
void scale(engine::Node& node, Scale s);
// Position (design or raw) and scale of a table entry.
void put(engine::Node& node, Pt p, Scale s, bool raw = false);

}  // namespace spa::place
