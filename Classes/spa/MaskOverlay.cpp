/*
 * Draws a sprite cut down to the rectangles its canvas reports as showing. Every rectangle goes
 * from layer points to the sprite's own points, then to its picture's, is cut to the texture rect
 * and sent as a quad of its own. Without a canvas that hides something, the plain sprite drawing
 * is used.
 */
#include "spa/MaskOverlay.h"

#include <algorithm>

#include "engine/scene/SpriteFrame.h"
#include "spa/PaintCanvas.h"

using namespace engine;

namespace spa {

std::shared_ptr<MaskOverlay> MaskOverlay::create(const std::string& file) {
  auto overlay = makeNode<MaskOverlay>();
  overlay->setDisplayFrame(SpriteFrame::fromFile(file));
  return overlay;
}

void MaskOverlay::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  if (!canvas_ || !canvas_->hides() || !texture()) {
    Sprite::draw(renderer, nodeToWorld);
    return;
  }
  if (displayedOpacity() == 0) return;
  // The canvas's parts in this sprite's points (it is only moved and scaled), then in its
  // picture's points, rows top-down.
  const AffineTransform layerToLocal = nodeToParentTransform().inverse();
  const Rect rect = textureRect();
  const float height = contentSize().height;
  for (const Rect& part : canvas_->shownParts()) {
    const Rect local = layerToLocal.apply(part);
    const float left = std::max(rect.minX(), rect.minX() + local.minX());
    const float right = std::min(rect.maxX(), rect.minX() + local.maxX());
    // Sprite points count up and picture rows count down, so maxY gives the top. With height 100
    // and rect.minY() 0, a part from 20 to 50 covers rows 50 to 80.
    const float top = std::max(rect.minY(), rect.minY() + height - local.maxY());
    const float bottom = std::min(rect.maxY(), rect.minY() + height - local.minY());
    if (left >= right || top >= bottom) continue;
    renderer.drawQuad(quad(nodeToWorld, {top, bottom, left, right, left, right}), texture(), blendFunc());
  }
}

}  // namespace spa
