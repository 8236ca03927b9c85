/*
 * Draws the parts of a girl's face with cairo: eyes, lids, brows, mouths, teeth, nose, ears and
 * the bare head. The functions work in drawing coordinates with y down; sceneOval, localOval and
 * drawingLayout turn the shared face geometry into those coordinates first, so pictures drawn
 * separately still line up. An Expression picks the brow curve and the mouth, and a left/right
 * flag mirrors what differs between the two sides. Nothing is remembered between calls except in
 * the cairo context, where colour, line width and caps mostly stay as the last part set them.
 * Later strokes paint over earlier ones, so the order inside each function matters.
 */
#include "girls/FaceParts.h"

#include <algorithm>
#include <cmath>

#include "Draw.h"
#include "Girl.h"

namespace art::face {
namespace {

using namespace draw;
using girls::Pt;
constexpr double kPi = 3.14159265358979323846;

void ovalPath(cairo_t* cr, const Oval& o) { ellipse(cr, o.x, o.y, o.rx, o.ry); }

// One expression's brow as numbers that browLineY blends into a curve. Positive heights raise the
// brow, although drawing y grows downwards, because browLineY subtracts them.
struct BrowShape {
  double inner, outer, arch;  // heights (fractions of the half width, up) of the ends and the middle
  // Size of a sine wave along the brow: a positive value lifts the inner half and lowers the outer
  // one. With 0.12 and a half width of 40, the point halfway between middle and inner end rises by
  // 4.8.
  double wave;
};

// Normal breaks out of the switch and takes the final return, which also serves a value outside
// the enum. browLineY measures the other shapes against the Normal one, so changing Normal's
// numbers shifts all the other brows too.
BrowShape shapeOf(Expression e) {
  switch (e) {
    case Expression::Happy: return {0.28, 0.18, 0.34, 0};
    case Expression::Sad: return {0.38, -0.22, 0.06, 0};
    case Expression::Angry: return {-0.32, 0.22, 0.02, 0};
    case Expression::Blow1: return {0.34, 0.38, 0.18, 0.12};
    case Expression::Blow2: return {0.2, 0.44, 0.0, -0.12};
    case Expression::Normal: break;
  }
  return {0.04, -0.04, 0.2, 0};
}

}  // namespace

// Takes an oval in scene units. The centre goes through the y flip, but the half sizes are scaled
// as plain lengths, so they stay positive.
Oval sceneOval(const FaceFrame& f, const girls::Oval& o) {
  const Pt c = f.scene(o.c);
  return {c.x, c.y, f.lenX(o.rx), f.lenY(o.ry)};
}

// The same for an oval in picture points from the picture's centre, as the face model and the lids
// give them, scaled by the sprite's own factors as well.
Oval localOval(const FaceFrame& f, const girls::Oval& o) {
  const Pt c = f.local(o.c);
  return {c.x, c.y, o.rx * f.ax(), o.ry * f.ay()};
}

// Fills and outlines the current path, which the caller must have built beforehand; the path is
// used up on return. The shading is sized from the path's bounding box, so it suits a shape of any
// size.
void skin(cairo_t* cr, Rgb color, double lw) {
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  // The copy is needed for the outline at the end, since drawing the glow in between may replace
  // the current path.
  cairo_path_t* path = cairo_copy_path(cr);
  setColor(cr, color);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // A darker rim all round and a soft light from the upper left.
  const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, r = std::max(x1 - x0, y1 - y0) / 2;
  // The inner circle sits a tenth of r higher than the outer one, so the shade reaches further in
  // from below. With r 100 it starts 65 above the centre but 45 below it, and is full at 102.
  cairo_pattern_t* rim = cairo_pattern_create_radial(cx, cy - r * 0.1, r * 0.55, cx, cy, r * 1.02);
  const Rgb d = color.darker(0.3);
  cairo_pattern_add_color_stop_rgba(rim, 0, d.r, d.g, d.b, 0);
  cairo_pattern_add_color_stop_rgba(rim, 1, d.r, d.g, d.b, 0.35);
  cairo_set_source(cr, rim);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(rim);
  glow(cr, x0 + (x1 - x0) * 0.35, y0 + (y1 - y0) * 0.25, r * 0.5, pal::white, 0.22);
  // Dropping the clip before the stroke keeps the outer half of the outline. Cairo's restore does
  // not bring back the path, hence the fresh path and the saved copy.
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, lw);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A round glow squashed to the oval: for half sizes 32 and 20 the y scale is 0.625, so the radius
// of 32 becomes 20 in height. c.rx must not be zero.
void cheeks(cairo_t* cr, const Oval& c) {
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, 1, c.ry / c.rx);
  glow(cr, 0, 0, c.rx, pal::pink, 0.35);
  cairo_restore(cr);
}

