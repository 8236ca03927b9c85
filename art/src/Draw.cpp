/*
 * Builds shapes, skies, lettering and buttons out of cairo paths and pango layouts. The helpers
 * share the context's current path and source: ellipse, ellipseArc, roundRect and starPath append
 * an outline without painting it, and fillOutlined or a plain cairo fill then paints that path and
 * uses it up. A path left over from the caller is therefore painted along with a motif that
 * doesn't clear it first. Motifs are painted back to front, so the order of the steps decides what
 * covers what. The skies take their stars from a seeded Scatter, so the order of its draws decides
 * where the stars land.
 */
#include "Draw.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace art::draw {
namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Reads the clip's bounds through the current transform, so the answer changes with any translate
// or scale in force. With no clip set it is the whole surface; a caller that has clipped gets the
// smaller area.
Area drawnArea(cairo_t* cr) {
  Area a{};
  cairo_clip_extents(cr, &a.x0, &a.y0, &a.x1, &a.y1);
  return a;
}

// The gradient line covers both the area and the stops, and each y becomes an offset from 0 to 1
// along it. With an area from -100 to 500 and stops at 0, 240 and 400, the stops land at 0.167,
// 0.567 and 0.833, and the two shaded ends at 0 and 1. The list must hold at least one stop, in
// rising y, because its first and last entries are read as the top and bottom.
void verticalGradient(cairo_t* cr, const Area& area, std::initializer_list<Stop> stops, double beyondUp,
                      double beyondDown) {
  const double y0 = std::min(area.y0, stops.begin()->y), y1 = std::max(area.y1, (stops.end() - 1)->y);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  // The sign picks the direction: -0.45 darkens by 0.45, 0.1 lightens by 0.1.
  const auto shade = [](Rgb c, double k) { return k < 0 ? c.darker(-k) : c.lighter(k); };
  const auto add = [&](double y, Rgb c) {
    // A single stop on an area of no height would make y1 equal y0; offset 0 avoids the division
    // by zero.
    cairo_pattern_add_color_stop_rgb(g, y1 > y0 ? (y - y0) / (y1 - y0) : 0, c.r, c.g, c.b);
  };
  // The extra end colour is added just where the area reaches past the stop. Otherwise y0 is the
  // stop's own y, and a second colour at offset 0 would compete with it.
  if (y0 < stops.begin()->y) add(y0, shade(stops.begin()->c, beyondUp));
  for (const Stop& s : stops) add(s.y, s.c);
  if (y1 > (stops.end() - 1)->y) add(y1, shade((stops.end() - 1)->c, beyondDown));
  cairo_set_source(cr, g);
  cairo_rectangle(cr, area.x0, area.y0, area.width(), area.height());
  cairo_fill(cr);
  // The context holds its own reference to the source, so dropping this one leaves the gradient
  // usable there.
  cairo_pattern_destroy(g);
}

// The shading is fitted to the path's bounding box, so the same fill colour looks alike at any
// size. The stroke is centred on the path: half of `outline` falls outside the shape and half
// covers the edge of the fill.
void fillOutlined(cairo_t* cr, Rgb fill, double outline, bool shade) {
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  if (shade) {
    // The gradient runs from the top left corner to a point 35% across the bottom edge, which
    // tilts the shading. For a box from (0, 0) to (100, 100) it ends at (35, 100).
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1 * 0.35 + x0 * 0.65, y1);
    cairo_pattern_add_color_stop_rgb(g, 0, fill.lighter(0.22).r, fill.lighter(0.22).g, fill.lighter(0.22).b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, fill.r, fill.g, fill.b);
    cairo_pattern_add_color_stop_rgb(g, 1, fill.darker(0.22).r, fill.darker(0.22).g, fill.darker(0.22).b);
    cairo_set_source(cr, g);
    // Preserving keeps the path for the outline below.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
  } else {
    setColor(cr, fill);
    cairo_fill_preserve(cr);
  }
  if (outline > 0) {
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
  } else {
    // Without a stroke to use it up, the preserved path would join the next shape drawn.
    cairo_new_path(cr);
  }
}

// A unit circle is stretched to the two radii, and the transform is restored before anyone strokes
// it, so the pen keeps an even width. Neither radius may be 0: cairo rejects a scale of 0 and puts
// the context into an error state.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

