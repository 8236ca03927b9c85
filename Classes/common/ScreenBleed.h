#pragma once

// How far past the design area pictures are drawn, so that a screen of another shape than the
// design's shows more of each scene instead of bars: the art generator draws them so and the
// scenes place them by it. Screen points, on each side. Plain data: both read it.
namespace screen_bleed {

// The widest screen shows about 155 points more either side (a split screen's nearly square
// half with its system bars taken off), the tallest about 90 more above and below (21:9).
inline constexpr float kAcross = 165, kUpDown = 100;

struct Sides {
  float left = 0, right = 0, bottom = 0, top = 0;
};
// A scene's backdrop: all round.
inline constexpr Sides kBackdrop{kAcross, kAcross, kUpDown, kUpDown};
// A ledge standing on the design area's bottom edge: on either side and below it.
inline constexpr Sides kAlongBottom{kAcross, kAcross, kUpDown, 0};
// A tray on the bottom edge, its rounded ends shown: below it only.
inline constexpr Sides kBelow{0, 0, kUpDown, 0};

// The anchor point (shares of the picture with its bleed) at which the design part's centre
// stands: a picture of `width` x `height` points of its own, bleed included, shown at
// (shownX, shownY) times its points.
struct Share {
  float x, y;
};
constexpr Share designCentre(Sides s, float width, float height, float shownX = 1, float shownY = 1) {
  const float left = s.left / shownX, right = s.right / shownX, bottom = s.bottom / shownY, top = s.top / shownY;
  return {(left + (width - left - right) / 2) / width, (bottom + (height - bottom - top) / 2) / height};
}

}  // namespace screen_bleed