// White of an open eye with a lavender shadow under the upper lid. A line width of 0 or less
// leaves out the outline.
void eyeWhite(cairo_t* cr, const Oval& eye, double lw) {
  ovalPath(cr, eye);
  setColor(cr, pal::white);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  // The clip keeps the shadow inside the eye. It reaches down to 0.4 of the eye's half height
  // above the centre (0.95 less 0.55).
  ellipse(cr, eye.x, eye.y - eye.ry * 0.95, eye.rx * 1.2, eye.ry * 0.55);
  setColor(cr, pal::lavender, 0.55);
  cairo_fill(cr);
  cairo_restore(cr);
  if (lw > 0) {
    // The clip used up the first oval, so it is laid again, and stroked outside the clip to keep
    // its full width.
    ovalPath(cr, eye);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
  }
}

// Builds the eyeball from back to front: iris darkening towards the top, rim, pupil, then a large
// shine at the upper left and a small one at the lower right. The shines sit at the same side in
// both eyes, so there is no left/right flag.
void eyeball(cairo_t* cr, double x, double y, double rx, double ry, Rgb iris) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y - ry, x, y + ry);
  const Rgb top = iris.darker(0.35), bottom = iris.lighter(0.35);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 0.45, iris.r, iris.g, iris.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  ellipse(cr, x, y, rx, ry);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColor(cr, iris.darker(0.55));
  cairo_set_line_width(cr, rx * 0.1);
  cairo_stroke(cr);
  ellipse(cr, x, y + ry * 0.05, rx * 0.5, ry * 0.52);
  setColor(cr, pal::outline);
  cairo_fill(cr);
  ellipse(cr, x - rx * 0.32, y - ry * 0.34, rx * 0.3, ry * 0.26);
  setColor(cr, pal::white);
  cairo_fill(cr);
  ellipse(cr, x + rx * 0.34, y + ry * 0.36, rx * 0.13, ry * 0.13);
  setColor(cr, pal::white, 0.9);
  cairo_fill(cr);
}

void lashes(cairo_t* cr, const Oval& eye, bool leftEye, double lw) {
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, lw);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double side = leftEye ? -1 : 1;
  for (int k = 0; k < 3; ++k) {
    // From the lid's outer part outwards and up, the outermost the longest.
    const double a = kPi * 1.5 + side * kPi * (0.2 + k * 0.11);
    // The roots lie on the eye's oval, at 36, about 56 and about 76 degrees from the top for a
    // round eye.
    const double x = eye.x + eye.rx * std::cos(a), y = eye.y + eye.ry * std::sin(a);
    // Lengths are 0.28, 0.36 and 0.44 of the eye's half width, and each lash leans a further 0.35
    // radians outwards.
    const double len = eye.rx * (0.28 + k * 0.08);
    const double out = a + side * 0.35;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + std::cos(out) * len * 0.5, y + std::sin(out) * len * 0.5,
                   x + std::cos(out) * len + side * len * 0.15, y + std::sin(out) * len - len * 0.2,
                   x + std::cos(out) * len + side * len * 0.35, y + std::sin(out) * len - len * 0.15);
    cairo_stroke(cr);
  }
}

void lidLine(cairo_t* cr, const Oval& eye, bool leftEye, double lw, bool withLashes) {
  cairo_save(cr);
  cairo_translate(cr, eye.x, eye.y);
  cairo_scale(cr, eye.rx, eye.ry);
  cairo_new_path(cr);
  // The upper half of a unit circle, stopping about 7 degrees short of each corner and 2 % outside
  // the eye.
  cairo_arc(cr, 0, 0, 1.02, kPi * 1.04, kPi * 1.96);
  // Restoring the scale before the stroke keeps the line equally thick all round; stroked under
  // the scale, its width would be stretched with the eye.
  cairo_restore(cr);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, lw);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // A little wing at the outer corner.
  const double side = leftEye ? -1 : 1;
  const double x = eye.x + side * eye.rx * 1.0, y = eye.y - eye.ry * 0.12;
  cairo_move_to(cr, x - side * eye.rx * 0.08, y - eye.ry * 0.12);
  cairo_line_to(cr, x + side * eye.rx * 0.2, y - eye.ry * 0.3);
  cairo_stroke(cr);
  if (withLashes) lashes(cr, eye, leftEye, lw * 0.7);
}