// Starts no new sub-path, so cairo draws a straight line from the current point, if there is one,
// to the start of the arc. The angles belong to the unit circle before stretching and grow
// clockwise on screen, as y points down.
void ellipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, from, to);
  cairo_restore(cr);
}

// Four quarter circles, clockwise from the top right, which cairo joins with the straight sides.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Keeps opposite corners from overlapping: a 100 x 40 box asked for radius 30 gets 20, which
  // makes a pill.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// Walks points * 2 corners that alternate between the outer and inner radius, beginning straight
// up when rotation is 0. Five points give ten corners, 36 degrees apart.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double a = rotation - kPi / 2 + i * kPi / points;
    const double r = i % 2 ? inner : outer;
    if (i == 0) {
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    } else {
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
  }
  cairo_close_path(cr);
}

// Fades from `alpha` at the centre to clear at radius r. The arc would connect to a path in
// progress and the fill would use that path up, so call it before building a shape.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// The halo comes first because glow fills and clears the current path. Each of the four curves has
// both control points 0.12 r from the centre lines, which pulls the sides inwards and leaves thin
// points at distance r.
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  glow(cr, cx, cy, r * 0.9, c, 0.45 * alpha);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - r);
  cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
  cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
  cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
  cairo_close_path(cr);
  setColor(cr, c.lighter(0.6), alpha);
  cairo_fill(cr);
}

// `size` is the wingspan. The wing tips sit s * (0.05 + lift) above cy: 0.6 s above at phase 0,
// and 0.5 s below at phase 1. The lift weighs less along the lower edge towards the body and
// nothing at the root, so the wing appears to hinge there.
void bat(cairo_t* cr, double cx, double cy, double size, double phase, double outline) {
  const double s = size / 2;
  const double lift = std::cos(phase * kPi) * 0.55;  // +0.55 wings up, -0.55 wings down
  cairo_new_path(cr);
  // Both wings go into one path, so a single shading runs across the whole span. The body is
  // painted later and covers their inner ends.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx + side * s * 0.18, cy - s * 0.05);
    cairo_curve_to(cr, cx + side * s * 0.5, cy - s * (0.25 + lift * 0.6), cx + side * s * 0.8, cy - s * (0.2 + lift),
                   cx + side * s, cy - s * (0.05 + lift));
    cairo_curve_to(cr, cx + side * s * 0.85, cy + s * 0.15 - s * lift * 0.3, cx + side * s * 0.72,
                   cy + s * 0.1 - s * lift * 0.3, cx + side * s * 0.62, cy + s * 0.28 - s * lift * 0.35);
    cairo_curve_to(cr, cx + side * s * 0.5, cy + s * 0.12 - s * lift * 0.2, cx + side * s * 0.38,
                   cy + s * 0.12 - s * lift * 0.1, cx + side * s * 0.28, cy + s * 0.3 - s * lift * 0.1);
    cairo_curve_to(cr, cx + side * s * 0.22, cy + s * 0.15, cx + side * s * 0.18, cy + s * 0.15, cx + side * s * 0.12,
                   cy + s * 0.2);
    cairo_close_path(cr);
  }
  fillOutlined(cr, pal::night, outline);
  // Body, ears, eyes and fangs.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.16, cy - s * 0.18);
  cairo_line_to(cr, cx - s * 0.2, cy - s * 0.42);
  cairo_line_to(cr, cx - s * 0.05, cy - s * 0.28);
  cairo_line_to(cr, cx + s * 0.05, cy - s * 0.28);
  cairo_line_to(cr, cx + s * 0.2, cy - s * 0.42);
  cairo_line_to(cr, cx + s * 0.16, cy - s * 0.18);
  cairo_close_path(cr);
  // Joins the ears' path for a single fill. Both outlines run clockwise, so under cairo's default
  // winding rule their overlap stays filled; reversing one would punch a hole there.
  ellipse(cr, cx, cy, s * 0.22, s * 0.3);
  fillOutlined(cr, pal::nightLight, outline);
  for (int side : {-1, 1}) {
    ellipse(cr, cx + side * s * 0.08, cy - s * 0.08, s * 0.06, s * 0.07);
    setColor(cr, pal::gold);
    cairo_fill(cr);
  }
  cairo_move_to(cr, cx - s * 0.06, cy + s * 0.08);
  cairo_line_to(cr, cx - s * 0.03, cy + s * 0.16);
  cairo_line_to(cr, cx, cy + s * 0.08);
  cairo_line_to(cr, cx + s * 0.03, cy + s * 0.16);
  cairo_line_to(cr, cx + s * 0.06, cy + s * 0.08);
  setColor(cr, pal::white);
  cairo_fill(cr);
}

