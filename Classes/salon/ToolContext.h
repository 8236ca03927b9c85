#pragma once

#include "SalonLayout.h"
#include "StrandTests.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}
class Hair;
class SalonCharacter;
class ToolVisuals;

// What the salon's tool families work on: the salon layer (for short-lived pieces and
// sparkles), the hair, the tool visuals, the girl, the touch's start and the chosen colour.
struct ToolContext {
  engine::Node* salon = nullptr;
  Hair* hair = nullptr;
  ToolVisuals* visuals = nullptr;
  SalonCharacter* character = nullptr;
  const engine::Vec2* touchStart = nullptr;
  const salon::Rgb* colour = nullptr;
  StrandTests tests{1};

  // The direction from the touch's start to `p` in the strands' convention (0 up, 90 right).
  double dragAngle(engine::Vec2 p) const;
};