// A shut eye, painted over whatever the socket shows. The lid is larger than the eye by lw on each
// side, enough to hide an eye outline of the same width, which reaches only half of lw outside.
void closedLid(cairo_t* cr, const Oval& eye, Rgb skinColor, bool leftEye, double lw) {
  ellipse(cr, eye.x, eye.y, eye.rx + lw, eye.ry + lw);
  fillOutlined(cr, skinColor.darker(0.06), lw * 0.6);
  // The shut lid's curve, smiling, with lashes hanging from its outer end.
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, lw);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, eye.x - eye.rx * 0.8, eye.y + eye.ry * 0.05);
  cairo_curve_to(cr, eye.x - eye.rx * 0.4, eye.y + eye.ry * 0.5, eye.x + eye.rx * 0.4, eye.y + eye.ry * 0.5,
                 eye.x + eye.rx * 0.8, eye.y + eye.ry * 0.05);
  cairo_stroke(cr);
  const double side = leftEye ? -1 : 1;
  cairo_set_line_width(cr, lw * 0.7);
  for (int k = 0; k < 3; ++k) {
    const double t = 0.35 + k * 0.2;
    // The roots follow the shut lid's curve from just below it, rising towards the outer corner:
    // 0.36, 0.31 and 0.23 of the half height under the centre.
    const double x = eye.x + side * eye.rx * t, y = eye.y + eye.ry * (0.4 - 0.3 * t * t);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + side * eye.rx * 0.12, y + eye.ry * 0.28);
  }
  cairo_stroke(cr);
}

// An eye squeezed shut, on the same oversized lid as closedLid. Without `tight` it is a chevron
// pointing at the nose, so the two eyes read as > and <; with it, an upward arc with two short
// creases at the outer corner.
void squintLid(cairo_t* cr, const Oval& eye, Rgb skinColor, bool leftEye, bool tight, double lw) {
  ellipse(cr, eye.x, eye.y, eye.rx + lw, eye.ry + lw);
  fillOutlined(cr, skinColor.darker(0.06), lw * 0.6);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, lw * 1.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const double in = leftEye ? 1 : -1;  // towards the nose
  if (!tight) {
    cairo_move_to(cr, eye.x - in * eye.rx * 0.55, eye.y - eye.ry * 0.45);
    cairo_line_to(cr, eye.x + in * eye.rx * 0.45, eye.y);
    cairo_line_to(cr, eye.x - in * eye.rx * 0.55, eye.y + eye.ry * 0.45);
    cairo_stroke(cr);
    return;
  }
  cairo_move_to(cr, eye.x - eye.rx * 0.7, eye.y + eye.ry * 0.2);
  cairo_curve_to(cr, eye.x - eye.rx * 0.3, eye.y - eye.ry * 0.35, eye.x + eye.rx * 0.3, eye.y - eye.ry * 0.35,
                 eye.x + eye.rx * 0.7, eye.y + eye.ry * 0.2);
  cairo_stroke(cr);
  cairo_set_line_width(cr, lw * 0.6);
  for (int k = 0; k < 2; ++k) {
    const double y = eye.y + eye.ry * (0.35 + k * 0.25);
    cairo_move_to(cr, eye.x - in * eye.rx * 0.75, y);
    cairo_line_to(cr, eye.x - in * eye.rx * 0.45, y + eye.ry * 0.05);
  }
  cairo_stroke(cr);
}

// Height of the brow's middle line at x, in drawing coordinates. It is separate from brow so that
// the line can be asked for without drawing. halfW must not be zero, and x is meant to lie within
// halfW of cx.
double browLineY(double x, double cx, double cy, double halfW, Expression e, bool leftBrow) {
  const BrowShape s = shapeOf(e);
  // t runs from the outer end (-1) to the inner end (+1).
  const double t = (leftBrow ? 1 : -1) * (x - cx) / halfW;
  // A straight blend between the end heights. The arch added next is zero at both ends and full in
  // the middle, and the wave is zero at the ends and the middle, so the terms can be tuned
  // separately.
  const double ends = (s.outer * (1 - t) + s.inner * (1 + t)) / 2;
  const double arch = s.arch * (1 - t * t);
  const double wave = s.wave * std::sin(t * kPi);
  // The normal brow's middle lies on (cx, cy); the others are raised or lowered from there.
  const BrowShape normal = shapeOf(Expression::Normal);
  // Taking off the normal brow's middle height, 0.2, is what puts Normal on cy. Happy's middle is
  // 0.23 + 0.34 - 0.2 = 0.37, so with a half width of 40 it sits 14.8 above cy.
  return cy - halfW * (ends + arch + wave - (normal.inner + normal.outer) / 2 - normal.arch);
}

