#include "IrisMask.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Coverage.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"

using namespace engine;

namespace {

// Cells next to the transparent ones hold the opening's soft edge: the box takes them in.
constexpr int kEdgeCells = 2;
// The rim is drawn in runs of bands this many cells high.
constexpr int kRunCellRows = 2;

Rect intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
  const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

std::shared_ptr<IrisMask> IrisMask::create(const std::string& picture) {
  auto mask = makeNode<IrisMask>();
  mask->setDisplayFrame(SpriteFrame::fromFile(picture));
  return mask;
}

std::optional<IrisMask::Opening> IrisMask::opening() const {
  const Texture* picture = texture();
  const Coverage* marks = picture ? picture->coverage() : nullptr;
  if (!marks || picture->contentSize().width <= 0 || picture->contentSize().height <= 0) return std::nullopt;
  const Coverage::Band clear = marks->unmarkedBounds();
  if (clear.x1 <= clear.x0) return std::nullopt;
  // Pixels of the picture to the sprite's own points, rows bottom-up.
  const float across = static_cast<float>(marks->pixelWidth()) / picture->contentSize().width;
  const float down = static_cast<float>(marks->pixelHeight()) / picture->contentSize().height;
  const Rect rect = textureRect();
  const auto x = [&](int px) { return static_cast<float>(px) / across - rect.minX(); };
  const auto y = [&](int py) { return rect.size.height - (static_cast<float>(py) / down - rect.minY()); };
  const int edge = kEdgeCells * Coverage::kCell;
  Opening o;
  const float left = x(clear.x0 - edge), right = x(clear.x1 + edge);
  const float top = y(clear.y0 - edge), bottom = y(clear.y1 + edge);
  o.box = {left, bottom, right - left, top - bottom};
  o.centre = {(x(clear.x0) + x(clear.x1)) / 2, (y(clear.y0) + y(clear.y1)) / 2};
  o.radius = std::min(x(clear.x1) - x(clear.x0), y(clear.y0) - y(clear.y1)) / 2;
  return o;
}

Rect IrisMask::screenInOwnPoints(const AffineTransform& toWorld) const {
  return toWorld.inverse().apply(Services::director().screen().visible());
}

std::optional<Rect> IrisMask::uncovered() const {
  const std::optional<Opening> o = opening();
  if (!o || !isVisibleInTree()) return std::nullopt;
  const AffineTransform toWorld = nodeToWorldTransform();
  if (toWorld.b != 0 || toWorld.c != 0) return std::nullopt;  // only an upright mask hides a rectangle
  // The screen in world points: the design area and whatever the window shows round it.
  const Rect screen = Services::director().screen().visible();
  const Rect box = toWorld.apply(o->box);
  if (box.minX() <= screen.minX() && box.minY() <= screen.minY() && box.maxX() >= screen.maxX() &&
      box.maxY() >= screen.maxY()) {
    return std::nullopt;
  }
  return intersection(box, screen);
}

void IrisMask::draw(Renderer& renderer, const AffineTransform& toWorld) {
  const std::optional<Opening> o = opening();
  if (!o || !texture() || toWorld.b != 0 || toWorld.c != 0) {
    Sprite::draw(renderer, toWorld);
    return;
  }
  const Rect screen = screenInOwnPoints(toWorld);
  // The screen within the fully transparent circle: nothing to draw.
  const float farX = std::max(std::abs(screen.minX() - o->centre.x), std::abs(screen.maxX() - o->centre.x));
  const float farY = std::max(std::abs(screen.minY() - o->centre.y), std::abs(screen.maxY() - o->centre.y));
  if (std::hypot(farX, farY) < o->radius) return;
  const Size size = contentSize();
  const Rect& b = o->box;
  std::vector<Rect> parts{
      {0, 0, size.width, b.minY()},                                // below the opening's box
      {0, b.maxY(), size.width, size.height - b.maxY()},           // above it
      {0, b.minY(), b.minX(), b.size.height},                      // left of it
      {b.maxX(), b.minY(), size.width - b.maxX(), b.size.height},  // right of it
  };
  // The box itself, where its pixels show: the opening's rim, run by run.
  for (const Rect& run : rimRuns()) parts.push_back(intersection(run, b));
  const Rect rect = textureRect();
  for (const Rect& part : parts) {
    const Rect shown = intersection(intersection(part, Rect{0, 0, size.width, size.height}), screen);
    if (shown.size.width <= 0 || shown.size.height <= 0) continue;
    // The sprite's own points, bottom-up, to the picture's, top-down.
    const float x0 = rect.minX() + shown.minX(), x1 = rect.minX() + shown.maxX();
    const float top = rect.minY() + size.height - shown.maxY(), bottom = rect.minY() + size.height - shown.minY();
    renderer.drawQuad(quad(toWorld, Part{top, bottom, x0, x1, x0, x1}), texture(), blendFunc());
  }
}

const std::vector<Rect>& IrisMask::rimRuns() const {
  const Coverage* marks = texture()->coverage();
  if (marks == runsOf_ && marks->version() == runsVersion_) return runs_;
  runsOf_ = marks;
  runsVersion_ = marks->version();
  runs_.clear();
  const Size picture = texture()->contentSize();
  const float across = static_cast<float>(marks->pixelWidth()) / picture.width;
  const float down = static_cast<float>(marks->pixelHeight()) / picture.height;
  const Rect rect = textureRect();
  for (const Coverage::Band& r : marks->runs(kRunCellRows, 1)) {
    // Pixels of the picture, rows top-down, to the sprite's own points, bottom-up.
    const float x0 = static_cast<float>(r.x0) / across - rect.minX(),
                x1 = static_cast<float>(r.x1) / across - rect.minX();
    const float y0 = rect.size.height - (static_cast<float>(r.y1) / down - rect.minY());
    const float y1 = rect.size.height - (static_cast<float>(r.y0) / down - rect.minY());
    runs_.push_back({x0, y0, x1 - x0, y1 - y0});
  }
  return runs_;
}
