/*
 * Moves a picture's anchor to the centre of its design part, using its own scale multiplied by its
 * parents', so set the scale before calling.
 */
#include "Bleed.h"

#include "engine/scene/Node.h"

namespace Bleed {

void StandByDesignCentre(engine::Node* node, screen_bleed::Sides sides, engine::Vec2 parentScale) {
  const engine::Size size = node->contentSize();
  if (size.width <= 0 || size.height <= 0) return;  // a missing picture: nothing to stand
  const auto share = screen_bleed::designCentre(sides, size.width, size.height, node->scaleX() * parentScale.x,
                                                node->scaleY() * parentScale.y);
  node->setAnchorPoint({share.x, share.y});
}

}  // namespace Bleed