void brow(cairo_t* cr, double cx, double cy, double halfW, double thick, Expression e, bool leftBrow) {
  // Thick at the inner end, tapering to the outer one.
  constexpr int kSteps = 24;
  cairo_new_path(cr);
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i <= kSteps; ++i) {
      // The first pass runs along the upper edge from outer to inner end, the second back along
      // the lower edge, so the points form one closed outline that does not cross itself.
      const int k = pass == 0 ? i : kSteps - i;
      const double u = -1 + 2.0 * k / kSteps;  // outer to inner
      const double x = cx + (leftBrow ? 1 : -1) * u * halfW;
      // Half the thickness at u. The linear part grows from 0.25 to 0.85 of `thick`; the root
      // rounds off the ends, leaving about 0.1 at the outer and 0.33 at the inner one. The even
      // power keeps negative u valid, and 0.98 stops the ends from closing to a point.
      const double half = thick * (0.25 + 0.3 * (u + 1)) * std::sqrt(std::max(0.0, 1 - std::pow(u * 0.98, 8)));
      const double y = browLineY(x, cx, cy, halfW, e, leftBrow) + (pass == 0 ? -half : half);
      if (i == 0 && pass == 0) {
        cairo_move_to(cr, x, y);
      } else {
        cairo_line_to(cr, x, y);
      }
    }
  }
  cairo_close_path(cr);
  setColor(cr, kBrowColor);
  cairo_fill_preserve(cr);
  setColor(cr, kBrowColor.darker(0.3));
  cairo_set_line_width(cr, thick * 0.12);
  cairo_stroke(cr);
}

namespace {

constexpr Rgb kMouthInside = hex(0x5a1634);

void closedLips(cairo_t* cr, double x, double y, double hw, double hh, double lw, Rgb color) {
  // Closed lips in a small smile: a cupid's bow over a round lower lip.
  cairo_new_path(cr);
  cairo_move_to(cr, x - hw, y - hh * 0.2);
  cairo_curve_to(cr, x - hw * 0.7, y - hh * 0.7, x - hw * 0.3, y - hh * 0.95, x, y - hh * 0.5);
  cairo_curve_to(cr, x + hw * 0.3, y - hh * 0.95, x + hw * 0.7, y - hh * 0.7, x + hw, y - hh * 0.2);
  // The curve reaches about 0.89 hh below y, not the 1.25 of its control points. Teeth drawn
  // beneath these lips show only where they go lower than that.
  cairo_curve_to(cr, x + hw * 0.6, y + hh * 1.25, x - hw * 0.6, y + hh * 1.25, x - hw, y - hh * 0.2);
  cairo_close_path(cr);
  fillOutlined(cr, color, lw);
  setColor(cr, color.darker(0.5));
  cairo_set_line_width(cr, lw * 0.8);
  cairo_move_to(cr, x - hw * 0.92, y - hh * 0.15);
  cairo_curve_to(cr, x - hw * 0.4, y + hh * 0.45, x + hw * 0.4, y + hh * 0.45, x + hw * 0.92, y - hh * 0.15);
  cairo_stroke(cr);
  ellipse(cr, x + hw * 0.25, y + hh * 0.62, hw * 0.18, hh * 0.14);
  setColor(cr, pal::white, 0.55);
  cairo_fill(cr);
}

void openSmile(cairo_t* cr, double x, double y, double hw, double hh, double lw, Rgb color, bool withFangs) {
  // Open smile with the upper teeth, two fangs (where she has them) and a tongue.
  auto mouth = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, x - hw, y - hh * 0.4);
    cairo_curve_to(cr, x - hw * 0.4, y - hh * 0.1, x + hw * 0.4, y - hh * 0.1, x + hw, y - hh * 0.4);
    cairo_curve_to(cr, x + hw * 0.7, y + hh * 1.9, x - hw * 0.7, y + hh * 1.9, x - hw, y - hh * 0.4);
    cairo_close_path(cr);
  };
  mouth();
  setColor(cr, kMouthInside);
  cairo_fill(cr);
  cairo_save(cr);
  mouth();
  cairo_clip(cr);
  ellipse(cr, x, y + hh * 1.45, hw * 0.5, hh * 0.65);
  setColor(cr, pal::pinkLight.mix(pal::pink, 0.4));
  cairo_fill(cr);
  // The upper teeth are a plain rectangle cut to the mouth by the clip, ending 0.3 hh below y. The
  // fangs start slightly higher, at 0.25 hh, so no gap shows between them, and the tongue goes in
  // before both.
  cairo_rectangle(cr, x - hw, y - hh, hw * 2, hh * 1.3);
  setColor(cr, pal::white);
  cairo_fill(cr);
  if (withFangs) fangs(cr, x, y + hh * 0.25, hw * 0.9, hh * 0.8, lw * 0.5);
  cairo_restore(cr);
  mouth();
  setColor(cr, color);
  cairo_set_line_width(cr, lw * 1.8);
  // The lip colour is a wide stroke, and the thinner dark line runs along its middle on the same
  // path.
  cairo_stroke_preserve(cr);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, lw * 0.7);
  cairo_stroke(cr);
}

