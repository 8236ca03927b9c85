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
// root at (0, 0) and the tip towards negative y; `bend` sways the upper part sideways. Straight
// hair runs almost true; soft curls swing in two wide waves; curls wind in four tight turns.
P centre(Shape shape, double t, double length, double width, double bend) {
  const double sway = bend * width * 0.5 * t * t;
  double x = 0;
  switch (shape) {
    case Shape::Straight: x = width * 0.04 * std::sin(t * kPi); break;
    case Shape::Curled: x = width * 0.15 * std::sin(t * kPi * 8) * std::min(1.0, t * 4); break;
    case Shape::SoftCurled: x = width * 0.26 * std::sin(t * kPi * 3.5) * std::min(1.0, t * 3); break;
  }
  return {x + sway, -t * length};
}

// Half the lock's width along it: full from the root, so that neighbours overlap into one
// head of hair, and tapering to a fine point.
double halfWidth(Shape shape, double t, double width) {
  const double body = 0.5 - 0.1 * t;
  const double taper = t > 0.55 ? std::sqrt(std::max(0.0, 1 - std::pow((t - 0.55) / 0.45, 2))) : 1;
  const double curls = shape == Shape::Curled ? 0.8 : 1;  // coils gather the lock in
  return width * body * taper * curls;
}

void lock(cairo_t* cr, double w, double h, Shape shape, double bend) {
  const double rootY = h * (1 - salon::kStrandAnchor.y), length = rootY - 2, width = w * 0.8;
  const int n = 120;
  std::vector<P> left, right, mid;
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    const P c = centre(shape, t, length, width, bend);
    const double hw = halfWidth(shape, t, width);
    left.push_back({w / 2 + c.x - hw, rootY + c.y});
    right.push_back({w / 2 + c.x + hw, rootY + c.y});
    mid.push_back({w / 2 + c.x, rootY + c.y});
  }
  // Drawn into a layer of its own, so that the tip can fade: a head of them ends in a soft
  // fringe of fine ends rather than a row of spikes.
  cairo_push_group(cr);
  auto outline = [&] {
    cairo_new_path(cr);
    // A flat root reaching a little below the anchor, into the scalp of her colour.
    cairo_move_to(cr, left[0].x, h);
    for (const P& p : left) cairo_line_to(cr, p.x, p.y);
    for (int i = n; i >= 0; --i) cairo_line_to(cr, right[i].x, right[i].y);
    cairo_line_to(cr, right[0].x, h);
    cairo_close_path(cr);
  };
  // Pale (the tint gives the colour), shaded darker at the root and round its edges: no dark
  // outline, so that a trimmed stub or a shaved root is a tuft of her colour, not a mark.
  outline();
  cairo_pattern_t* along = cairo_pattern_create_linear(0, rootY, 0, 0);
  cairo_pattern_add_color_stop_rgb(along, 0, 0.72, 0.7, 0.76);
  cairo_pattern_add_color_stop_rgb(along, 0.35, 0.95, 0.94, 0.97);
  cairo_pattern_add_color_stop_rgb(along, 1, 1, 1, 1);
  cairo_set_source(cr, along);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(along);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_set_source_rgba(cr, 0.42, 0.38, 0.48, 0.55);
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Strands of shade and one of shine along the lock.
  auto line = [&](double off, int from, int to) {
    cairo_new_path(cr);
    for (int i = from; i <= to; ++i) {
      const double t = static_cast<double>(i) / n;
      const double x = mid[i].x + off * halfWidth(shape, t, width);
      if (i == from) {
        cairo_move_to(cr, x, mid[i].y);
      } else {
        cairo_line_to(cr, x, mid[i].y);
      }
    }
  };
  cairo_set_source_rgba(cr, 0.5, 0.46, 0.56, 0.4);
  cairo_set_line_width(cr, 1);
  for (double off : {-0.55, 0.5}) {
    line(off, 4, n - 14);
    cairo_stroke(cr);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_set_line_width(cr, 1.6);
  line(-0.15, 10, n * 2 / 3);
  cairo_stroke(cr);
  if (shape == Shape::Curled) {  // the turns of each coil, shaded where it winds behind
    cairo_set_source_rgba(cr, 0.4, 0.36, 0.46, 0.6);
    cairo_set_line_width(cr, 1.2);
    for (int k = 1; k < 8; ++k) {
      const int i = k * n / 8;
      const double t = static_cast<double>(i) / n, hw = halfWidth(shape, t, width);
      cairo_new_path(cr);
      cairo_move_to(cr, mid[i].x - hw, mid[i].y + hw * 0.3);
      cairo_curve_to(cr, mid[i].x - hw * 0.3, mid[i].y - hw * 0.5, mid[i].x + hw * 0.3, mid[i].y - hw * 0.5,
                     mid[i].x + hw, mid[i].y + hw * 0.3);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
  cairo_pop_group_to_source(cr);
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, rootY - length * 0.55, 0, rootY - length);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0.3);
  cairo_mask(cr, fade);
  cairo_pattern_destroy(fade);
}

}  // namespace

void addStrandPictures(Pictures& out) {
  struct Entry {
    const char* name;
    Shape shape;
    double bend;
  };
  const Entry entries[] = {
      // The tips lean a little one way, so that a head of them reads as combed hair, not spikes.
      {"Straight_Hair_1.png", Shape::Straight, 0.2},    {"Straight_Hair_2.png", Shape::Straight, 0.5},
      {"Curl_Hair_1.png", Shape::Curled, 0.2},          {"Curl_Hair_2.png", Shape::Curled, -0.2},
      {"Soft_Curl_Hair_1.png", Shape::SoftCurled, 0.2}, {"Soft_Curl_Hair_2.png", Shape::SoftCurled, 0.5},
  };
  for (const Entry& e : entries) {
    out.push_back(onSalon(e.name, salon::kStrandWidth, salon::kStrandHeight,
                          [e](cairo_t* cr, double w, double h) { lock(cr, w, h, e.shape, e.bend); }));
  }
}

}  // namespace art::salonart
