/*
 * Draws a texture rectangle as one or more quads. draw() chooses between the whole rectangle and
 * the bands from visibleParts(), which leave out areas the texture's coverage reports as empty,
 * and quad() turns either into world corners with texture coordinates. The bands are cached in
 * visible_ and rebuilt when the coverage, its version or the rectangle differs.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"

namespace engine {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

std::shared_ptr<Sprite> Sprite::create(const std::string& file) { return create(SpriteFrame::fromFile(file)); }

std::shared_ptr<Sprite> Sprite::create(const SpriteFrame& frame) {
  auto sprite = makeNode<Sprite>();
  sprite->setDisplayFrame(frame);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> texture) {
  // The texture must not be null: its size is read before the pointer is moved into the frame.
  const Size size = texture->contentSize();
  return create(SpriteFrame{std::move(texture), Rect{0, 0, size.width, size.height}});
}

void Sprite::setTextureRect(const Rect& rect) {
  rect_ = rect;
  setContentSize(rect.size);
}

void Sprite::setDisplayFrame(const SpriteFrame& frame) {
  texture_ = frame.texture;
  setTextureRect(frame.rect);
}

bool Sprite::isFrameDisplayed(const SpriteFrame& frame) const {
  return frame.texture == texture_ && frame.rect == rect_;
}

Renderer::Quad Sprite::quad(const AffineTransform& toWorld, const Part& part) const {
  const Size size = contentSize();
  const Size tex = texture_ ? texture_->contentSize() : Size{};
  const bool mapped = tex.width > 0 && tex.height > 0;
  const Color3B c = color();
  const uint8_t a = displayedOpacity();
  // A point of the texture (points, rows top-down) where the sprite shows it: texture rows
  // run top-down, the sprite's points bottom-up.
  auto corner = [&](float x, float y) {
    // For a 30x40 rectangle at (10, 20), texture point (10, 20) becomes local (0, 40), the top
    // left, and y = 60 becomes local 0. Flipping mirrors within the content size, while the
    // texture coordinates below keep the unflipped x and y.
    float localX = x - rect_.minX(), localY = size.height - (y - rect_.minY());
    if (flipX_) localX = size.width - localX;
    if (flipY_) localY = size.height - localY;
    const Vec2 p = toWorld.apply(Vec2{localX, localY});
    return Vertex{p.x, p.y, mapped ? x / tex.width : 0, mapped ? y / tex.height : 0, c.r, c.g, c.b, a};
  };
  Renderer::Quad q{{corner(part.bottomLeft, part.bottom), corner(part.bottomRight, part.bottom),
                    corner(part.topLeft, part.top), corner(part.topRight, part.top)}};
  if (!mapped) {  // no picture to map: the whole of the white texture
    // Set before the swaps below, so a flip moves these coordinates along with their corners.
    q.corners[0].v = q.corners[1].v = 1;
    q.corners[1].u = q.corners[3].u = 1;
  }
  // Flipped, the corners must still run bottom-left, bottom-right, top-left, top-right.
  if (flipX_) {
    std::swap(q.corners[0], q.corners[1]);
    std::swap(q.corners[2], q.corners[3]);
  }
  if (flipY_) {
    std::swap(q.corners[0], q.corners[2]);
    std::swap(q.corners[1], q.corners[3]);
  }
  return q;
}

namespace {

// An extra quad costs the rasteriser about as much as a few hundred pixels of fill (measured
// on llvmpipe): bands pay only where each saves more than that.
constexpr float kPointsSavedPerExtraBand = 256;

long long areaOf(const Coverage::Band& b) { return static_cast<long long>(b.x1 - b.x0) * (b.y1 - b.y0); }

// Needs at least one band, ordered from the top down: y0 is taken from the first band and never
// lowered.
Coverage::Band enclosing(const std::vector<Coverage::Band>& bands) {
  Coverage::Band all = bands.front();
  for (const Coverage::Band& b : bands) {
    all.x0 = std::min(all.x0, b.x0);
    all.x1 = std::max(all.x1, b.x1);
    all.y1 = std::max(all.y1, b.y1);
  }
  return all;
}

// Areas are in coverage pixels, so the limit in square points is scaled to match. Three 40x16
// bands inside a 100x48 box draw 1920 of 4800 pixels and save 2880; at one pixel per square point
// the two extra quads need 512, so the split stays. Fewer than two bands return true, which also
// keeps an empty list away from enclosing().
bool worthSplitting(const std::vector<Coverage::Band>& bands, float pixelsPerSquarePoint) {
  if (bands.size() < 2) return true;
  long long drawn = 0;
  for (const Coverage::Band& b : bands) drawn += areaOf(b);
  const auto saved = static_cast<float>(areaOf(enclosing(bands)) - drawn);
  return saved >= kPointsSavedPerExtraBand * pixelsPerSquarePoint * static_cast<float>(bands.size() - 1);
}

}  // namespace

// Needs a texture with coverage, which draw() checks before calling.
const std::vector<Sprite::Part>& Sprite::visibleParts() const {
  const Coverage* coverage = texture_->coverage();
  if (visible_.coverage == coverage && visible_.version == coverage->version() && visible_.rect == rect_) {
    return visible_.parts;
  }
  // The key is stored before the size check, so a texture without area is remembered as having no
  // parts.
  visible_ = {coverage, coverage->version(), rect_, {}};
  const Size tex = texture_->contentSize();
  if (tex.width <= 0 || tex.height <= 0) return visible_.parts;
  const float across = static_cast<float>(coverage->pixelWidth()) / tex.width;
  const float down = static_cast<float>(coverage->pixelHeight()) / tex.height;
  // Rounds outward to take in partly covered pixels: at 2 pixels per point, 10.3 to 30.2 points
  // become pixels 20 to 61.
  const int x0 = static_cast<int>(std::floor(rect_.minX() * across));
  const int x1 = static_cast<int>(std::ceil(rect_.maxX() * across));
  const int y0 = static_cast<int>(std::floor(rect_.minY() * down));
  const int y1 = static_cast<int>(std::ceil(rect_.maxY() * down));
  // Bands of about 16 pixels: enough to follow a thin, slanted or curved picture.
  const int maxBands = std::clamp((y1 - y0) / 16, 1, 16);
  std::vector<Coverage::Band> bands = coverage->bands(x0, y0, x1, y1, maxBands);
  if (!worthSplitting(bands, across * down)) bands = {enclosing(bands)};
  // Back to points, clamped because the outward rounding can pass the rectangle: pixel 20 would be
  // 10 points, but the edge stays at 10.3.
  auto left = [&](const Coverage::Band& b) { return std::max(rect_.minX(), static_cast<float>(b.x0) / across); };
  auto right = [&](const Coverage::Band& b) { return std::min(rect_.maxX(), static_cast<float>(b.x1) / across); };
  auto row = [&](int y) { return std::clamp(static_cast<float>(y) / down, rect_.minY(), rect_.maxY()); };
  for (size_t i = 0; i < bands.size(); ++i) {
    const Coverage::Band& b = bands[i];
    Part part{row(b.y0), row(b.y1), left(b), right(b), left(b), right(b)};
    // An edge two bands share spans both, so that both draw it from the same two corners.
    if (i > 0 && bands[i - 1].y1 == b.y0) {
      // If the band above spans 10 to 40 and this one 20 to 60, both take 10 to 60 on the shared
      // edge. The part above is already stored, so its bottom ends are rewritten in place.
      part.topLeft = std::min(part.topLeft, left(bands[i - 1]));
      part.topRight = std::max(part.topRight, right(bands[i - 1]));
      visible_.parts.back().bottomLeft = part.topLeft;
      visible_.parts.back().bottomRight = part.topRight;
    }
    visible_.parts.push_back(part);
  }
  return visible_.parts;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& toWorld) {
  if (!texture_) return;
  // Leaving out transparent areas is right only for blends where they change nothing; other blends
  // get the whole rectangle, even at zero opacity.
  if (blend_.skipsTransparent()) {
    if (displayedOpacity() == 0) return;
    if (texture_->coverage() && !texture_->isOpaque()) {
      for (const Part& part : visibleParts()) renderer.drawQuad(quad(toWorld, part), texture_.get(), blend_);
      return;
    }
  }
  const Part whole{rect_.minY(), rect_.maxY(), rect_.minX(), rect_.maxX(), rect_.minX(), rect_.maxX()};
  renderer.drawQuad(quad(toWorld, whole), texture_.get(), blend_);
}

}  // namespace engine