// A small pout, its corners turned down.
void frown(cairo_t* cr, double x, double y, double hw, double hh, double lw, Rgb color) {
  cairo_new_path(cr);
  cairo_move_to(cr, x - hw * 0.75, y + hh * 0.5);
  cairo_curve_to(cr, x - hw * 0.4, y - hh * 0.9, x + hw * 0.4, y - hh * 0.9, x + hw * 0.75, y + hh * 0.5);
  // Runs back below the first curve to give the lip its body: in the middle the edges are 0.55 hh
  // above y and 0.05 below, and they meet at the corners.
  cairo_curve_to(cr, x + hw * 0.4, y - hh * 0.1, x - hw * 0.4, y - hh * 0.1, x - hw * 0.75, y + hh * 0.5);
  cairo_close_path(cr);
  fillOutlined(cr, color, lw);
}

// The white plate is smaller than the lips by 0.18 hw at each side and 0.32 hh above and below,
// and that margin is what shows as lips.
void grimace(cairo_t* cr, double x, double y, double hw, double hh, double lw, Rgb color) {
  // Gritted teeth between tight lips.
  cairo_new_path(cr);
  roundRect(cr, x - hw * 0.8, y - hh * 0.7, hw * 1.6, hh * 1.4, hh * 0.6);
  fillOutlined(cr, color, lw);
  cairo_new_path(cr);
  roundRect(cr, x - hw * 0.62, y - hh * 0.38, hw * 1.24, hh * 0.76, hh * 0.3);
  fillOutlined(cr, pal::white, lw * 0.6, false);
  setColor(cr, pal::stone);
  cairo_set_line_width(cr, lw * 0.4);
  cairo_move_to(cr, x - hw * 0.6, y);
  cairo_line_to(cr, x + hw * 0.6, y);
  // Five gaps at 0, 0.22 and 0.44 hw on either side, kept inside the plate's 0.62 hw.
  for (int k = -2; k <= 2; ++k) {
    cairo_move_to(cr, x + k * hw * 0.22, y - hh * 0.36);
    cairo_line_to(cr, x + k * hw * 0.22, y + hh * 0.36);
  }
  cairo_stroke(cr);
}

void pucker(cairo_t* cr, double x, double y, double hw, double hh, double lw, Rgb color, bool wide) {
  // Puckered lips blowing: a small o, then a rounder O.
  const double k = wide ? 0.5 : 0.36;
  // The factor 2.2 makes up for lips being wider than high: with hw 36 and hh 16 the small mouth
  // is about 13 by 12.7 in half sizes and the wide one 18 by 17.6, both nearly round.
  ellipse(cr, x, y, hw * k, hh * k * 2.2);
  fillOutlined(cr, color, lw);
  ellipse(cr, x, y + hh * 0.05, hw * k * 0.5, hh * k * 1.2);
  setColor(cr, kMouthInside);
  cairo_fill(cr);
}

}  // namespace

// Sets round joins and caps for the mouth shapes, then draws the one for the expression. withFangs
// matters only for Happy; fangs below a closed mouth come from teethUnderLips.
void lips(cairo_t* cr, double x, double y, double hw, double hh, Expression e, double lw, Rgb color, bool withFangs) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (e) {
    case Expression::Normal: return closedLips(cr, x, y, hw, hh, lw, color);
    case Expression::Happy: return openSmile(cr, x, y, hw, hh, lw, color, withFangs);
    case Expression::Sad: return frown(cr, x, y, hw, hh, lw, color);
    case Expression::Angry: return grimace(cr, x, y, hw, hh, lw, color);
    case Expression::Blow1: return pucker(cr, x, y, hw, hh, lw, color, false);
    case Expression::Blow2: return pucker(cr, x, y, hw, hh, lw, color, true);
  }
}

// Two fangs hanging from the line at y, centred 0.32 hw either side of x, each 0.22 hw wide and
// 0.8 hh long. Both are in one path, so they are filled and outlined together.
void fangs(cairo_t* cr, double x, double y, double hw, double hh, double lw) {
  cairo_new_path(cr);
  for (int side : {-1, 1}) {
    const double fx = x + side * hw * 0.32;
    cairo_move_to(cr, fx - hw * 0.11, y);
    cairo_line_to(cr, fx + hw * 0.11, y);
    cairo_curve_to(cr, fx + hw * 0.08, y + hh * 0.4, fx + side * hw * 0.02, y + hh * 0.7, fx, y + hh * 0.8);
    cairo_curve_to(cr, fx - side * hw * 0.02, y + hh * 0.7, fx - hw * 0.08, y + hh * 0.4, fx - hw * 0.11, y);
    cairo_close_path(cr);
  }
  fillOutlined(cr, pal::white, lw, false);
}

// Meant to go beneath closed lips of the same x, y, hw and hh. The fangs run from 0.22 to 1.26 hh
// below y, while the lower lip ends near 0.8 hh there, so the lip hides their roots and the tips
// stick out.
void fangsUnderLips(cairo_t* cr, double x, double y, double hw, double hh, double lw) {
  fangs(cr, x, y + hh * 0.22, hw, hh * 1.3, lw);
}

