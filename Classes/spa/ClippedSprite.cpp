#include "spa/ClippedSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Coverage.h"
#include "engine/render/Texture.h"
#include "engine/scene/SpriteFrame.h"

using namespace engine;

namespace spa {

namespace {

constexpr int kTile = 16;  // pixels a side

}  // namespace

std::shared_ptr<ClippedSprite> ClippedSprite::create(const std::string& file) {
  auto sprite = makeNode<ClippedSprite>();
  sprite->setDisplayFrame(SpriteFrame::fromFile(file));
  return sprite;
}

std::shared_ptr<ClippedSprite> ClippedSprite::createWithTexture(std::shared_ptr<Texture> texture) {
  auto sprite = makeNode<ClippedSprite>();
  const Size size = texture->contentSize();
  sprite->setDisplayFrame({std::move(texture), Rect{0, 0, size.width, size.height}});
  return sprite;
}

void ClippedSprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  if (!texture() || displayedOpacity() == 0) return;
  const std::vector<Rect>* parts = clip_ ? clip_() : nullptr;
  if (!parts) {
    drawWhole(renderer, nodeToWorld);
    return;
  }
  // Each rectangle in this sprite's points, then in its picture's points (rows top-down).
  const AffineTransform parentToLocal = nodeToParentTransform().inverse();
  const Rect rect = textureRect();
  const Size size = contentSize();
  for (const Rect& part : *parts) {
    const Rect local = parentToLocal.apply(part);
    float x0 = local.minX(), x1 = local.maxX();
    if (isFlipX()) x0 = size.width - local.maxX(), x1 = size.width - local.minX();
    float y0 = size.height - local.maxY(), y1 = size.height - local.minY();
    if (isFlipY()) y0 = local.minY(), y1 = local.maxY();
    const float left = std::max(rect.minX(), rect.minX() + x0), right = std::min(rect.maxX(), rect.minX() + x1);
    const float top = std::max(rect.minY(), rect.minY() + y0), bottom = std::min(rect.maxY(), rect.minY() + y1);
    if (left >= right || top >= bottom) continue;
    renderer.drawQuad(quad(nodeToWorld, {top, bottom, left, right, left, right}), texture(), blendFunc());
  }
}

void ClippedSprite::drawWhole(Renderer& renderer, const AffineTransform& nodeToWorld) {
  // Turned, tiles side by side would meet on slanted edges drawn twice or missed: the
  // engine's own bands join up there.
  const bool upright = nodeToWorld.b == 0 && nodeToWorld.c == 0;
  if (!upright || !blendFunc().skipsTransparent() || !texture()->coverage() || texture()->isOpaque()) {
    Sprite::draw(renderer, nodeToWorld);
    return;
  }
  for (const Part& part : visibleTiles()) renderer.drawQuad(quad(nodeToWorld, part), texture(), blendFunc());
}

const std::vector<Sprite::Part>& ClippedSprite::visibleTiles() {
  const Coverage* coverage = texture()->coverage();
  const Rect rect = textureRect();
  if (tiles_.coverage == coverage && tiles_.version == coverage->version() && tiles_.rect == rect) return tiles_.parts;
  tiles_ = {coverage, coverage->version(), rect, {}};
  const Size tex = texture()->contentSize();
  if (tex.width <= 0 || tex.height <= 0) return tiles_.parts;
  const float across = static_cast<float>(coverage->pixelWidth()) / tex.width;
  const float down = static_cast<float>(coverage->pixelHeight()) / tex.height;
  const int x0 = static_cast<int>(std::floor(rect.minX() * across)),
            x1 = static_cast<int>(std::ceil(rect.maxX() * across));
  const int y0 = static_cast<int>(std::floor(rect.minY() * down)), y1 = static_cast<int>(std::ceil(rect.maxY() * down));
  auto column = [&](int x) { return std::clamp(static_cast<float>(x) / across, rect.minX(), rect.maxX()); };
  auto row = [&](int y) { return std::clamp(static_cast<float>(y) / down, rect.minY(), rect.maxY()); };
  // Rows of tiles; in each, tiles with visible pixels side by side make one part, from the
  // first one's hull to the last one's. Rows share their edges exactly, so none is drawn twice.
  for (int y = y0; y < y1; y += kTile) {
    const int yEnd = std::min(y + kTile, y1);
    int from = -1, to = -1;
    auto close = [&] {
      if (from >= 0) tiles_.parts.push_back({row(y), row(yEnd), column(from), column(to), column(from), column(to)});
      from = -1;
    };
    for (int x = x0; x < x1; x += kTile) {
      // Each tile's own hull, a pixel wider each way so that filtering keeps its edges.
      const auto hull = coverage->bands(std::max(x - 1, x0), std::max(y - 1, y0), std::min(x + kTile + 1, x1),
                                        std::min(yEnd + 1, y1), 1);
      if (hull.empty()) continue;
      if (from >= 0 && hull.front().x0 > to) close();
      if (from < 0) from = hull.front().x0;
      to = std::max(to, hull.front().x1);
    }
    close();
  }
  return tiles_.parts;
}

}  // namespace spa