void pumpkin(cairo_t* cr, double cx, double cy, double size, bool face, double outline) {
  const double r = size / 2;
  cairo_new_path(cr);
  roundRect(cr, cx - r * 0.1, cy - r * 1.05, r * 0.2, r * 0.35, r * 0.06);
  fillOutlined(cr, pal::slimeDark, outline);
  // The side lobes come before the middle one, which has to overlap them. The lobes reach 1.05 r
  // to either side, slightly wider than `size`.
  for (double off : {-0.45, 0.45, 0.0}) {
    ellipse(cr, cx + off * r, cy, r * (off == 0 ? 0.55 : 0.6), r * 0.82);
    fillOutlined(cr, off == 0 ? pal::pumpkin : pal::pumpkinDark.mix(pal::pumpkin, 0.5), outline);
  }
  if (!face) return;
  cairo_new_path(cr);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx + side * r * 0.42, cy - r * 0.12);
    cairo_line_to(cr, cx + side * r * 0.14, cy - r * 0.12);
    cairo_line_to(cr, cx + side * r * 0.28, cy - r * 0.4);
    cairo_close_path(cr);
  }
  // The curve is the lower lip; the zigzag back along the top leaves three teeth of the pumpkin's
  // own colour hanging into the mouth.
  cairo_move_to(cr, cx - r * 0.5, cy + r * 0.15);
  cairo_curve_to(cr, cx - r * 0.3, cy + r * 0.6, cx + r * 0.3, cy + r * 0.6, cx + r * 0.5, cy + r * 0.15);
  cairo_line_to(cr, cx + r * 0.25, cy + r * 0.28);
  cairo_line_to(cr, cx + r * 0.12, cy + r * 0.16);
  cairo_line_to(cr, cx, cy + r * 0.3);
  cairo_line_to(cr, cx - r * 0.12, cy + r * 0.16);
  cairo_line_to(cr, cx - r * 0.25, cy + r * 0.28);
  cairo_close_path(cr);
  setColor(cr, pal::gold);
  cairo_fill(cr);
}

void ghost(cairo_t* cr, double cx, double cy, double size, double outline) {
  const double r = size / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r * 0.7, cy + r * 0.8);
  cairo_line_to(cr, cx - r * 0.7, cy - r * 0.1);
  // From pi to 2 pi is the upper half of the circle, as y points down, so the arc bridges the two
  // sides over the head.
  cairo_arc(cr, cx, cy - r * 0.1, r * 0.7, kPi, 2 * kPi);
  cairo_line_to(cr, cx + r * 0.7, cy + r * 0.8);
  // The hem runs right to left in four scallops of 0.35 r. Together they span 1.4 r, the body's
  // full width, so the last one ends where the path began; changing the count means changing the
  // width too.
  for (int i = 0; i < 4; ++i) {
    const double x = cx + r * 0.7 - (i + 0.5) * r * 0.35;
    cairo_curve_to(cr, x + r * 0.1, cy + r * 0.55, x - r * 0.1, cy + r * 0.55, x - r * 0.175, cy + r * 0.8);
  }
  cairo_close_path(cr);
  fillOutlined(cr, pal::cream, outline);
  for (int side : {-1, 1}) {
    ellipse(cr, cx + side * r * 0.25, cy - r * 0.1, r * 0.1, r * 0.15);
    setColor(cr, pal::outline);
    cairo_fill(cr);
  }
  // Takes no colour of its own: the eye loop has left the outline colour as the source.
  ellipse(cr, cx, cy + r * 0.2, r * 0.1, r * 0.12);
  cairo_fill(cr);
}

void moon(cairo_t* cr, double cx, double cy, double r) {
  glow(cr, cx, cy, r * 2.2, pal::moon, 0.35);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  fillOutlined(cr, pal::moon, 0, true);
  // Offsets and radii are fractions of r. The farthest crater edge is about 0.58 r from the
  // centre, so the craters stay inside the disc.
  for (auto [dx, dy, rr] : {std::tuple{-0.3, -0.2, 0.18}, {0.25, 0.3, 0.12}, {0.35, -0.35, 0.08}}) {
    cairo_arc(cr, cx + dx * r, cy + dy * r, rr * r, 0, 2 * kPi);
    setColor(cr, pal::moon.darker(0.12));
    cairo_fill(cr);
  }
}