void teethUnderLips(cairo_t* cr, double x, double y, double hw, double hh, double lw, bool withFangs) {
  if (withFangs) return fangsUnderLips(cr, x, y, hw, hh, lw);
  // One square tooth a little off the middle, a zombie's goofy smile.
  cairo_new_path(cr);
  roundRect(cr, x + hw * 0.08, y + hh * 0.25, hw * 0.26, hh * 0.62, hw * 0.05);
  fillOutlined(cr, pal::bone, lw, false);
}

// y is a reference height, not an edge, and s scales the whole nose. Girl 3's filled nose spans
// 0.75 s to each side and from about 0.75 s above y to 0.35 s below; the others get only a curve
// and a shine, toned from their own skin.
void nose(cairo_t* cr, double x, double y, double s, int girl, double lw) {
  if (girl == 3) {  // a wolf's button nose
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.75, y - s * 0.45);
    cairo_curve_to(cr, x - s * 0.75, y - s * 0.85, x + s * 0.75, y - s * 0.85, x + s * 0.75, y - s * 0.45);
    cairo_curve_to(cr, x + s * 0.7, y + s * 0.05, x + s * 0.2, y + s * 0.35, x, y + s * 0.35);
    cairo_curve_to(cr, x - s * 0.2, y + s * 0.35, x - s * 0.7, y + s * 0.05, x - s * 0.75, y - s * 0.45);
    cairo_close_path(cr);
    fillOutlined(cr, hex(0x4a3045), lw * 0.6);
    ellipse(cr, x - s * 0.25, y - s * 0.5, s * 0.22, s * 0.12);
    setColor(cr, pal::white, 0.7);
    cairo_fill(cr);
    return;
  }
  // A small button nose: a soft curve under its tip and a shine.
  const Rgb tone = girlLook(girl).skin.mix(pal::outline, 0.45);
  setColor(cr, tone);
  cairo_set_line_width(cr, lw);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  // From 36 to 144 degrees, which with y down is the bottom of the circle, so the curve dips to
  // 0.25 s below y.
  cairo_arc(cr, x, y - s * 0.25, s * 0.5, kPi * 0.2, kPi * 0.8);
  cairo_stroke(cr);
  ellipse(cr, x - s * 0.1, y - s * 0.45, s * 0.16, s * 0.12);
  setColor(cr, pal::white, 0.6);
  cairo_fill(cr);
}

// A seam from a to b with short ticks across it. The points must differ, as the length is a
// divisor; with no ticks just the seam is drawn.
void stitches(cairo_t* cr, Pt a, Pt b, int ticks, double lw) {
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, lw);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  const double nx = -dy / len, ny = dx / len, tick = lw * 2.2;
  for (int k = 0; k < ticks; ++k) {
    // The half step keeps ticks off the seam's ends: three of them fall at 1/6, 1/2 and 5/6.
    const double t = (k + 0.5) / ticks;
    const double x = a.x + dx * t, y = a.y + dy * t;
    // The two tick ends are shifted along the seam in opposite directions, which gives the tick a
    // slight slant.
    cairo_move_to(cr, x - nx * tick + dx / len * lw * 0.6, y - ny * tick + dy / len * lw * 0.6);
    cairo_line_to(cr, x + nx * tick - dx / len * lw * 0.6, y + ny * tick - dy / len * lw * 0.6);
  }
  cairo_stroke(cr);
}

