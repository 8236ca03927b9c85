#include "StrandTiles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "StrandSprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/scene/RenderTexture.h"

using namespace engine;

namespace {

bool same(const AffineTransform& a, const AffineTransform& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// The layer's unbreathed place, worked out again every frame, differs in its last bits.
bool near(const AffineTransform& a, const AffineTransform& b) {
  constexpr float kTurn = 1e-5f, kPoints = 1e-3f;
  return std::abs(a.a - b.a) < kTurn && std::abs(a.b - b.b) < kTurn && std::abs(a.c - b.c) < kTurn &&
         std::abs(a.d - b.d) < kTurn && std::abs(a.tx - b.tx) < kPoints && std::abs(a.ty - b.ty) < kPoints;
}

bool overlaps(const Rect& a, const Rect& b) {
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// Whether a quad (corners bottom-left, bottom-right, top-left, top-right: a parallelogram) and
// a rectangle overlap: neither the rectangle's sides nor the quad's separate them.
bool overlaps(const Vec2 (&quad)[4], const Rect& rect) {
  const Vec2 ring[4] = {quad[0], quad[1], quad[3], quad[2]};
  const Vec2 box[4] = {
      {rect.minX(), rect.minY()}, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
  for (int i = 0; i < 2; ++i) {
    const Vec2 edge{ring[i + 1].x - ring[i].x, ring[i + 1].y - ring[i].y};
    const Vec2 normal{-edge.y, edge.x};
    const auto along = [&](Vec2 p) { return p.x * normal.x + p.y * normal.y; };
    float q0 = along(ring[0]), q1 = q0, r0 = along(box[0]), r1 = r0;
    for (int k = 1; k < 4; ++k) {
      q0 = std::min(q0, along(ring[k])), q1 = std::max(q1, along(ring[k]));
      r0 = std::min(r0, along(box[k])), r1 = std::max(r1, along(box[k]));
    }
    if (q1 <= r0 || r1 <= q0) return false;
  }
  return true;
}

}  // namespace

StrandTiles::StrandTiles() = default;
StrandTiles::~StrandTiles() = default;

bool StrandTiles::same(const Look& a, const Look& b) {
  return a.strand == b.strand && ::same(a.toLayer, b.toLayer) && a.color == b.color && a.opacity == b.opacity &&
         a.visible == b.visible && a.flipX == b.flipX && a.texture == b.texture &&
         a.textureGeneration == b.textureGeneration && a.rect == b.rect;
}

std::vector<StrandTiles::Look> StrandTiles::looksOf(const std::vector<StrandSprite*>& strands,
                                                    const AffineTransform& layerToWorld) const {
  std::vector<Look> looks;
  looks.reserve(strands.size());
  for (StrandSprite* s : strands) {
    const AffineTransform toLayer = s->nodeToParentTransform();
    const Size size = s->contentSize();
    const AffineTransform toWorld = layerToWorld * toLayer;
    Look look{s,
              toLayer,
              s->color(),
              s->displayedOpacity(),
              s->isVisible(),
              s->isFlipX(),
              s->texture(),
              s->textureRect(),
              s->texture() ? s->texture()->pictureGeneration() : 0,
              toWorld.apply(Rect{0, 0, size.width, size.height}),
              {}};
    look.corners[0] = toWorld.apply(Vec2{0, 0});
    look.corners[1] = toWorld.apply(Vec2{size.width, 0});
    look.corners[2] = toWorld.apply(Vec2{0, size.height});
    look.corners[3] = toWorld.apply(Vec2{size.width, size.height});
    looks.push_back(look);
  }
  return looks;
}

std::optional<size_t> StrandTiles::changedSinceLastFrame(const std::vector<Look>& looks) const {
  if (looks.size() != seen_.size()) return std::nullopt;
  size_t changed = 0;
  for (size_t i = 0; i < looks.size(); ++i) changed += same(looks[i], seen_[i]) ? 0 : 1;
  return changed;
}

bool StrandTiles::keepsChanging(std::optional<size_t> changed, size_t strands) const {
  if (!changed) return changing_;
  return changing_ ? *changed > 0 : *changed * 2 > strands;
}

bool StrandTiles::touches(const Look& look, const Key& key) const {
  const Vec2 origin = originOf(key);
  const float side = tilePoints_ + 2 * borderPoints_;
  return overlaps(look.corners, Rect{origin.x, origin.y, side, side});
}

void StrandTiles::markTiles(const Look& look, uint64_t frame) {
  if (!look.shows()) return;
  // A tile draws its border too: a strand just beyond its edge shows in it.
  const auto first = [&](float v) { return static_cast<int>(std::floor((v - borderPoints_) / tilePoints_)); };
  const auto last = [&](float v) { return static_cast<int>(std::floor((v + borderPoints_) / tilePoints_)); };
  const Rect& box = look.box;
  for (int x = first(box.minX()); x <= last(box.maxX()); ++x) {
    for (int y = first(box.minY()); y <= last(box.maxY()); ++y) {
      if (touches(look, {x, y})) waiting_.emplace(Key{x, y}, frame);  // the first frame it waited since stays
    }
  }
}

Vec2 StrandTiles::originOf(const Key& key) const {
  return {static_cast<float>(key.first) * tilePoints_ - borderPoints_,
          static_cast<float>(key.second) * tilePoints_ - borderPoints_};
}

engine::RenderTexture* StrandTiles::canvasAt(size_t i) {
  const float side = tilePoints_ + 2 * borderPoints_;
  if (i >= canvases_.size()) {
    auto canvas = RenderTexture::create(side, side);
    if (!canvas) return nullptr;
    canvas->setOnRestored([this] { drawAllAgain(); });
    canvases_.push_back(std::move(canvas));
  }
  RenderTexture* canvas = canvases_[i].get();
  if (canvas->isLost()) {
    // Made again on a new drawing context, if there is one, as it is first drawn into.
    canvas->begin();
    canvas->end();
  }
  return canvas->isLost() ? nullptr : canvas;
}

bool StrandTiles::tilesLost() const {
  if (!canvases_.empty() && canvases_.front()->isLost()) return true;
  return std::any_of(pages_.begin(), pages_.end(), [](const Page& page) { return page.picture->lostItsGpuPixels(); });
}

void StrandTiles::drawAllAgain() {
  lost_ = true;
  markAll_ = true;
  heldSketch_ = false;
  uncopied_.clear();
}

void StrandTiles::makeTile(const Key& key, const RenderTexture& canvas) {
  if (tiles_.count(key)) return;
  const int side = canvas.pixelWidth();
  const int perRow = std::max(1, kPagePixels / side);
  if (pages_.empty() || pages_.back().used >= perRow * perRow) {
    const int pixels = perRow * side;
    pages_.push_back({std::make_shared<Texture>("hair tiles", pixels, pixels, pixelsPerPoint_), 0});
  }
  Page& page = pages_.back();
  Tile& tile = tiles_[key];
  tile.page = pages_.size() - 1;
  tile.x = page.used % perRow * side;
  tile.y = page.used / perRow * side;
  ++page.used;
  const float sidePoints = tilePoints_ + 2 * borderPoints_;
  tile.shown = Sprite::createWithTexture(page.picture);
  tile.shown->setFlipY(true);  // rows bottom-up, as the canvas's own
  tile.shown->setPosition({sidePoints / 2, sidePoints / 2});
  tile.shown->setTextureRect(Rect{static_cast<float>(tile.x) / pixelsPerPoint_ + borderPoints_,
                                  static_cast<float>(tile.y) / pixelsPerPoint_ + borderPoints_, tilePoints_,
                                  tilePoints_});
  tile.shown->setBlendFunc(kBlendPremultiplied);
}

bool StrandTiles::drawTiles(const std::vector<Key>& keys, const std::vector<Look>& looks,
                            const AffineTransform& layerToWorld, std::vector<Painted>& painted, double budget) {
  Renderer* renderer = Renderer::active();
  if (!renderer) return false;
  // What the tiles fill as they are drawn, their copies out counted in too (a tile's area each).
  const double filledBefore = renderer->sinceLastFrame().pixelsFilled;
  const double copy = static_cast<double>(kTilePixels + 2) * (kTilePixels + 2);
  size_t drawn = 0;
  // Each tile is drawn into a canvas of its own, so that all are copied out together: the first
  // copy waits for the drawing of them all, the others for nothing.
  const float side = tilePoints_ + 2 * borderPoints_;
  size_t canvasesInUse = static_cast<size_t>(
      std::count_if(painted.begin(), painted.end(), [](const Painted& p) { return p.canvas != nullptr; }));
  const auto spent = [&] {
    return renderer->sinceLastFrame().pixelsFilled - filledBefore + copy * static_cast<double>(drawn);
  };
  for (const Key& key : keys) {
    if (drawn >= kFewestTilesAFrame && spent() >= budget) break;
    waiting_.erase(key);
    ++drawn;
    const Vec2 origin = originOf(key);
    const Rect area{origin.x, origin.y, side, side};
    std::vector<const Look*> inside;
    for (const Look& look : looks) {
      if (look.shows() && overlaps(look.box, area) && touches(look, key)) inside.push_back(&look);
    }
    if (inside.empty()) {
      if (tiles_.count(key)) painted.push_back({key, nullptr});  // emptied as the others are copied out
      continue;
    }
    RenderTexture* canvas = canvasAt(canvasesInUse++);
    if (!canvas) return false;
    makeTile(key, *canvas);
    const AffineTransform toTile = AffineTransform::translation(Vec2{-origin.x, -origin.y}) * layerToWorld;
    canvas->beginWithClear({0, 0, 0, 0});
    // Straight to the sprite's own drawing: a strand the tiles hold does not draw itself.
    for (const Look* look : inside) look->strand->Sprite::draw(*renderer, toTile * look->toLayer);
    canvas->end();
    painted.push_back({key, canvas});
  }
  filled_ += spent();
  return true;
}

bool StrandTiles::copyOut(std::vector<Painted>& painted) {
  const std::vector<Painted> now = std::move(painted);
  painted.clear();
  for (const Painted& p : now) {
    Tile& tile = tiles_.at(p.key);
    if (p.canvas && !p.canvas->copyInto(*pages_[tile.page].picture, tile.x, tile.y)) return false;
    tile.empty = !p.canvas;
  }
  return true;
}

std::vector<StrandTiles::Key> StrandTiles::waitingLongestFirst() const {
  std::vector<std::pair<uint64_t, Key>> byAge;
  byAge.reserve(waiting_.size());
  for (const auto& [key, since] : waiting_) byAge.push_back({since, key});
  std::sort(byAge.begin(), byAge.end());
  std::vector<Key> keys;
  keys.reserve(byAge.size());
  for (const auto& [since, key] : byAge) keys.push_back(key);
  return keys;
}

bool StrandTiles::update(const std::vector<StrandSprite*>& strands, const AffineTransform& unbreathed,
                         float pixelsPerPoint, bool unseen, double frameShare, bool sketchNow) {
  filled_ = 0;
  // Unseen, nothing may wait for the strands' pictures: the tiles wait until they are at hand.
  const auto atHand = [&] {
    const Renderer* renderer = Renderer::active();
    return renderer && std::all_of(strands.begin(), strands.end(), [&](const StrandSprite* s) {
             return !s->texture() || renderer->drawsAtOnce(*s->texture());
           });
  };
  const uint64_t frame = Services::director().frames();
  const bool everyFrame = updatedInFrame_ == 0 || updatedInFrame_ + 1 == frame;
  updatedInFrame_ = frame;
  if (pixelsPerPoint <= 0) return false;
  if (pixelsPerPoint != pixelsPerPoint_ || !near(unbreathed, layerToWorld_)) {
    tiles_.clear();
    pages_.clear();
    canvases_.clear();
    waiting_.clear();
    pixelsPerPoint_ = pixelsPerPoint;
    tilePoints_ = kTilePixels / pixelsPerPoint;
    borderPoints_ = 1 / pixelsPerPoint;
    layerToWorld_ = unbreathed;
    drawAllAgain();
  }
  if (tilesLost()) {
    // Their pictures went with the drawing context: drawn again from the strands, into new ones.
    tiles_.clear();
    pages_.clear();
    drawAllAgain();
  }
  const AffineTransform& layerToWorld = layerToWorld_;
  std::vector<Look> looks = looksOf(strands, layerToWorld);
  const std::optional<size_t> changed = changedSinceLastFrame(looks);
  const bool stillSinceLastFrame = changed == size_t{0};
  if (!unseen && keepsChanging(changed, looks.size())) {
    seen_ = looks;
    changing_ = true;
    heldSketch_ = false;
    markAll_ = true;  // most of it changed: all of it waits, once it stands still
    // Sketched if that draws less; otherwise, or failing, the strands draw themselves.
    if (sketched_ && !sketchNow) {
      sketch_.holdLatest();
      return true;
    }
    sketched_ = sketch_.savesFill() && sketch_.draw(looks, layerToWorld, Services::director().winSize());
    return sketched_;
  }
  // Every waiting tile is drawn at once where the tiles cannot show the hair as it stands:
  // after a sketch (the last one shows the hair, softened, for that one frame) and when
  // nothing is drawn yet (the strands draw themselves, for that one frame).
  bool catchUp = lost_ && !unseen;
  if (changing_) {
    changing_ = false;
    catchUp = true;
    heldSketch_ = sketched_;
    if (heldSketch_) sketch_.holdLatest();
  } else if (heldSketch_ && !stillSinceLastFrame) {
    heldSketch_ = sketch_.draw(looks, layerToWorld, Services::director().winSize());
  }
  // What a move changed waits to be drawn again: where each changed strand stood, and stands.
  if (markAll_ || !changed) {
    for (const auto& [key, tile] : tiles_) waiting_.emplace(key, frame);
    for (const Look& look : looks) markTiles(look, frame);
    for (const Look& look : seen_) markTiles(look, frame);
    markAll_ = false;
  } else {
    for (size_t i = 0; i < looks.size(); ++i) {
      if (same(looks[i], seen_[i])) continue;
      markTiles(looks[i], frame);
      markTiles(seen_[i], frame);
    }
  }
  seen_ = looks;
  // The tiles drawn last frame are copied out now, their drawing done; those drawn now are
  // copied out next frame, so that a tile shows the hair as it stood a frame before (a copy in
  // the frame that drew it would make it wait for that drawing). In frames not drawn one after
  // the other, as a scripted run draws them, every waiting tile is drawn and copied at once.
  if (!copyOut(uncopied_)) {
    drawAllAgain();
    return false;
  }
  // A frame's share: what a share of a screen's pixels pays for; all of them at once where
  // the tiles must catch up, none while unseen and the strands' pictures are not at hand.
  const double share = !everyFrame || catchUp ? std::numeric_limits<double>::infinity()
                       : !unseen || atHand()  ? frameShare
                                              : -1;
  std::vector<Painted> painted;
  const std::vector<Key> keys = share >= 0 ? waitingLongestFirst() : std::vector<Key>{};
  if (!drawTiles(keys, looks, layerToWorld, everyFrame ? uncopied_ : painted, share) || !copyOut(painted)) {
    drawAllAgain();
    return false;
  }
  const bool caughtUp = waiting_.empty() && uncopied_.empty();
  if (caughtUp) {
    lost_ = false;
    if (heldSketch_) sketch_.stop();
    heldSketch_ = false;
  }
  sketched_ = heldSketch_;
  return heldSketch_ || !lost_;
}

void StrandTiles::draw(Renderer& renderer, const AffineTransform& layerToScreen) {
  const AffineTransform worldToScreen = layerToScreen * layerToWorld_.inverse();
  if (sketched_) {
    sketch_.show(renderer, worldToScreen);
    return;
  }
  for (const auto& [key, tile] : tiles_) {
    if (!tile.empty) tile.shown->visit(renderer, worldToScreen * AffineTransform::translation(originOf(key)));
  }
}