// dx and dy mirror one quarter web into any corner. Five spokes stand 22.5 degrees apart, and the
// outermost ring lies at 4 / 4.5 of `size`, so the spokes stick out beyond it.
void cobweb(cairo_t* cr, double cx, double cy, double size, int dx, int dy, double alpha) {
  setColor(cr, pal::lavender, alpha);
  cairo_set_line_width(cr, size * 0.012 + 0.6);
  const int spokes = 5;
  for (int i = 0; i < spokes; ++i) {
    const double a = (i + 0.0) / (spokes - 1) * kPi / 2;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + dx * size * std::cos(a), cy + dy * size * std::sin(a));
  }
  // One stroke for all the spokes keeps the translucent colour from building up where they meet in
  // the corner.
  cairo_stroke(cr);
  for (int ring = 1; ring <= 4; ++ring) {
    const double r = size * ring / 4.5;
    for (int i = 0; i < spokes - 1; ++i) {
      const double a0 = i / double(spokes - 1) * kPi / 2, a1 = (i + 1) / double(spokes - 1) * kPi / 2;
      // The control point is the middle of the chord pulled in to 0.8, so each strand sags towards
      // the corner.
      const double mx = (std::cos(a0) + std::cos(a1)) / 2 * r * 0.8, my = (std::sin(a0) + std::sin(a1)) / 2 * r * 0.8;
      cairo_move_to(cr, cx + dx * r * std::cos(a0), cy + dy * r * std::sin(a0));
      cairo_curve_to(cr, cx + dx * mx, cy + dy * my, cx + dx * mx, cy + dy * my, cx + dx * r * std::cos(a1),
                     cy + dy * r * std::sin(a1));
    }
  }
  cairo_stroke(cr);
}

// The top is a half circle of radius w / 2, so h must be at least w / 2 for the sides to run
// upwards. With w 40 and h 60 the sides are 40 high and the arc adds 20.
void tombstone(cairo_t* cr, double cx, double baseY, double w, double h, double outline) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w / 2, baseY);
  cairo_line_to(cr, cx - w / 2, baseY - h + w / 2);
  cairo_arc(cr, cx, baseY - h + w / 2, w / 2, kPi, 2 * kPi);
  cairo_line_to(cr, cx + w / 2, baseY);
  cairo_close_path(cr);
  fillOutlined(cr, pal::stone, outline);
  setColor(cr, pal::stoneDark);
  cairo_set_line_width(cr, w * 0.08);
  cairo_move_to(cr, cx, baseY - h * 0.75);
  cairo_line_to(cr, cx, baseY - h * 0.35);
  cairo_move_to(cr, cx - w * 0.18, baseY - h * 0.62);
  cairo_line_to(cr, cx + w * 0.18, baseY - h * 0.62);
  cairo_stroke(cr);
}