void ear(cairo_t* cr, const FaceFrame& f, int girl, bool left) {
  const GirlLook& look = girlLook(girl);
  const EarShape shape = look.ears;
  const double lw = 2.4;
  // Drawn as the right ear (the face lies towards -x); the left one is its mirror image.
  cairo_save(cr);
  if (left) {
    // Maps x to w - x, a mirror about the picture's centre, so one set of points serves both ears.
    cairo_translate(cr, f.w, 0);
    cairo_scale(cr, -1, 1);
  }
  auto P = [&](double x, double y) { return f.local({x, y}); };
  const double root = -girls::kEarRoot;
  // The outer contour, from the root's top round to its bottom; the root edge stays open.
  auto contour = [&] {
    // All three shapes keep their points within the reach stated by kEarOut, kEarUp and kEarDown
    // in FaceGeometry.h (36, 86 and 54). A contour that goes further needs those constants changed
    // with it.
    f.moveTo(cr, {root, 28});
    if (shape == EarShape::Pointed) {  // pointed, elfin
      f.curveTo(cr, {-12, 44}, {14, 58}, {34, 70});
      f.curveTo(cr, {30, 30}, {24, 6}, {18, -18});
      f.curveTo(cr, {14, -38}, {8, -54}, {-4, -54});
      f.curveTo(cr, {-18, -54}, {-26, -40}, {root, -36});
    } else if (shape == EarShape::Round) {  // round, stitched
      f.curveTo(cr, {-14, 56}, {34, 50}, {34, 10});
      f.curveTo(cr, {34, -20}, {20, -54}, {-2, -54});
      f.curveTo(cr, {-16, -54}, {-26, -40}, {root, -36});
    } else {  // furry and pointed, standing up like a wolf's
      f.curveTo(cr, {-20, 50}, {4, 70}, {30, 84});
      for (const Pt& p : {Pt{22, 60}, Pt{34, 48}, Pt{24, 32}, Pt{36, 18}, Pt{24, 4}}) {
        f.lineTo(cr, p);
      }
      f.curveTo(cr, {18, -30}, {8, -54}, {-4, -54});
      f.curveTo(cr, {-18, -54}, {-26, -40}, {root, -36});
    }
  };
  // The root fades out over the face, where the ear lies on the head.
  cairo_push_group(cr);
  cairo_new_path(cr);
  contour();
  cairo_close_path(cr);
  const Rgb body = shape == EarShape::Wolf ? pal::wolfFur : look.skin;
  setColor(cr, body);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  glow(cr, P(20, 20).x, P(20, 20).y, f.lenX(40), body.darker(0.4), 0.3);
  if (shape == EarShape::Wolf) {  // skin where the ear grows out of the head, so that it fades into the face
    // Solid skin from the root to x -34, then thinning to nothing at -12. The paint covers only
    // the ear because the clip is still set.
    const Pt a = P(root + 12, 0), b = P(-12, 0);
    cairo_pattern_t* g = cairo_pattern_create_linear(a.x, 0, b.x, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, look.skin.r, look.skin.g, look.skin.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, look.skin.r, look.skin.g, look.skin.b, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
  }
  // The inside of the ear.
  cairo_new_path(cr);
  f.moveTo(cr, {-14, 24});
  if (shape == EarShape::Pointed) {
    f.curveTo(cr, {0, 38}, {14, 48}, {24, 56});
    f.curveTo(cr, {18, 16}, {12, -14}, {2, -30});
    f.curveTo(cr, {-6, -16}, {-12, 6}, {-14, 24});
  } else if (shape == EarShape::Round) {
    f.curveTo(cr, {0, 40}, {22, 34}, {22, 8});
    f.curveTo(cr, {22, -16}, {10, -34}, {-2, -34});
    f.curveTo(cr, {-10, -20}, {-14, 4}, {-14, 24});
  } else {
    f.curveTo(cr, {-4, 46}, {10, 62}, {22, 72});
    f.curveTo(cr, {18, 40}, {12, 0}, {4, -22});
    f.curveTo(cr, {-4, -8}, {-12, 8}, {-14, 24});
  }
  cairo_close_path(cr);
  setColor(cr, shape == EarShape::Wolf ? pal::pinkLight : look.skin.mix(pal::pink, 0.25).darker(0.08));
  cairo_fill(cr);
  if (shape == EarShape::Wolf) {  // tufts of pale fur curling out of the inside
    setColor(cr, pal::bone);
    cairo_set_line_width(cr, lw * 0.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Tufts start at heights -18, -3 and 12 and grow 12, 15 and 18 tall, each ending a little
    // further out than the one below.
    for (int k = 0; k < 3; ++k) {
      const double y = -18 + k * 15, len = 12 + k * 3;
      f.moveTo(cr, {-16, y});
      f.curveTo(cr, {-10, y + len * 0.2}, {-4, y + len * 0.5}, {-2.0 + k * 2, y + len});
    }
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  // Left unclosed this time, unlike for the fill, so no line is drawn down the edge where the ear
  // joins the head.
  contour();
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, lw);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  if (shape == EarShape::Round) stitches(cr, P(2, 44), P(26, 18), 3, lw * 0.6);
  cairo_pattern_t* bodyGroup = cairo_pop_group(cr);
  // Opaque from x -30 outwards, fading to nothing at the root, -46. Masking the finished group
  // fades fill, fur, outline and stitches as one; fading them one by one would let the lower
  // layers show through.
  const Pt fadeFrom = P(root + 16, 0), fadeTo = P(root, 0);
  cairo_pattern_t* fade = cairo_pattern_create_linear(fadeFrom.x, 0, fadeTo.x, 0);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
  cairo_set_source(cr, bodyGroup);
  cairo_mask(cr, fade);
  cairo_pattern_destroy(fade);
  cairo_pattern_destroy(bodyGroup);
  cairo_restore(cr);
}

// Converts a whole layout to drawing coordinates, matching FaceFrame's local() for a layout in
// picture points, such as kFaceModel, and its scene() for a scene's layout. The negative y factor
// does the flip; the outline still starts at the chin and climbs the right side.
girls::FaceLayout drawingLayout(const FaceFrame& f, const girls::FaceLayout& l, bool pictureLocal) {
  const double ly = f.layerY;
  const girls::Placement toDraw =
      pictureLocal
          ? girls::Placement{{f.w / 2, f.h / 2}, f.ax(), -f.ay()}
          : girls::Placement{{f.w / 2 - f.place.at.x * kSx, f.h / 2 + f.place.at.y * kSy * ly}, kSx, -kSy * ly};
  girls::FaceLayout d = girls::placeFace(l, toDraw, toDraw, toDraw);
  // placeFace takes ears from the placements it is given, which here are only the drawing
  // transform, so the layout's own ears and lobes replace them. kFaceModel has none, and its ears
  // land on the picture's centre.
  d.earL = toDraw.toScene(l.earL);
  d.earR = toDraw.toScene(l.earR);
  d.lobeL = toDraw.toScene(l.lobeL);
  d.lobeR = toDraw.toScene(l.lobeR);
  // The flip makes the vertical half sizes negative as well; shapes and the offsets worked out
  // from them need positive ones.
  for (girls::Oval* o : {&d.face, &d.eyeL, &d.eyeR, &d.cheekL, &d.cheekR}) o->ry = std::fabs(o->ry);
  d.mouthHalfHeight = std::fabs(d.mouthHalfHeight);
  return d;
}

// Paints the bare head from a layout already in drawing coordinates, as drawingLayout returns it.
// Sideburns come first so that the skin covers their roots, and the seams last so that neither
// skin nor blush hides them. Eyes, brows, nose, mouth and ears are left to the other functions.
void head(cairo_t* cr, const girls::FaceLayout& d, int girl, double lw) {
  using draw::fillOutlined;
  using draw::setColor;
  const GirlLook& look = girlLook(girl);
  const girls::Pt c = d.face.c;
  if (look.fur) {  // fluffy sideburns at the jaw, under the face's edge
    cairo_new_path(cr);
    // Three on each side, between the chin's corner and the cheeks (the outline runs from the
    // chin up the right side, three points to each of its profile's steps).
    constexpr int kN = girls::kOutlinePoints;
    for (int i : {6, 9, 12, kN - 6, kN - 9, kN - 12}) {
      // b is one profile step higher than a on either side: the index grows going up the right
      // side and falls going up the left.
      const girls::Pt a = d.outline[i], b = d.outline[i < kN / 2 ? i + 3 : i - 3];
      const double nx = a.x - c.x, ny = a.y - c.y, n = std::hypot(nx, ny);
      const double len = d.face.rx * look.sideburns, side = nx > 0 ? 1 : -1;
      // Outwards from the face's centre by len, then a further 0.7 len down, so the tufts hang
      // instead of sticking straight out.
      const girls::Pt tip{a.x + nx / n * len, a.y + ny / n * len + len * 0.7};
      cairo_move_to(cr, b.x, b.y);
      cairo_curve_to(cr, b.x + side * len * 0.6, b.y + len * 0.2, tip.x + side * len * 0.1, tip.y - len * 0.8, tip.x,
                     tip.y);
      // Ends a little past a, away from b, so that neighbouring tufts overlap at their roots.
      cairo_curve_to(cr, tip.x - side * len * 0.2, tip.y - len * 0.5, a.x + side * len * 0.1, a.y + len * 0.3,
                     a.x - (b.x - a.x) * 0.4, a.y - (b.y - a.y) * 0.4);
      cairo_close_path(cr);
    }
    fillOutlined(cr, pal::wolfFur.lighter(0.1), lw * 0.7);
  }
  smoothClosed(cr, d.outline);
  skin(cr, look.skin, lw);
  cheeks(cr, {d.cheekL.c.x, d.cheekL.c.y, d.cheekL.rx, d.cheekL.ry});
  cheeks(cr, {d.cheekR.c.x, d.cheekR.c.y, d.cheekR.rx, d.cheekR.ry});
  if (look.stitches) {
    // Her seams where her description sews them: the forehead's kept clear of the brow however
    // high it is raised, the cheek's down beside her mouth.
    auto onFace = [&](double x, double y) { return girls::Pt{c.x + x * d.face.rx, c.y + y * d.face.ry}; };
    const Seam& f = look.foreheadSeam;
    // How far the seam's second end lies below a limit 0.95 of the eye's half height above the
    // brow, or 0 if it is already clear. With the limit at y 100 and the end at 112, both ends
    // move up by 12, which keeps the seam's slope and length.
    const double lift = std::max(0.0, onFace(0, f.y1).y - (d.browR.y - d.eyeR.ry * 0.95));
    const girls::Pt a = onFace(f.x0, f.y0), b = onFace(f.x1, f.y1);
    stitches(cr, {a.x, a.y - lift}, {b.x, b.y - lift}, f.stitches, lw * 0.55);
    const Seam& k = look.cheekSeam;
    stitches(cr, onFace(k.x0, k.y0), onFace(k.x1, k.y1), k.stitches, lw * 0.5);
  }
}

}  // namespace art::face
