/*
 * Builds, combines, inverts and applies 2D affine transforms.
 */
#include "engine/base/Geometry.h"

#include <numbers>

namespace engine {

AffineTransform AffineTransform::rotation(float degrees) {
  // The minus makes positive angles clockwise: 90 degrees gives cs = 0 and sn = -1, so (1, 0) goes
  // to (0, -1).
  const double rad = -degrees * std::numbers::pi / 180.0;
  const auto cs = static_cast<float>(std::cos(rad));
  const auto sn = static_cast<float>(std::sin(rad));
  return {cs, sn, -sn, cs, 0, 0};
}

AffineTransform AffineTransform::operator*(const AffineTransform& in) const {
  return {a * in.a + c * in.b, b * in.a + d * in.b,        a * in.c + c * in.d,
          b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
}

AffineTransform AffineTransform::inverse() const {
  const float det = a * d - b * c;
  // A transform that flattens the plane has no inverse; the all-zero result sends every point to
  // the origin.
  if (det == 0) return {0, 0, 0, 0, 0, 0};
  const float k = 1.0f / det;
  return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

Rect AffineTransform::apply(const Rect& r) const {
  // All four corners are needed, since after a rotation or mirroring any of them may be the
  // outermost.
  const Vec2 p[4] = {apply(Vec2{r.minX(), r.minY()}), apply(Vec2{r.maxX(), r.minY()}), apply(Vec2{r.minX(), r.maxY()}),
                     apply(Vec2{r.maxX(), r.maxY()})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
