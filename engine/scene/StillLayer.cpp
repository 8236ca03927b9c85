#include "engine/scene/StillLayer.h"

#include <algorithm>
#include <cstring>

#include "engine/render/GlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// Frames the children must stand still before their picture is made: a layer that moves
// now and then (a transition, a screen turned) is not drawn offscreen on every move.
constexpr int kStillFrames = 8;

void add(std::vector<uint32_t>& look, float v) {
  uint32_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  look.push_back(bits);
}

void add(std::vector<uint32_t>& look, const AffineTransform& t) {
  for (float v : {t.a, t.b, t.c, t.d, t.tx, t.ty}) add(look, v);
}

// A picture by its generation, not its address: a texture freed and another made at the same
// address, or the same texture given other pixels, must not look unchanged.
void add(std::vector<uint32_t>& look, const Texture* texture) {
  const uint64_t generation = texture ? texture->pictureGeneration() : 0;
  look.push_back(static_cast<uint32_t>(generation));
  look.push_back(static_cast<uint32_t>(generation >> 32));
}

// Everything of `node` and its subtree that its pixels follow.
void addLook(std::vector<uint32_t>& look, const Node& node, const AffineTransform& toWorld) {
  look.push_back(node.isVisible() ? 1 : 0);
  if (!node.isVisible()) return;
  add(look, toWorld);
  const Color3B c = node.color();
  look.push_back(static_cast<uint32_t>(node.displayedOpacity()) << 24 | static_cast<uint32_t>(c.r) << 16 |
                 static_cast<uint32_t>(c.g) << 8 | c.b);
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    add(look, sprite->texture());
    const Rect r = sprite->textureRect();
    for (float v : {r.origin.x, r.origin.y, r.size.width, r.size.height}) add(look, v);
    look.push_back((sprite->isFlipX() ? 1 : 0) | (sprite->isFlipY() ? 2 : 0));
    look.push_back(sprite->blendFunc().src);
    look.push_back(sprite->blendFunc().dst);
  }
  look.push_back(static_cast<uint32_t>(node.children().size()));
  for (const auto& child : node.children()) addLook(look, *child, toWorld * child->nodeToParentTransform());
}

// The parts of `pieces` outside `hole`: each piece it cuts into, the rows below and above
// it across the piece and the columns either side of it between.
std::vector<Rect> without(const std::vector<Rect>& pieces, const Rect& hole) {
  std::vector<Rect> out;
  for (const Rect& p : pieces) {
    const float x0 = std::max(p.minX(), hole.minX()), x1 = std::min(p.maxX(), hole.maxX());
    const float y0 = std::max(p.minY(), hole.minY()), y1 = std::min(p.maxY(), hole.maxY());
    if (x0 >= x1 || y0 >= y1) {
      out.push_back(p);
      continue;
    }
    const auto keep = [&](float left, float bottom, float right, float top) {
      if (left < right && bottom < top) out.push_back({left, bottom, right - left, top - bottom});
    };
    keep(p.minX(), p.minY(), p.maxX(), y0);
    keep(p.minX(), y1, p.maxX(), p.maxY());
    keep(p.minX(), y0, x0, y1);
    keep(x1, y0, p.maxX(), y1);
  }
  return out;
}