namespace {

// A plain star draws one number from rnd for its opacity, a sparkling one draws none. Changing
// which stars sparkle therefore moves the stars that follow.
void star(cairo_t* cr, Scatter& rnd, double x, double y, double r, bool sparkles) {
  if (sparkles) {
    sparkle(cr, x, y, r * 3, pal::moon, 0.8);
  } else {
    setColor(cr, pal::moon, rnd.range(0.4, 0.9));
    cairo_arc(cr, x, y, r * 0.6, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

}  // namespace

void nightSky(cairo_t* cr, double w, double h, uint32_t seed, int stars) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, pal::nightDeep.r, pal::nightDeep.g, pal::nightDeep.b);
  cairo_pattern_add_color_stop_rgb(g, 0.6, pal::night.r, pal::night.g, pal::night.b);
  cairo_pattern_add_color_stop_rgb(g, 1, pal::nightLight.r, pal::nightLight.g, pal::nightLight.b);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  Scatter rnd(seed);
  for (int i = 0; i < stars; ++i) {
    // The draws happen in the order written: x, y, then r. Sizes are set for a picture 320 wide
    // and grow with it, and the stars keep to the upper 70%.
    const double x = rnd.range(0, w), y = rnd.range(0, h * 0.7), r = rnd.range(0.6, 2.2) * w / 320;
    star(cr, rnd, x, y, r, i % 7 == 0);
  }
}

void nightSkyWithBleed(cairo_t* cr, double w, double h, uint32_t seed, int stars) {
  const Area area = drawnArea(cr);
  verticalGradient(cr, area, {{0, pal::nightDeep}, {h * 0.6, pal::night}, {h, pal::nightLight}}, -0.45, 0.1);
  // The design area's stars as they always were, then as many again to the area beyond it.
  Scatter rnd(seed);
  // Repeats nightSky's draws in the same order, so the same seed, size and count give the same
  // stars; the two loops have to change together.
  for (int i = 0; i < stars; ++i) {
    const double x = rnd.range(0, w), y = rnd.range(0, h * 0.7), r = rnd.range(0.6, 2.2) * w / 320;
    star(cr, rnd, x, y, r, i % 7 == 0);
  }
  // A second generator leaves the first sequence untouched, whatever the size of the bleed.
  Scatter more(seed + 977);
  // Scales the star count to the sky the canvas holds, then takes off those already drawn. For 72
  // stars on 320 x 500 with a canvas from x -80 to 400 and its top at -50, 72 * 192000 / 112000 is
  // cut to 123, leaving 51 tries. Without bleed nothing is left and the loop doesn't run.
  const int beyond = static_cast<int>(stars * (area.width() * (h * 0.7 - area.y0)) / (w * h * 0.7)) - stars;
  for (int i = 0; i < beyond; ++i) {
    const double x = more.range(area.x0, area.x1), y = more.range(area.y0, h * 0.7), r = more.range(0.6, 2.2);
    // Tries that land in the design area are dropped, so its own stars stay as they were.
    if (area.beyond(x, y, w, h)) star(cr, more, x, y, r, i % 7 == 0);
  }
}

void hills(cairo_t* cr, double w, double h, double top, Rgb c) {
  // Out to the canvas's edges: past the design area on a backdrop drawn with bleed, rolling on.
  const Area area = drawnArea(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, std::min(0.0, area.x0), std::max(h, area.y1));
  // The bleed's curve ends at (0, top + h * 0.03), the point where the other branch starts, so the
  // ridge across the design area is the same with or without bleed.
  if (area.x0 < 0) {
    cairo_line_to(cr, area.x0, top + h * 0.01);
    cairo_curve_to(cr, area.x0 * 0.6, top - h * 0.04, area.x0 * 0.3, top + h * 0.05, 0, top + h * 0.03);
  } else {
    cairo_line_to(cr, 0, top + h * 0.03);
  }
  cairo_curve_to(cr, w * 0.25, top - h * 0.05, w * 0.45, top + h * 0.06, w * 0.62, top + h * 0.01);
  cairo_curve_to(cr, w * 0.8, top - h * 0.04, w * 0.92, top + h * 0.02, w, top);
  if (area.x1 > w) {
    const double out = area.x1 - w;
    cairo_curve_to(cr, w + out * 0.3, top - h * 0.02, w + out * 0.6, top + h * 0.05, area.x1, top - h * 0.02);
  }
  cairo_line_to(cr, std::max(w, area.x1), std::max(h, area.y1));
  cairo_close_path(cr);
  fillOutlined(cr, c, 0);
}

void hauntedHouse(cairo_t* cr, double cx, double baseY, double size) {
  // A tenth of `size` is the unit for the whole silhouette, which is 9.2 units wide and 10.5 high
  // at the tower's peak.
  const double u = size / 10;
  setColor(cr, pal::nightDeep, 0.85);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 4 * u, baseY);
  cairo_line_to(cr, cx - 4 * u, baseY - 5 * u);
  cairo_line_to(cr, cx - 4.6 * u, baseY - 5 * u);
  cairo_line_to(cr, cx - 2.5 * u, baseY - 7.5 * u);
  cairo_line_to(cr, cx - 1.5 * u, baseY - 6.5 * u);
  cairo_line_to(cr, cx - 1.5 * u, baseY - 9 * u);
  cairo_line_to(cr, cx - 0.8 * u, baseY - 10.5 * u);
  cairo_line_to(cr, cx - 0.1 * u, baseY - 9 * u);
  cairo_line_to(cr, cx - 0.1 * u, baseY - 7 * u);
  cairo_line_to(cr, cx + 1.5 * u, baseY - 8.5 * u);
  cairo_line_to(cr, cx + 4.6 * u, baseY - 5.5 * u);
  cairo_line_to(cr, cx + 4 * u, baseY - 5.5 * u);
  cairo_line_to(cr, cx + 4 * u, baseY);
  cairo_close_path(cr);
  cairo_fill(cr);
  Scatter rnd(static_cast<uint32_t>(size));
  // Each pair is a window's top left corner in units, measured from cx and baseY. Half of the 0.9
  // x 1.2 pane is added below to centre its glow.
  for (auto [wx, wy] : {std::pair{-2.8, -4.0}, {-1.0, -5.5}, {1.3, -4.2}, {2.8, -3.0}, {-0.8, -8.3}}) {
    roundRect(cr, cx + wx * u, baseY + wy * u, 0.9 * u, 1.2 * u, 0.3 * u);
    setColor(cr, pal::gold, 0.9);
    cairo_fill(cr);
    glow(cr, cx + (wx + 0.45) * u, baseY + (wy + 0.6) * u, 1.6 * u, pal::gold, 0.3);
  }
}

