#include "StrandTiles.h"

#include <algorithm>
#include <cmath>

#include "StrandSprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/scene/RenderTexture.h"

using namespace engine;

namespace {

constexpr int kTilePixels = 256;
// Drawing every tile at once costs the first frame tens of milliseconds; a few a frame, with
// the strands drawing themselves meanwhile, keeps each frame short.
constexpr size_t kTilesBuiltPerFrame = 3;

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

}  // namespace

StrandTiles::StrandTiles() = default;
StrandTiles::~StrandTiles() = default;

bool StrandTiles::same(const Look& a, const Look& b) {
  return a.strand == b.strand && ::same(a.toLayer, b.toLayer) && a.color == b.color && a.opacity == b.opacity &&
         a.visible == b.visible && a.flipX == b.flipX && a.texture == b.texture && a.rect == b.rect;
}

std::vector<StrandTiles::Look> StrandTiles::looksOf(const std::vector<StrandSprite*>& strands,
                                                    const AffineTransform& layerToWorld) const {
  std::vector<Look> looks;
  looks.reserve(strands.size());
  for (StrandSprite* s : strands) {
    const AffineTransform toLayer = s->nodeToParentTransform();
    const Size size = s->contentSize();
    looks.push_back({s, toLayer, s->color(), s->displayedOpacity(), s->isVisible(), s->isFlipX(), s->texture(),
                     s->textureRect(), (layerToWorld * toLayer).apply(Rect{0, 0, size.width, size.height})});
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

void StrandTiles::markTiles(const Rect& box, std::set<Key>& dirty) const {
  // A tile draws its border too: a strand just beyond its edge shows in it.
  const auto first = [&](float v) { return static_cast<int>(std::floor((v - borderPoints_) / tilePoints_)); };
  const auto last = [&](float v) { return static_cast<int>(std::floor((v + borderPoints_) / tilePoints_)); };
  for (int x = first(box.minX()); x <= last(box.maxX()); ++x) {
    for (int y = first(box.minY()); y <= last(box.maxY()); ++y) dirty.insert({x, y});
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
  return std::any_of(tiles_.begin(), tiles_.end(),
                     [](const auto& tile) { return tile.second.picture && tile.second.picture->lostItsGpuPixels(); });
}

void StrandTiles::drawAllAgain() {
  lost_ = true;
  building_ = false;
  uncopied_.clear();
}

void StrandTiles::makeTile(const Key& key, const RenderTexture& canvas) {
  Tile& tile = tiles_[key];
  if (!tile.picture) {
    const float side = tilePoints_ + 2 * borderPoints_;
    tile.picture = std::make_shared<Texture>("hair tile", canvas.pixelWidth(), canvas.pixelHeight(), pixelsPerPoint_);
    tile.shown = Sprite::createWithTexture(tile.picture);
    tile.shown->setFlipY(true);  // rows bottom-up, as the canvas's own
    tile.shown->setPosition({side / 2, side / 2});
    tile.shown->setTextureRect(Rect{borderPoints_, borderPoints_, tilePoints_, tilePoints_});
    tile.shown->setBlendFunc(kBlendPremultiplied);
  }
}

bool StrandTiles::drawTiles(const std::vector<Key>& keys, const std::vector<Look>& looks,
                            const AffineTransform& layerToWorld, std::vector<Painted>& painted) {
  Renderer* renderer = Renderer::active();
  if (!renderer) return false;
  // Each tile is drawn into a canvas of its own, so that all are copied out together: the first
  // copy waits for the drawing of them all, the others for nothing.
  const float side = tilePoints_ + 2 * borderPoints_;
  for (const Key& key : keys) {
    const Vec2 origin = originOf(key);
    const Rect area{origin.x, origin.y, side, side};
    std::vector<const Look*> inside;
    for (const Look& look : looks) {
      if (look.shows() && overlaps(look.box, area)) inside.push_back(&look);
    }
    if (inside.empty()) {
      if (tiles_.count(key)) painted.push_back({key, nullptr});  // emptied as the others are copied out
      continue;
    }
    RenderTexture* canvas = canvasAt(painted.size());
    if (!canvas) return false;
    makeTile(key, *canvas);
    const AffineTransform toTile = AffineTransform::translation(Vec2{-origin.x, -origin.y}) * layerToWorld;
    canvas->beginWithClear({0, 0, 0, 0});
    // Straight to the sprite's own drawing: a strand the tiles hold does not draw itself.
    for (const Look* look : inside) look->strand->Sprite::draw(*renderer, toTile * look->toLayer);
    canvas->end();
    painted.push_back({key, canvas});
  }
  return true;
}

bool StrandTiles::copyOut(std::vector<Painted>& painted) {
  const std::vector<Painted> now = std::move(painted);
  painted.clear();
  for (const Painted& p : now) {
    Tile& tile = tiles_.at(p.key);
    if (p.canvas && !p.canvas->copyInto(*tile.picture)) return false;
    tile.empty = !p.canvas;
  }
  return true;
}

bool StrandTiles::paint(const std::vector<Key>& keys, const std::vector<Look>& looks,
                        const AffineTransform& layerToWorld) {
  std::vector<Painted> painted;
  return drawTiles(keys, looks, layerToWorld, painted) && copyOut(painted);
}

bool StrandTiles::update(const std::vector<StrandSprite*>& strands, const AffineTransform& unbreathed,
                         float pixelsPerPoint, bool unseen) {
  // Unseen, nothing may wait for the strands' pictures: the tiles wait until they are at hand.
  const auto atHand = [&] {
    const Renderer* renderer = Renderer::active();
    return renderer && std::all_of(strands.begin(), strands.end(), [&](const StrandSprite* s) {
             return !s->texture() || renderer->drawsAtOnce(*s->texture());
           });
  };
  const size_t perFrame = !unseen ? kTilesBuiltPerFrame : atHand() ? 1 : 0;
  const uint64_t frame = Services::director().frames();
  const bool everyFrame = updatedInFrame_ + 1 == frame;
  updatedInFrame_ = frame;
  if (pixelsPerPoint <= 0) return false;
  if (pixelsPerPoint != pixelsPerPoint_ || !near(unbreathed, layerToWorld_)) {
    tiles_.clear();
    canvases_.clear();
    drawn_.clear();
    pixelsPerPoint_ = pixelsPerPoint;
    tilePoints_ = kTilePixels / pixelsPerPoint;
    borderPoints_ = 1 / pixelsPerPoint;
    layerToWorld_ = unbreathed;
    drawAllAgain();
  }
  if (tilesLost()) {
    // Their pictures went with the drawing context: drawn again from the strands, into new ones.
    tiles_.clear();
    drawAllAgain();
  }
  const AffineTransform& layerToWorld = layerToWorld_;
  std::vector<Look> looks = looksOf(strands, layerToWorld);
  const std::optional<size_t> changed = changedSinceLastFrame(looks);
  if (!unseen && keepsChanging(changed, looks.size())) {
    seen_ = looks;
    if (!changing_) drawAllAgain();  // into the tiles again once the hair stands still
    changing_ = true;
    // Sketched if that draws less; otherwise, or failing, the strands draw themselves.
    sketched_ = sketch_.savesFill() && sketch_.draw(looks, layerToWorld, Services::director().winSize());
    return sketched_;
  }
  if (changing_) {
    changing_ = sketched_ = false;
    sketch_.stop();
  }
  if (lost_) return build(looks, perFrame);
  std::set<Key> dirty;
  for (size_t i = 0; i < std::max(looks.size(), drawn_.size()); ++i) {
    if (i < looks.size() && i < drawn_.size() && same(looks[i], drawn_[i])) continue;
    if (i < looks.size()) markTiles(looks[i].box, dirty);
    if (i < drawn_.size()) markTiles(drawn_[i].box, dirty);
  }
  // Most of the hair changing: drawn straight while it keeps changing, into the tiles once it
  // stands still for a frame.
  const bool stillSinceLastFrame = changed == size_t{0};
  seen_ = looks;
  if (dirty.size() * 2 > std::max<size_t>(tiles_.size(), 8) && !stillSinceLastFrame) return false;
  if (dirty.size() > kTilesBuiltPerFrame) {
    // More than a frame's share to draw again: a few a frame, the strands drawing themselves
    // until all are drawn.
    lost_ = building_ = true;
    unbuilt_ = std::move(dirty);
    built_ = looks;
    return build(looks, perFrame);
  }
  // The tiles drawn last frame are copied out now, their drawing done; those to draw again are
  // drawn now and copied out next frame, so that the hair shows as it stood a frame before (a
  // copy in the frame that drew them would make it wait for that drawing). In frames not drawn
  // one after the other, as a scripted run draws them, they are copied at once.
  const std::vector<Key> keys{dirty.begin(), dirty.end()};
  if (!copyOut(uncopied_) ||
      !(everyFrame ? drawTiles(keys, looks, layerToWorld, uncopied_) : paint(keys, looks, layerToWorld))) {
    uncopied_.clear();
    lost_ = true;
    return false;
  }
  drawn_ = std::move(looks);
  return true;
}

bool StrandTiles::build(const std::vector<Look>& looks, size_t perFrame) {
  if (!building_) {
    building_ = true;
    unbuilt_.clear();
    for (const auto& [key, tile] : tiles_) unbuilt_.insert(key);
    for (const Look& look : looks) markTiles(look.box, unbuilt_);
  } else if (looks.size() != built_.size()) {
    for (const Look& look : looks) markTiles(look.box, unbuilt_);
    for (const Look& look : built_) markTiles(look.box, unbuilt_);
  } else {
    for (size_t i = 0; i < looks.size(); ++i) {
      if (same(looks[i], built_[i])) continue;
      markTiles(looks[i].box, unbuilt_);
      markTiles(built_[i].box, unbuilt_);
    }
  }
  built_ = looks;
  seen_ = looks;
  // Tiles drawn last frame are copied out now, when their drawing is done: copied in the frame
  // that drew them, they would make it wait for that drawing. The tiles are shown from the
  // frame that copies the last of them.
  if (!copyOut(uncopied_)) {
    building_ = false;
    return false;
  }
  if (unbuilt_.empty()) {
    building_ = false;
    lost_ = false;
    drawn_ = looks;
    return true;
  }
  std::vector<Key> now;
  while (now.size() < perFrame && !unbuilt_.empty()) {
    now.push_back(unbuilt_.extract(unbuilt_.begin()).value());
  }
  if (!drawTiles(now, looks, layerToWorld_, uncopied_)) {
    uncopied_.clear();
    building_ = false;
  }
  return false;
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
