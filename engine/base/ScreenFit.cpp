/*
 * Works out once, in the constructor, the scale and the rectangle that place the design area in
 * the window; the other methods only convert with them. Window pixels count y downwards and the
 * design rectangle counts it upwards, so each point conversion flips y by the window height.
 */
#include "engine/base/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// NaN fails the comparison and also becomes 1, so the divisions by the design size never meet
// zero.
float atLeastOne(float v) { return v >= 1 ? v : 1; }

// Insets a host reports are trusted no further than to leave a pixel of the window free.
Insets clamped(Insets in, Size window) {
  auto sane = [](float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; };
  in = {sane(in.left), sane(in.top), sane(in.right), sane(in.bottom)};
  // Opposite edges are dropped as a pair: insets of 60 and 50 in a window 100 wide leave nothing,
  // so both become 0 while top and bottom are judged separately.
  if (in.left + in.right > window.width - 1) in.left = in.right = 0;
  if (in.top + in.bottom > window.height - 1) in.top = in.bottom = 0;
  return in;
}

}  // namespace

ScreenFit::ScreenFit(Size windowPixels, Size designPoints, Insets safeInsetsPixels)
    : window_{atLeastOne(windowPixels.width), atLeastOne(windowPixels.height)},
      designSize_{atLeastOne(designPoints.width), atLeastOne(designPoints.height)},
      insets_(clamped(safeInsetsPixels, window_)) {
  const float safeWidth = window_.width - insets_.left - insets_.right;
  const float safeHeight = window_.height - insets_.top - insets_.bottom;
  // A 320 by 480 design in a 1080 by 1920 window without insets gives 3.375 and 4; 3.375 wins, and
  // the 300 pixels of height left over put the design's bottom edge at 150.
  scale_ = std::min(safeWidth / designSize_.width, safeHeight / designSize_.height);
  const float width = designSize_.width * scale_, height = designSize_.height * scale_;
  design_ = {std::floor(insets_.left + (safeWidth - width) / 2), std::floor(insets_.bottom + (safeHeight - height) / 2),
             width, height};
}

Rect ScreenFit::visible() const {
  // (+ 0 keeps a corner at the origin from reading -0.)
  return {-design_.origin.x / scale_ + 0.0f, -design_.origin.y / scale_ + 0.0f, window_.width / scale_,
          window_.height / scale_};
}

Rect ScreenFit::safe() const {
  const Rect all = visible();
  return {all.origin.x + insets_.left / scale_, all.origin.y + insets_.bottom / scale_,
          all.size.width - (insets_.left + insets_.right) / scale_,
          all.size.height - (insets_.top + insets_.bottom) / scale_};
}

Vec2 ScreenFit::windowToDesign(Vec2 pixel) const {
  return {(pixel.x - design_.origin.x) / scale_, (window_.height - pixel.y - design_.origin.y) / scale_};
}

Vec2 ScreenFit::designToWindow(Vec2 point) const {
  return {design_.origin.x + point.x * scale_, window_.height - design_.origin.y - point.y * scale_};
}

}  // namespace engine
