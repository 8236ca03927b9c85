#include "spa/PaintCanvas.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace spa {

PaintCanvas::PaintCanvas(Node* layer, Size size, int z, int tag, Sprite* eraser)
    : layer_(layer), size_(size), z_(z), tag_(tag), eraser_(eraser) {
  make();
}

void PaintCanvas::make() {
  auto canvas = RenderTexture::create(size_.width, size_.height);
  if (!canvas) return;
  canvas->setPosition({size_.width / 2, size_.height / 2});
  canvas->sprite()->setBlendFunc(kBlendAlpha);
  canvas_ = layer_->addChild(std::move(canvas), z_, tag_);
}

void PaintCanvas::draw(Node& node) {
  // The layer may be scaled on screen (banner scaling); the canvas keeps layer points.
  const AffineTransform parentToLayer =
      node.parent() ? layer_->worldToNodeTransform() * node.parent()->nodeToWorldTransform() : AffineTransform{};
  canvas_->drawNode(node, parentToLayer);
}

void PaintCanvas::reset(const std::vector<Node*>& sources) {
  if (!canvas_) return;
  canvas_->beginWithClear({0, 0, 0, 1});
  for (Node* node : sources) draw(*node);
  canvas_->end();
}

void PaintCanvas::clearAll() {
  if (!canvas_) return;
  canvas_->beginWithClear({0, 0, 0, 0});
  canvas_->end();
}

void PaintCanvas::drawEraser() {
  if (!eraser_) return;
  // Shown for its stamp only: on screen it would sit under the background and cost a clear.
  eraser_->setVisible(true);
  draw(*eraser_);
  eraser_->setVisible(false);
}

void PaintCanvas::drawTexture() {
  if (!canvas_) return;
  canvas_->setAlphaOnly(true);
  canvas_->begin();
  drawEraser();
  canvas_->end();
  canvas_->setAlphaOnly(false);
}

void PaintCanvas::stampAt(Vec2 at, float turn) {
  if (!eraser_) return;
  eraser_->setPosition(at);
  eraser_->setRotation(turn);
  drawTexture();
}

bool PaintCanvas::stampStroke(Vec2 from, Vec2 to, const std::function<float()>& turn) {
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float d = std::sqrt(dx * dx + dy * dy);
  if (!(d > 1) || !eraser_) return false;
  // One open canvas and one write mask for the whole stroke: the stamps share a texture and
  // a blend, so they go out together.
  if (canvas_) {
    canvas_->setAlphaOnly(true);
    canvas_->begin();
  }
  const int steps = static_cast<int>(std::floor(d));
  for (int i = 0; i < steps; ++i) {
    const float t = static_cast<float>(i) / d;
    eraser_->setPosition({from.x + dx * t, from.y + dy * t});
    eraser_->setRotation(turn());
    if (canvas_) drawEraser();
  }
  if (canvas_) {
    canvas_->end();
    canvas_->setAlphaOnly(false);
  }
  eraser_->setPosition(to);
  return true;
}

void PaintCanvas::whenRestored(std::function<void()> repaint) {
  if (canvas_) canvas_->setOnRestored(std::move(repaint));
}

}  // namespace spa
