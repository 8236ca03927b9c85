#include "spa/PaintCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Coverage.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace spa {

namespace {

// The bands its sprite draws: the same cut as the engine's sprites make of their coverage.
std::vector<Coverage::Band> bandsOf(const Coverage& coverage) {
  const int rows = coverage.pixelHeight();
  return coverage.bands(0, 0, coverage.pixelWidth(), rows, std::clamp(rows / 16, 1, 16));
}

}  // namespace

PaintCanvas::PaintCanvas(Node* layer, Rect region, int z, int tag, Sprite* eraser)
    : layer_(layer), z_(z), tag_(tag), eraser_(eraser) {
  // Whole pixels, so that the canvas's pixels lie on the screen's.
  const float scale = Director::instance().contentScale();
  const float x0 = std::floor(region.minX() * scale) / scale, y0 = std::floor(region.minY() * scale) / scale;
  const float x1 = std::ceil(region.maxX() * scale) / scale, y1 = std::ceil(region.maxY() * scale) / scale;
  region_ = {x0, y0, x1 - x0, y1 - y0};
  make();
}

void PaintCanvas::make() {
  auto canvas = RenderTexture::create(region_.size.width, region_.size.height);
  if (!canvas) return;
  canvas->setPosition({region_.minX() + region_.size.width / 2, region_.minY() + region_.size.height / 2});
  canvas->sprite()->setBlendFunc(kBlendAlpha);
  canvas_ = layer_->addChild(std::move(canvas), z_, tag_);
}

void PaintCanvas::draw(Node& node) {
  // The layer may be scaled on screen (banner scaling); the canvas keeps layer points, from
  // its region's corner.
  const AffineTransform parentToLayer =
      node.parent() ? layer_->worldToNodeTransform() * node.parent()->nodeToWorldTransform() : AffineTransform{};
  canvas_->drawNode(node, AffineTransform::translation({-region_.minX(), -region_.minY()}) * parentToLayer);
}

void PaintCanvas::reset(const std::vector<Node*>& sources, const std::vector<Node*>& holes) {
  if (!canvas_) return;
  canvas_->beginWithClear({0, 0, 0, 0});
  for (Node* node : sources) draw(*node);
  // What was drawn so far is what lies under the canvas: only the holes mark where it shows.
  if (Coverage* marks = canvas_->sprite()->texture()->coverage()) marks->clearAll();
  for (Node* node : holes) draw(*node);
  canvas_->end();
  hides_ = true;
}

void PaintCanvas::clearAll() {
  if (!canvas_) return;
  canvas_->beginWithClear({0, 0, 0, 0});
  canvas_->end();
  hides_ = false;
}

std::vector<Rect> PaintCanvas::shownParts() const {
  std::vector<Rect> parts;
  const Coverage* marks = canvas_ ? canvas_->sprite()->texture()->coverage() : nullptr;
  if (!marks || marks->pixelWidth() <= 0 || marks->pixelHeight() <= 0) return parts;
  const float across = static_cast<float>(marks->pixelWidth()) / region_.size.width;
  const float down = static_cast<float>(marks->pixelHeight()) / region_.size.height;
  // The canvas's rows run bottom-up, as its picture's are shown.
  for (const Coverage::Band& b : bandsOf(*marks)) {
    parts.push_back({region_.minX() + static_cast<float>(b.x0) / across,
                     region_.minY() + static_cast<float>(b.y0) / down, static_cast<float>(b.x1 - b.x0) / across,
                     static_cast<float>(b.y1 - b.y0) / down});
  }
  return parts;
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
