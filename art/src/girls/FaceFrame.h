#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Pictures.h"
#include "girls/FaceGeometry.h"

namespace art {

// One face picture as its scene shows it: the sprite's placement, the layer's y scale and
// the picture's on-screen size in points. Drawing happens in on-screen points (y down), so
// that round things look round whatever the sprite's scales; scene and picture points are
// converted here, so every part is drawn where the face geometry says.
struct FaceFrame {
  girls::Placement place;
  double layerY = 1;
  double w = 0, h = 0;

  // On-screen points per picture point.
  double ax() const { return place.kx * kSx; }
  double ay() const { return place.ky * kSy * layerY; }
  // A scene point (design units, y up) in drawing coordinates.
  girls::Pt scene(girls::Pt p) const {
    return {w / 2 + (p.x - place.at.x) * kSx, h / 2 - (p.y - place.at.y) * kSy * layerY};
  }
  // A point in picture points from the picture's centre (y up) in drawing coordinates.
  girls::Pt local(girls::Pt p) const { return {w / 2 + p.x * ax(), h / 2 - p.y * ay()}; }
  // Path steps through points given in picture points (as local()).
  void moveTo(cairo_t* cr, girls::Pt p) const {
    const girls::Pt q = local(p);
    cairo_move_to(cr, q.x, q.y);
  }
  void lineTo(cairo_t* cr, girls::Pt p) const {
    const girls::Pt q = local(p);
    cairo_line_to(cr, q.x, q.y);
  }
  void curveTo(cairo_t* cr, girls::Pt c1, girls::Pt c2, girls::Pt p) const {
    const girls::Pt a = local(c1), b = local(c2), q = local(p);
    cairo_curve_to(cr, a.x, a.y, b.x, b.y, q.x, q.y);
  }
  // Scene lengths along x and y in drawing units.
  double lenX(double design) const { return design * kSx; }
  double lenY(double design) const { return design * kSy * layerY; }

  Picture picture(std::string name, std::function<void(cairo_t*, const FaceFrame&)> fn) const {
    const FaceFrame f = *this;
    return {
        std::move(name), w / ax(), h / ay(), w, h, [f, fn = std::move(fn)](cairo_t* cr, double, double) {
              fn(cr, f); }};
  }
};

}  // namespace art
