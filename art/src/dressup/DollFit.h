#pragma once

// Where the whole girl (the dress-up room's doll) stands in a picture of her: plain data, so
// that the pictures and the tests that measure them share one set of numbers.

#include "Classes/dressup/DressUpLayout.h"

namespace art::doll_fit {

// Her extent in body points (y down, as the dress-up pictures are drawn) and her head.
inline constexpr double kTop = 56, kBottom = 820, kLeft = 36, kRight = 344;
inline constexpr double kHeadX = ::dressup::kFace.at.x, kHeadY = ::dressup::kBodyH - ::dressup::kFace.at.y;
inline constexpr double kHeadRx = 76;

// The character selection's girl ("Character_girl%d.png"): on-screen size at scale S, and the
// box she stands in (drawing points, y down), her feet on its bottom edge.
inline constexpr double kMenuW = 200, kMenuH = 428;
struct Box {
  double x, y, w, h;
};
inline constexpr Box kMenuBox{0, kMenuH * 0.16, kMenuW, kMenuH * 0.84 - 2};

// Drawing points per body point, and the body point `b` in the drawing, for a box.
struct Fit {
  double k, x0, y0;  // drawing = (x0 + bx * k, y0 + by * k)
  constexpr double x(double bx) const { return x0 + bx * k; }
  constexpr double y(double by) const { return y0 + by * k; }
};
constexpr Fit fitIn(const Box& b) {
  const double kw = b.w / (kRight - kLeft), kh = b.h / (kBottom - kTop);
  const double k = kw < kh ? kw : kh;
  return {k, b.x + b.w / 2 - (kLeft + kRight) / 2 * k, b.y + b.h - kBottom * k};
}

}  // namespace art::doll_fit