double text(cairo_t* cr, const std::string& utf8, const std::string& font, double cx, double cy, Rgb fill,
            double outline, double maxWidth, Rgb outlineColor, const char* language, double maxHeight) {
  // Letters are laid out the same at any density: no rounding to the canvas's pixels.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  PangoContext* context = pango_cairo_create_context(cr);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  PangoLayout* layout = pango_layout_new(context);
  g_object_unref(context);
  PangoFontDescription* desc = pango_font_description_from_string(font.c_str());
  pango_layout_set_font_description(layout, desc);
  if (language) {
    PangoAttrList* attrs = pango_attr_list_new();
    // The list takes over the attribute, which covers the whole text by default, and the layout
    // keeps its own reference to the list. The language lets the font choose regional forms of
    // shared characters.
    pango_attr_list_insert(attrs, pango_attr_language_new(pango_language_from_string(language)));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
  }
  pango_layout_set_text(layout, utf8.c_str(), -1);
  pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
  int pw = 0, ph = 0;
  pango_layout_get_pixel_size(layout, &pw, &ph);
  double k = 1;
  // Text is shrunk but not enlarged: a layout 300 wide with maxWidth 240 gets k 0.8, a narrower
  // one keeps 1.
  if (maxWidth > 0 && pw > maxWidth) k = maxWidth / pw;
  double top = -ph / 2.0;
  if (maxHeight > 0) {
    // The ink, outline and all, fits the height and is centred: the layout's line gaps may
    // stand outside it.
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    const double inkHeight = ink.height + 2 * outline;
    if (inkHeight * k > maxHeight) k = maxHeight / inkHeight;
    // ink.y is measured from the layout's top, so this brings the middle of the ink to 0. With
    // ink.y 12 and height 40, top is -32 and the ink spans -20 to 20.
    top = -(ink.y + ink.height / 2.0);
  }
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, k, k);
  cairo_move_to(cr, -pw / 2.0, top);
  pango_cairo_layout_path(cr, layout);
  if (outline > 0) {
    setColor(cr, outlineColor);
    // Dividing by k cancels the scale above, so shrunken text keeps its full outline. The stroke
    // is twice as wide as asked because the fill, painted afterwards, hides its inner half.
    cairo_set_line_width(cr, outline * 2 / k);
    cairo_stroke_preserve(cr);
  }
  cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, top + ph);
  cairo_pattern_add_color_stop_rgb(g, 0, fill.lighter(0.35).r, fill.lighter(0.35).g, fill.lighter(0.35).b);
  cairo_pattern_add_color_stop_rgb(g, 1, fill.r, fill.g, fill.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  pango_font_description_free(desc);
  g_object_unref(layout);
  // The layout's own height after scaling: line gaps count, the outline doesn't.
  return ph * k;
}

// The shadow and the body share the height: for h 100 the shadow spans 6 to 100 and the body 0 to
// 92, which leaves a dark rim of 8 below. roundRect trims the radius to each shape's own height.
void candyButton(cairo_t* cr, double x, double y, double w, double h, Rgb body, double outline) {
  cairo_new_path(cr);
  roundRect(cr, x, y + h * 0.06, w, h * 0.94, std::min(w, h) / 2);
  setColor(cr, pal::outline, 0.6);
  cairo_fill(cr);
  roundRect(cr, x, y, w, h * 0.92, std::min(w, h) / 2);
  fillOutlined(cr, body, outline);
  roundRect(cr, x + w * 0.14, y + h * 0.1, w * 0.72, h * 0.26, h * 0.13);
  setColor(cr, pal::white, 0.35);
  cairo_fill(cr);
}

}  // namespace art::draw