// Whether every picture of the subtree can be drawn at once: the picture is made only then,
// so that making it waits for no decode.
bool allUploaded(const Node& node, const Renderer& renderer) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
      sprite && sprite->texture() && !renderer.drawsAtOnce(*sprite->texture())) {
    return false;
  }
  for (const auto& child : node.children()) {
    if (!allUploaded(*child, renderer)) return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<StillLayer> StillLayer::create() { return makeNode<StillLayer>(); }

// The whole window in world points: the picture is of all the screen shows, beyond the
// design area too.
Rect StillLayer::screenShown() { return Services::director().screen().visible(); }

std::vector<uint32_t> StillLayer::lookOf(const AffineTransform& toWorld) const {
  std::vector<uint32_t> look;
  const Rect screen = screenShown();
  for (float v : {screen.origin.x, screen.origin.y, screen.size.width, screen.size.height}) add(look, v);
  addLook(look, *this, toWorld);
  return look;
}

bool StillLayer::pictureShowsNow() const {
  return picture_ && picture_->glName() != 0 && picture_->contextGeneration() == GlRenderer::contextGeneration() &&
         look_ == pictured_;
}

bool StillLayer::coversTheScreenOpaquely(const AffineTransform& toWorld) const {
  const Rect screen = screenShown();
  for (const auto& child : children()) {
    const auto* sprite = dynamic_cast<const Sprite*>(child.get());
    if (!sprite || !sprite->isVisible() || !sprite->texture() || !sprite->texture()->isOpaque() ||
        sprite->displayedOpacity() != 255 || !(sprite->blendFunc() == kBlendAlpha)) {
      continue;
    }
    const AffineTransform t = toWorld * sprite->nodeToParentTransform();
    const Size size = sprite->contentSize();
    const Rect box = t.apply(Rect{0, 0, size.width, size.height});
    const bool upright = t.b == 0 && t.c == 0;
    if (upright && box.minX() <= screen.minX() && box.minY() <= screen.minY() && box.maxX() >= screen.maxX() &&
        box.maxY() >= screen.maxY()) {
      return true;
    }
  }
  return false;
}

void StillLayer::addCover(const std::shared_ptr<Node>& cover, Rect hidden) { covers_.push_back({cover, hidden}); }

std::vector<Rect> StillLayer::hiddenNow(const AffineTransform& toWorld) const {
  std::vector<Rect> hidden;
  for (const Cover& cover : covers_) {
    const std::shared_ptr<Node> node = cover.node.lock();
    if (!node || !node->isVisibleInTree() || node->displayedOpacity() != 255) continue;
    // Where the cover stands against this layer, carried to where the layer is drawn now.
    const AffineTransform coverToWorld = toWorld * worldToNodeTransform() * node->nodeToWorldTransform();
    if (coverToWorld.b != 0 || coverToWorld.c != 0) continue;  // only an upright cover hides a rectangle
    hidden.push_back(coverToWorld.apply(cover.hidden));
  }
  return hidden;
}

void StillLayer::drawPicture(Renderer& renderer, const AffineTransform& toWorld) {
  const std::vector<Rect> hidden = hiddenNow(toWorld);
  if (hidden.empty()) {
    shown_->visit(renderer, AffineTransform{});
    return;
  }
  const Rect screen = screenShown();
  std::vector<Rect> pieces{screen};
  for (const Rect& h : hidden) pieces = without(pieces, h);
  // The pieces and what covers the rest leave nothing of the screen to clear.
  if (picture_->isOpaque()) renderer.targetCoveredOpaquely();
  // The picture's points are the world's less the screen's corner, its rows (flipped)
  // running the world's way.
  const AffineTransform shownToWorld = shown_->nodeToParentTransform();
  for (Rect p : pieces) {
    p.origin = p.origin - screen.origin;
    const Sprite::Part part{p.minY(), p.maxY(), p.minX(), p.maxX(), p.minX(), p.maxX()};
    renderer.drawQuad(shown_->quad(shownToWorld, part), picture_.get(), shown_->blendFunc());
  }
}

void StillLayer::drawCanvas(const AffineTransform& parentToWorld) {
  Renderer* drawing = Renderer::active();
  if (!drawing || failedOn_ == GlRenderer::contextGeneration() || !allUploaded(*this, *drawing)) return;
  const Rect screen = screenShown();
  auto canvas = RenderTexture::create(screen.size.width, screen.size.height);
  if (!canvas) {  // logged where it failed; not tried again on this context
    failedOn_ = GlRenderer::contextGeneration();
    return;
  }
  canvas->beginWithClear({0, 0, 0, 0});
  // Into the canvas, with the renderer it draws on, whatever this frame is drawn with; the
  // screen's corner at the canvas's.
  Node::visit(*drawing, AffineTransform::translation(Vec2{} - screen.origin) * parentToWorld);
  canvas->end();
  canvas_ = std::move(canvas);
  canvasLook_ = look_;
  canvasOpaque_ = coversTheScreenOpaquely(parentToWorld * nodeToParentTransform());
}

void StillLayer::takePicture() {
  const std::shared_ptr<RenderTexture> canvas = std::move(canvas_);
  // Drawn last frame: a child that changed since, or a lost context, leaves it unused.
  if (canvasLook_ != look_ || canvas->isLost()) return;
  auto picture = std::make_shared<Texture>("still layer", canvas->pixelWidth(), canvas->pixelHeight(),
                                           Services::director().contentScale());
  if (!canvas->copyInto(*picture)) {
    failedOn_ = GlRenderer::contextGeneration();
    return;
  }
  picture->setOpaque(canvasOpaque_);
  picture_ = picture;
  const Rect screen = screenShown();
  shown_ = Sprite::createWithTexture(std::move(picture));
  shown_->setFlipY(true);  // rows bottom-up, as the canvas's own
  shown_->setPosition({screen.origin.x + screen.size.width / 2, screen.origin.y + screen.size.height / 2});
  // Drawn over a transparent canvas with alpha blending, the colours came out premultiplied.
  if (!canvasOpaque_) shown_->setBlendFunc(kBlendPremultiplied);
  pictured_ = look_;
}

void StillLayer::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  showedPicture_ = false;
  if (!isVisible()) return;
  std::vector<uint32_t> look = lookOf(parentToWorld * nodeToParentTransform());
  stillFrames_ = look == look_ ? stillFrames_ + 1 : 0;
  look_ = std::move(look);
  if (canvas_) takePicture();
  if (pictureShowsNow()) {
    showedPicture_ = true;
    drawPicture(renderer, parentToWorld * nodeToParentTransform());
    return;
  }
  // Drawn in one frame, copied out and shown in the next: copied or sampled in the frame that
  // drew it, the picture would make that frame wait for its drawing.
  if (stillFrames_ >= kStillFrames) drawCanvas(parentToWorld);
  Node::visit(renderer, parentToWorld);
}

void StillLayer::onExit() {
  Node::onExit();
  // Made again when the layer stands on the screen once more.
  picture_.reset();
  shown_.reset();
  canvas_.reset();
  look_.clear();
  pictured_.clear();
  stillFrames_ = 0;
}

}  // namespace engine
