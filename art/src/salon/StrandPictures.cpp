// The six strand pictures: a lock of hair rooted at the bottom centre, pale so that the tint
// gives it its colour. All six share one size (the scene swaps them on a strand).

#include <algorithm>
#include <cmath>
#include <vector>

#include "SalonArt.h"

namespace art::salonart {

using namespace draw;

namespace {

enum class Shape { Straight, Curled, SoftCurled };

struct P {
  double x, y;
};

// The lock's centre line from the root (t = 0) to the tip (t = 1), in picture units with the
// root at (0, 0) and the tip towards negative y; `bend` sways the upper part sideways.
P centre(Shape shape, double t, double length, double width, double bend) {
  const double sway = bend * width * 0.5 * t * t;
  double x = 0;
  switch (shape) {
    case Shape::Straight: x = width * 0.08 * std::sin(t * kPi); break;
    case Shape::Curled: x = width * 0.16 * std::sin(t * kPi * 5); break;
    case Shape::SoftCurled: x = width * 0.2 * std::sin(t * kPi * 2.2); break;
  }
  return {x + sway, -t * length};
}

// Half the lock's width along it: full from the root, fullest a third up, a rounded tip.
double halfWidth(Shape shape, double t, double width) {
  const double body = 0.26 + 0.18 * std::sin(std::pow(t, 0.8) * kPi) - 0.14 * t;
  const double ripple = shape == Shape::Curled ? 0.07 * std::abs(std::sin(t * kPi * 10)) : 0;
  const double tip = t > 0.9 ? std::sqrt(std::max(0.0, 1 - std::pow((t - 0.9) / 0.1, 2))) : 1;
  return width * (body + ripple) * tip;
}

void lock(cairo_t* cr, double w, double h, Shape shape, double bend) {
  const double rootY = h * (1 - salon::kStrandAnchor.y), length = rootY - 2, width = w * 0.8;
  const int n = 80;
  std::vector<P> left, right;
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    const P c = centre(shape, t, length, width, bend);
    const double hw = halfWidth(shape, t, width);
    left.push_back({w / 2 + c.x - hw, rootY + c.y});
    right.push_back({w / 2 + c.x + hw, rootY + c.y});
  }
  // a round end just below the root, so that a row of roots makes a scalloped hairline
  const double r0 = (right[0].x - left[0].x) / 2;
  cairo_arc_negative(cr, w / 2, rootY, r0, 0, kPi);
  for (const P& p : left) cairo_line_to(cr, p.x, p.y);
  for (int i = n; i >= 0; --i) cairo_line_to(cr, right[i].x, right[i].y);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.8, 0.8, 0.82);
  cairo_pattern_add_color_stop_rgb(g, 0.4, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.72, 0.72, 0.76);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_set_source_rgb(cr, 0.3, 0.26, 0.34);
  cairo_set_line_width(cr, 0.9);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // strands of shine and shade inside the lock
  for (double off : {-0.45, 0.0, 0.4}) {
    cairo_new_path(cr);
    for (int i = 6; i <= n - 8; ++i) {
      const double t = static_cast<double>(i) / n;
      const P c = centre(shape, t, length, width, bend);
      const double x = w / 2 + c.x + off * halfWidth(shape, t, width), y = rootY + c.y;
      if (i == 6) {
        cairo_move_to(cr, x, y);
      } else {
        cairo_line_to(cr, x, y);
      }
    }
    if (off == 0.0) {
      cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
      cairo_set_line_width(cr, 1.1);
    } else {
      cairo_set_source_rgba(cr, 0.45, 0.42, 0.5, 0.45);
      cairo_set_line_width(cr, 0.6);
    }
    cairo_stroke(cr);
  }
}

}  // namespace

void addStrandPictures(Pictures& out) {
  struct Entry {
    const char* name;
    Shape shape;
    double bend;
  };
  const Entry entries[] = {
      {"Straight_Hair_1.png", Shape::Straight, 0},    {"Straight_Hair_2.png", Shape::Straight, 0.35},
      {"Curl_Hair_1.png", Shape::Curled, 0},          {"Curl_Hair_2.png", Shape::Curled, -0.35},
      {"Soft_Curl_Hair_1.png", Shape::SoftCurled, 0}, {"Soft_Curl_Hair_2.png", Shape::SoftCurled, 0.35},
  };
  for (const Entry& e : entries) {
    out.push_back(onSalon(e.name, salon::kStrandWidth, salon::kStrandHeight,
                          [e](cairo_t* cr, double w, double h) { lock(cr, w, h, e.shape, e.bend); }));
  }
}

}  // namespace art::salonart
