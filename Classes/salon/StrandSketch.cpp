#include "StrandSketch.h"

#include "StrandSprite.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/scene/RenderTexture.h"

using namespace engine;

namespace {

// Points of the world to a point of a canvas, along each side.
constexpr float kShrink = 2;
// The pieces it is shown in: bands of 16 pixels of the canvas, split where 16 stand empty.
constexpr int kCellRowsPerBand = 4;
constexpr int kCellsBetweenRuns = 4;

}  // namespace

StrandSketch::StrandSketch() = default;
StrandSketch::~StrandSketch() = default;

RenderTexture* StrandSketch::canvasFor(Canvas& canvas, Size worldPoints) {
  const Size points{worldPoints.width / kShrink, worldPoints.height / kShrink};
  if (!canvas.picture || canvas.picture->contentSize() != points) {
    canvas = {};
    canvas.picture = RenderTexture::create(points.width, points.height);
    if (!canvas.picture) return nullptr;
    canvas.piece = Sprite::createWithTexture(canvas.picture->sprite()->sharedTexture());
    canvas.piece->setFlipY(true);
    canvas.piece->setBlendFunc(kBlendPremultiplied);
  }
  return canvas.picture.get();
}

bool StrandSketch::draw(const std::vector<StrandLook>& looks, const AffineTransform& layerToWorld, Size worldPoints) {
  Renderer* renderer = Renderer::active();
  Canvas& canvas = canvases_[next_];
  RenderTexture* picture = renderer ? canvasFor(canvas, worldPoints) : nullptr;
  if (!picture || !paint(*renderer, *picture, looks, layerToWorld)) {
    failed_ = true;  // not tried again until the hair stands still
    return false;
  }
  takeTurn(canvas);
  return true;
}

bool StrandSketch::paint(Renderer& renderer, RenderTexture& picture, const std::vector<StrandLook>& looks,
                         const AffineTransform& layerToWorld) {
  picture.beginWithClear({0, 0, 0, 0});
  if (picture.isLost()) return false;  // no drawing context to draw it with
  const double cleared = renderer.sinceLastFrame().pixelsFilled;
  const AffineTransform toCanvas = AffineTransform::scaling(1 / kShrink, 1 / kShrink) * layerToWorld;
  // Straight to the sprite's own drawing: a strand the sketch holds does not draw itself.
  for (const StrandLook& look : looks) {
    if (look.shows()) look.strand->Sprite::draw(renderer, toCanvas * look.toLayer);
  }
  picture.end();
  strandsFill_ = renderer.sinceLastFrame().pixelsFilled - cleared;
  return true;
}

void StrandSketch::takeTurn(Canvas& drawn) {
  const uint64_t frame = Services::director().frames();
  Canvas& other = &drawn == &canvases_[0] ? canvases_[1] : canvases_[0];
  // The other canvas, drawn in a frame before this one (and finished by now), shows; the one
  // just drawn only if there is none.
  const bool otherIsEarlier = other.drawn && other.drawnInFrame < frame;
  drawn.drawn = true;
  drawn.drawnInFrame = frame;
  shown_ = otherIsEarlier ? &other : &drawn;
  next_ = 1 - next_;
}

void StrandSketch::show(Renderer& renderer, const AffineTransform& worldToScreen) {
  if (!shown_) return;
  const double before = renderer.sinceLastFrame().pixelsFilled;
  // Piece by piece where strands were drawn: blown hair rings the face, and one quad a band
  // would draw its width across the face too.
  Sprite& piece = *shown_->piece;
  const Texture& texture = *piece.texture();
  const Coverage& marks = *texture.coverage();
  const float pixelsPerPoint = static_cast<float>(texture.pixelWidth()) / texture.contentSize().width;
  const AffineTransform canvasToScreen = worldToScreen * AffineTransform::scaling(kShrink, kShrink);
  for (const Coverage::Band& run : marks.runs(kCellRowsPerBand, kCellsBetweenRuns)) {
    const float x0 = static_cast<float>(run.x0) / pixelsPerPoint, x1 = static_cast<float>(run.x1) / pixelsPerPoint;
    const float y0 = static_cast<float>(run.y0) / pixelsPerPoint, y1 = static_cast<float>(run.y1) / pixelsPerPoint;
    // The picture's rows run bottom-up, as the marks' do; the piece is shown flipped.
    piece.setTextureRect(Rect{x0, y0, x1 - x0, y1 - y0});
    piece.setPosition({(x0 + x1) / 2, (y0 + y1) / 2});
    piece.visit(renderer, canvasToScreen);
  }
  shownFill_ = renderer.sinceLastFrame().pixelsFilled - before;
}

bool StrandSketch::savesFill() const {
  if (failed_) return false;
  // The clear is left out: it costs little beside drawing as many pixels. (The dryer's layer
  // behind the face fills a few more pixels sketched, clear and all, than straight, but its
  // frames take less time.)
  return !shownFill_ || *shownFill_ + strandsFill_ < strandsFill_ * kShrink * kShrink;
}

void StrandSketch::holdLatest() {
  Canvas* latest = nullptr;
  for (Canvas& c : canvases_) {
    if (c.drawn && (!latest || c.drawnInFrame > latest->drawnInFrame)) latest = &c;
  }
  if (latest) shown_ = latest;
}

void StrandSketch::stop() {
  for (Canvas& canvas : canvases_) canvas.drawn = false;
  shown_ = nullptr;
  failed_ = false;
  shownFill_.reset();
}
