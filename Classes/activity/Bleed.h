#pragma once

#include "common/ScreenBleed.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// Pictures drawn with bleed (common/ScreenBleed.h) in their scenes.
namespace Bleed {

// Stands `node` (a picture drawn with `sides` of bleed, its scale set) by its design part's
// centre, so that placed where the picture without bleed stood, the bleed reaches out past the
// design area's edges. `parentScale`: how its parents scale it on the screen besides.
void StandByDesignCentre(engine::Node* node, screen_bleed::Sides sides, engine::Vec2 parentScale = {1, 1});

}  // namespace Bleed
