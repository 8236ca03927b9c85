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
// root at (0, 0) and the tip towards negative y; `bend` lets the upper part fall sideways (the
// scene mirrors the strands that lean left, so that every tip falls away from the parting and
// the head of them rounds off instead of standing up as a block). Straight hair runs almost
// true; soft curls swing in two wide waves; curls wind in four tight turns.
P centre(Shape shape, double t, double length, double width, double bend) {
  const double fall = bend * width * 0.6 * t * t;
  double x = 0;
  switch (shape) {
    case Shape::Straight: x = width * 0.05 * std::sin(t * kPi); break;
    case Shape::Curled: x = width * 0.14 * std::sin(t * kPi * 8) * std::min(1.0, t * 4); break;
    case Shape::SoftCurled: x = width * 0.2 * std::sin(t * kPi * 3.5) * std::min(1.0, t * 3); break;
  }
  return {x + fall, -t * length};
}

// Half the lock's width along it: full from the root, so that neighbours overlap into one
// head of hair, then narrowing smoothly to a rounded end: a soft fringe, not a row of spikes.
double halfWidth(Shape shape, double t, double width) {
  const double u = std::clamp((t - 0.3) / 0.7, 0.0, 1.0);
  const double end = t > 0.9 ? std::sqrt(std::max(0.0, 1 - std::pow((t - 0.9) / 0.1, 2))) : 1;
  const double taper = (1 - 0.55 * u * u * (3 - 2 * u)) * end;
  const double curls = shape == Shape::Curled ? 0.8 : 1;  // coils gather the lock in
  return width * 0.5 * taper * curls;
}

void lock(cairo_t* cr, double w, double h, Shape shape, double bend) {
  const double rootY = h * (1 - salon::kStrandAnchor.y), length = rootY - 2, width = w * 0.74;
  const int n = 120;
  std::vector<P> left, right, mid;
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    const P c = centre(shape, t, length, width, bend);
    const double hw = halfWidth(shape, t, width);
    // Kept inside the picture: a lock cut off at its edge would end in a straight seam.
    const double x = std::clamp(w / 2 + c.x, hw + 0.6, w - hw - 0.6);
    left.push_back({x - hw, rootY + c.y});
    right.push_back({x + hw, rootY + c.y});
    mid.push_back({x, rootY + c.y});
  }
  // Drawn into a layer of its own, so that the roots can fade: they melt into the scalp of her
  // colour (no stepped hairline where the strands overlap).
  cairo_push_group(cr);
  auto outline = [&] {
    cairo_new_path(cr);
    // A rounded root reaching a little below the anchor, into the scalp.
    cairo_move_to(cr, left[0].x, left[0].y);
    for (const P& p : left) cairo_line_to(cr, p.x, p.y);
    for (int i = n; i >= 0; --i) cairo_line_to(cr, right[i].x, right[i].y);
    cairo_curve_to(cr, right[0].x, h, left[0].x, h, left[0].x, left[0].y);
    cairo_close_path(cr);
  };
  // Pale (the tint gives the colour): her scalp's shade at the root, lighter up the lock to a
  // broad sheen, deepening again towards the tip, so that a head of them reads as round.
  // Shaded round its edges, no dark outline: a trimmed stub or a shaved root is a tuft of her
  // colour, not a mark.
  outline();
  cairo_pattern_t* along = cairo_pattern_create_linear(0, rootY, 0, rootY - length);
  cairo_pattern_add_color_stop_rgb(along, 0, 0.66, 0.64, 0.7);
  cairo_pattern_add_color_stop_rgb(along, 0.2, 0.86, 0.85, 0.9);
  cairo_pattern_add_color_stop_rgb(along, 0.45, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(along, 0.72, 0.86, 0.85, 0.9);
  cairo_pattern_add_color_stop_rgb(along, 1, 0.68, 0.66, 0.74);
  cairo_set_source(cr, along);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(along);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // Shaded on the side the tip falls towards (the outer side, once the scene mirrors the left
  // half), so that the head of hair rounds away at its sides.
  cairo_pattern_t* across = cairo_pattern_create_linear(w * 0.3, 0, w, 0);
  cairo_pattern_add_color_stop_rgba(across, 0, 0.3, 0.26, 0.36, 0);
  cairo_pattern_add_color_stop_rgba(across, 1, 0.3, 0.26, 0.36, 0.4);
  cairo_set_source(cr, across);
  cairo_paint(cr);
  cairo_pattern_destroy(across);
  cairo_set_source_rgba(cr, 0.42, 0.38, 0.48, 0.45);
  cairo_set_line_width(cr, 2.4);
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
  cairo_set_source_rgba(cr, 0.5, 0.46, 0.56, 0.35);
  cairo_set_line_width(cr, 0.9);
  for (double off : {-0.55, 0.1, 0.55}) {
    line(off, 6, n - 10);
    cairo_stroke(cr);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_set_line_width(cr, 1.6);
  line(-0.2, n / 5, n * 3 / 4);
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
  // Only the roots fade. The tips stay whole to their rounded ends: wet or combed hair hangs
  // over her eyes, and a fading tip would let her eye's outline show through it (and a head
  // of upright locks would end in a blur).
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, h, 0, rootY - length);
  const double rootEnd = (h - rootY + length * 0.08) / (h - rootY + length);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.15);
  cairo_pattern_add_color_stop_rgba(fade, rootEnd, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 1);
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
      // The tips fall outward (the flutter a little further), so that a head of them reads as
      // soft hair, not spikes.
      {"Straight_Hair_1.png", Shape::Straight, 1.0},    {"Straight_Hair_2.png", Shape::Straight, 1.2},
      {"Curl_Hair_1.png", Shape::Curled, 0.8},          {"Curl_Hair_2.png", Shape::Curled, 1.0},
      {"Soft_Curl_Hair_1.png", Shape::SoftCurled, 0.8}, {"Soft_Curl_Hair_2.png", Shape::SoftCurled, 1.0},
  };
  for (const Entry& e : entries) {
    out.push_back(onSalon(e.name, salon::kStrandWidth, salon::kStrandHeight,
                          [e](cairo_t* cr, double w, double h) { lock(cr, w, h, e.shape, e.bend); }));
  }
}

}  // namespace art::salonart
