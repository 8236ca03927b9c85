#include "spa/PaintCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Coverage.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "spa/ClippedSprite.h"

using namespace engine;

namespace spa {

namespace {

// Tiles of the canvas's marks, in pixels: a marked tile is drawn from its first to its last
// marked column, and marked tiles side by side as one.
constexpr int kTile = 16;

}  // namespace

// The canvas's marks as rectangles in layer points, made again when the marks change.
struct PaintCanvas::Parts {
  Rect region;
  const Coverage* marks = nullptr;
  uint32_t version = 0;
  std::vector<Rect> rects;

  const std::vector<Rect>& of(const Coverage* now) {
    if (!now) {
      rects.clear();
      return rects;
    }
    if (now == marks && now->version() == version) return rects;
    marks = now;
    version = now->version();
    rects.clear();
    const int w = now->pixelWidth(), h = now->pixelHeight();
    if (w <= 0 || h <= 0) return rects;
    const float across = static_cast<float>(w) / region.size.width, down = static_cast<float>(h) / region.size.height;
    auto add = [&](int x0, int x1, int y0, int y1) {
      rects.push_back({region.minX() + static_cast<float>(x0) / across, region.minY() + static_cast<float>(y0) / down,
                       static_cast<float>(x1 - x0) / across, static_cast<float>(y1 - y0) / down});
    };
    // The canvas's rows run bottom-up, as its picture is shown.
    for (int y = 0; y < h; y += kTile) {
      const int y1 = std::min(y + kTile, h);
      int runFrom = -1, runTo = -1;
      for (int x = 0; x < w; x += kTile) {
        const auto hull = now->bands(x, y, std::min(x + kTile, w), y1, 1);
        if (hull.empty()) continue;
        if (runFrom >= 0 && hull.front().x0 > runTo) {
          add(runFrom, runTo, y, y1);
          runFrom = -1;
        }
        if (runFrom < 0) runFrom = hull.front().x0;
        runTo = hull.front().x1;
      }
      if (runFrom >= 0) add(runFrom, runTo, y, y1);
    }
    return rects;
  }
};

PaintCanvas::PaintCanvas(Node* layer, Rect region, int z, int tag, Sprite* eraser)
    : layer_(layer), z_(z), tag_(tag), eraser_(eraser) {
  // Whole pixels, so that the canvas's pixels lie on the screen's.
  const float scale = Services::director().contentScale();
  const float x0 = std::floor(region.minX() * scale) / scale, y0 = std::floor(region.minY() * scale) / scale;
  const float x1 = std::ceil(region.maxX() * scale) / scale, y1 = std::ceil(region.maxY() * scale) / scale;
  region_ = {x0, y0, x1 - x0, y1 - y0};
  make();
}

void PaintCanvas::make() {
  auto canvas = RenderTexture::create(region_.size.width, region_.size.height);
  if (!canvas) return;
  const Vec2 centre{region_.minX() + region_.size.width / 2, region_.minY() + region_.size.height / 2};
  canvas->setPosition(centre);
  canvas_ = layer_->addChild(std::move(canvas), z_, tag_);
  // Its own sprite would draw every band of its marks; the view, right after it, draws
  // only the marked tiles. The canvas node stays to restore its picture after a lost context.
  canvas_->sprite()->setVisible(false);
  parts_ = std::make_shared<Parts>();
  parts_->region = region_;
  auto view = ClippedSprite::createWithTexture(canvas_->sprite()->sharedTexture());
  view->setFlipY(true);
  view->setPosition(centre);
  view->setBlendFunc(kBlendAlpha);
  RenderTexture* rt = canvas_;
  view->clipTo([parts = parts_, rt] { return &parts->of(rt->sprite()->texture()->coverage()); });
  view_ = layer_->addChild(std::move(view), z_);
  whenRestored({});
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
  for (Node* node : holes) draw(*node);
  canvas_->end();
  // What was drawn is what lies under the canvas, but for the holes: only they mark where it shows.
  if (Coverage* marks = canvas_->sprite()->texture()->coverage()) {
    marks->clearAll();
    for (Node* node : holes) markHole(*marks, *node);
  }
  hides_ = true;
}

void PaintCanvas::markHole(Coverage& marks, const Node& node) const {
  const auto* hole = dynamic_cast<const Sprite*>(&node);
  const Coverage* own = hole && hole->texture() ? hole->texture()->coverage() : nullptr;
  if (!own || !node.parent()) return;
  // The hole picture's visible tiles, from its pixels to its points, to the layer's and to
  // the canvas's pixels (rows bottom-up).
  const Size tex = hole->texture()->contentSize();
  const float across = static_cast<float>(own->pixelWidth()) / tex.width;
  const float down = static_cast<float>(own->pixelHeight()) / tex.height;
  const Rect rect = hole->textureRect();
  const AffineTransform toLayer =
      layer_->worldToNodeTransform() * node.parent()->nodeToWorldTransform() * node.nodeToParentTransform();
  const float scale = static_cast<float>(marks.pixelWidth()) / region_.size.width;
  const int x0 = static_cast<int>(std::floor(rect.minX() * across)),
            x1 = static_cast<int>(std::ceil(rect.maxX() * across));
  const int y0 = static_cast<int>(std::floor(rect.minY() * down)), y1 = static_cast<int>(std::ceil(rect.maxY() * down));
  for (int y = y0; y < y1; y += kTile) {
    for (int x = x0; x < x1; x += kTile) {
      for (const Coverage::Band& b : own->bands(x, y, std::min(x + kTile, x1), std::min(y + kTile, y1), 1)) {
        const float left = static_cast<float>(b.x0) / across - rect.minX();
        const float right = static_cast<float>(b.x1) / across - rect.minX();
        const float top = rect.size.height - (static_cast<float>(b.y0) / down - rect.minY());
        const float bottom = rect.size.height - (static_cast<float>(b.y1) / down - rect.minY());
        const Rect box = toLayer.apply(Rect{left, bottom, right - left, top - bottom});
        // Two pixels more each way, for the filtering of a scaled picture.
        marks.mark(static_cast<int>(std::floor((box.minX() - region_.minX()) * scale)) - 2,
                   static_cast<int>(std::floor((box.minY() - region_.minY()) * scale)) - 2,
                   static_cast<int>(std::ceil((box.maxX() - region_.minX()) * scale)) + 2,
                   static_cast<int>(std::ceil((box.maxY() - region_.minY()) * scale)) + 2);
      }
    }
  }
}

void PaintCanvas::clearAll() {
  if (!canvas_) return;
  canvas_->beginWithClear({0, 0, 0, 0});
  canvas_->end();
  hides_ = false;
}

const std::vector<Rect>& PaintCanvas::shownParts() const {
  static const std::vector<Rect> none;
  return canvas_ ? parts_->of(canvas_->sprite()->texture()->coverage()) : none;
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

std::optional<PaintCanvas::Kept> PaintCanvas::kept() const {
  const Coverage* marks = canvas_ ? canvas_->sprite()->texture()->coverage() : nullptr;
  auto pixels = marks ? canvas_->readImage() : std::nullopt;
  if (!pixels) return std::nullopt;
  return Kept{std::move(*pixels), marks->cellMarks()};
}

bool PaintCanvas::putBack(const Kept& kept) {
  Coverage* marks = canvas_ ? canvas_->sprite()->texture()->coverage() : nullptr;
  if (!marks || marks->cellMarks().size() != kept.marks.size() || !canvas_->writeImage(kept.pixels)) return false;
  marks->setCellMarks(kept.marks);
  hides_ = true;
  return true;
}

void PaintCanvas::whenRestored(std::function<void()> repaint) {
  if (!canvas_) return;
  // A canvas made again on a new context has a new picture.
  canvas_->setOnRestored([rt = canvas_, view = view_, repaint = std::move(repaint)] {
    view->setTexture(rt->sprite()->sharedTexture());
    if (repaint) repaint();
  });
}

}  // namespace spa
