// The ten hairdos of the make-up table, their two hair pieces and their thumbnails. Each
// hairdo is drawn on the bald head of the face picture, leaving the face uncovered.

#include <cmath>
#include <functional>
#include <iterator>
#include <string>

#include "Draw.h"
#include "MakeUpArt.h"
#include "girls/GirlLook.h"

namespace art::makeup {
namespace {

// Hairdos are drawn as cairo paths from small records of numbers, so one set of routines serves
// the table and the girls' own hair. Drawing goes back to front: parts behind the head, the hair
// mass with the face window cut out, strands masked to that mass, the fringe, then ornaments.
// Cairo's current path, source and clip are the shared state, so the order of calls matters and
// shapes are traced again after a fill or clip has used them up. At the end the drawing calls are
// wrapped in lambdas and added to the picture list as overlays and thumbnails.
constexpr double kPi = 3.14159265358979323846;
constexpr double kLine = 1.6;

enum class Fringe { kSweep, kBlunt, kPart, kNone };
enum class Extra { kNone, kPonytail, kBuns, kSpikes, kBobbles, kCurls, kRinglets, kBraid };

// Lengths and offsets are in screen points. The table and the girls' own hair both fill this
// record by position, so a new or moved field must be followed in the table, in drawOwnHair and in
// drawPigtail.
struct Style {
  Rgb colour;
  double length;  // screen y where the sides end
  // Added to the cap's half width of 80 at the lower end: 26 puts the ends 106 from the centre,
  // and the pixie's -6 draws them in to 74.
  double flare;   // how far the ends spread outwards
  // Zero gives smooth sides, though the slight bulge that side() adds is still there.
  double waves;   // amplitude of the waves down the sides
  Fringe fringe;
  Extra extra;
  bool bow;
};

// The position is the hair number less one, because drawHair reads kStyles[k - 1]. Reordering rows
// would therefore change which picture gets which hairdo, and also the colour of the loose
// pigtails, which is looked up here by number.
const Style kStyles[] = {
    {hex(0x4a2a6e), 420, 14, 2, Fringe::kSweep, Extra::kNone, false},  // long and sleek, side fringe
    {hex(0xff7eb6), 318, 4, 0, Fringe::kBlunt, Extra::kNone, false},   // bob with bangs
    {hex(0xe8672a), 440, 26, 7, Fringe::kPart, Extra::kNone, false},   // long waves, middle part
    {hex(0x6fd35a), 238, 0, 0, Fringe::kSweep, Extra::kPonytail, false},
    {hex(0xb48cf0), 300, 6, 3, Fringe::kBlunt, Extra::kBuns, false},
    {hex(0x2ec4b6), 222, -6, 0, Fringe::kSweep, Extra::kSpikes, false},  // spiky pixie
    {hex(0xd7263d), 236, 0, 0, Fringe::kPart, Extra::kBobbles, false},   // pigtails (the pieces)
    {hex(0xf2c14e), 380, 34, 0, Fringe::kSweep, Extra::kCurls, false},
    {hex(0xe9e4f7), 360, 10, 1, Fringe::kBlunt, Extra::kRinglets, true},
    {hex(0x2b3f9e), 300, 6, 2, Fringe::kPart, Extra::kBraid, false},
};
static_assert(std::size(kStyles) == MakeUpLayout::kItemCount, "a style for every hair item of the make-up table");

// Centre of the cap ellipse. With a half height of 70 around a point 62 below the top of the head,
// the hair rises 8 points above the scalp.
double capCy() { return face().headTop + 62; }
constexpr double kCapRx = 80, kCapRy = 70;

// A side of the hair from the cap down to its end, with waves.
void side(cairo_t* cr, double sign, const Style& s, bool down) {
  const Face& f = face();
  const double x0 = f.centreX + sign * kCapRx, y0 = capCy();
  const double x1 = f.centreX + sign * (kCapRx + s.flare), y1 = s.length;
  const int n = 12;
  for (int i = 1; i <= n; ++i) {
    const double t = down ? static_cast<double>(i) / n : 1.0 - static_cast<double>(i) / n;
    const double bulge = std::sin(t * kPi) * 6;
    const double wave = s.waves * std::sin(t * kPi * 5);
    // Squaring t keeps the flare near the ends. Bulge and wave are both zero at t = 0 and t = 1,
    // so the side meets the cap and the cut ends exactly. For the long waves (flare 26, waves 7),
    // halfway down the hair stands 6.5 + 6 + 7 = 19.5 points outside the cap edge.
    cairo_line_to(cr, x0 + (x1 - x0) * t * t + sign * (bulge + wave), y0 + (y1 - y0) * t);
  }
}

// The cut ends of a side, from x0 to x1 at height y: pointed locks, the outer ones longest.
void locks(cairo_t* cr, double x0, double x1, double y) {
  const int n = 5;
  double px, py;
  // The first lock curves away from wherever the path stands, so a current point must exist before
  // the call.
  cairo_get_current_point(cr, &px, &py);
  for (int i = 0; i < n; ++i) {
    const double tipX = x0 + (x1 - x0) * (i + 0.45) / n, notchX = x0 + (x1 - x0) * (i + 1) / n;
    // Tips shorten in drawing order, from y + 8 for the first to y + 2 for the fifth, while the
    // notches between them stay at y - 9. The last notch falls exactly on x1, where the caller
    // carries on.
    const double tipY = y + 8 - i * 1.5, notchY = y - 9;
    cairo_curve_to(cr, px, py + (tipY - py) * 0.6, tipX - (x1 - x0) * 0.05, tipY, tipX, tipY);
    cairo_curve_to(cr, tipX + (x1 - x0) * 0.04, tipY - 4, notchX, notchY + 4, notchX, notchY);
    px = notchX;
    py = notchY;
  }
}

// Traces one closed outline: over the cap from left to right, down the right side, along the cut
// ends to the left, and up the left side to the start. Each piece continues from the last point of
// the one before, so neither the order nor the directions can be changed alone.
void massPath(cairo_t* cr, const Style& s) {
  const Face& f = face();
  const double cx = f.centreX;
  cairo_new_path(cr);
  draw::ellipseArc(cr, cx, capCy(), kCapRx, kCapRy, kPi, 2 * kPi);
  side(cr, +1, s, true);
  locks(cr, cx + kCapRx + s.flare, cx + 20, s.length);
  cairo_line_to(cr, cx - 20, s.length - 6);
  locks(cr, cx - 20, cx - kCapRx - s.flare, s.length);
  side(cr, -1, s, false);
  cairo_close_path(cr);
}

// Replaces the current path with the fringe shape and paints nothing. drawStyle calls it three
// times, for the fill, the clip and the final outline.
void fringePath(cairo_t* cr, const Style& s) {
  const Face& f = face();
  const double cx = f.centreX, top = f.headTop + 6;
  cairo_new_path(cr);
  switch (s.fringe) {
    case Fringe::kSweep: {
      // Swept from a parting on the left over to the right temple, in four locks.
      cairo_move_to(cr, cx - 30, top);
      cairo_curve_to(cr, cx - 70, top + 20, f.templeL.x - 6, f.hairline, f.templeL.x - 4, f.templeL.y + 6);
      const double x0 = f.templeL.x - 4, x1 = f.templeR.x + 6;
      double px = x0, py = f.templeL.y + 6;
      for (int i = 0; i < 4; ++i) {
        const double t = (i + 1) / 4.0;
        const double tipX = x0 + (x1 - x0) * (t - 0.04), tipY = f.hairline + 22 + 14 * t;
        const double notchX = x0 + (x1 - x0) * (t - 0.16), notchY = f.hairline + 4 + 8 * t;
        // The first three locks end in a tip and a notch, and px, py carry the notch on as the
        // start of the next. The fourth runs to the right temple instead, where the closing curve
        // back to the parting begins.
        if (i < 3) {
          cairo_curve_to(cr, px + 10, py + 4, tipX - 16, tipY - 2, tipX, tipY);
          cairo_curve_to(cr, tipX - 6, tipY - 8, notchX + 14, notchY + 2, notchX + 22, notchY);
          px = notchX + 22;
          py = notchY;
        } else {
          cairo_curve_to(cr, px + 10, py + 4, x1 - 8, f.templeR.y + 10, x1, f.templeR.y + 14);
        }
      }
      cairo_curve_to(cr, f.templeR.x + 10, top + 30, cx + 40, top, cx - 30, top);
      break;
    }
    case Fringe::kBlunt: {
      const double bottom = f.hairline + 38;
      cairo_move_to(cr, f.templeL.x - 6, f.templeL.y + 16);
      cairo_curve_to(cr, f.templeL.x - 8, top + 20, cx - 40, top, cx, top);
      cairo_curve_to(cr, cx + 40, top, f.templeR.x + 8, top + 20, f.templeR.x + 6, f.templeR.y + 16);
      const int scallops = 7;
      const double x0 = f.templeR.x + 6, x1 = f.templeL.x - 6;
      for (int i = 1; i <= scallops; ++i) {
        const double xa = x0 + (x1 - x0) * (i - 0.5) / scallops, xb = x0 + (x1 - x0) * i / scallops;
        // The path runs over the crown from left to right, so the scallops come back from right to
        // left. Their joins are lowest in the middle: bottom - 1 at i = 3 and 4, bottom - 5 at i =
        // 1 and 6. The seventh ends on the left temple point where the path began.
        const double y = i == scallops ? f.templeL.y + 16 : bottom - 2 * std::abs(i - scallops / 2.0);
        cairo_curve_to(cr, xa, bottom + 6, xa, bottom + 6, xb, y);
      }
      break;
    }
    case Fringe::kPart:
      // Two separate closed shapes, mirrored by sign. Each starts 3 points from the centre, which
      // leaves a gap of 6 at the top as the parting.
      for (double sign : {-1.0, 1.0}) {
        const P temple = sign < 0 ? f.templeL : f.templeR;
        cairo_move_to(cr, cx + sign * 3, top);
        cairo_curve_to(cr, cx + sign * 10, f.hairline - 4, temple.x - sign * 30, f.hairline + 10, temple.x - sign * 2,
                       temple.y + 22);
        cairo_line_to(cr, temple.x + sign * 12, temple.y);
        cairo_curve_to(cr, temple.x + sign * 10, top + 10, cx + sign * 40, top - 6, cx + sign * 3, top);
        cairo_close_path(cr);
      }
      break;
    case Fringe::kNone: break;
  }
}

// Strands drawn over the hair (the caller clips them to it): darker lines between lighter ones,
// from the crown down each side to the ends.
void strands(cairo_t* cr, const Style& s, double from, double to) {
  const Face& f = face();
  for (int pass = 0; pass < 2; ++pass) {
    draw::setColor(cr, pass == 0 ? s.colour.darker(0.4) : s.colour.lighter(0.4), pass == 0 ? 0.65 : 0.5);
    cairo_set_line_width(cr, pass == 0 ? 1.1 : 0.9);
    for (int i = -6; i <= 6; ++i) {
      if (i == 0) continue;
      // The second pass shifts its lines half a step outwards, so the lighter strands fall between
      // the darker ones: 1.5 follows 1 on the right and -1.5 follows -1 on the left.
      const double k = i + (pass == 0 ? 0 : 0.5 * (i > 0 ? 1 : -1));
      const double spread = k / 6.0;
      const double endX = f.centreX + spread * (kCapRx + s.flare + 4);
      // The lines start close together, 3 points apart per step, and fan out to the width of the
      // ends. At k = 6 a strand starts 18 points from the centre and finishes 4 points beyond the
      // flared edge, which is why it has to be clipped or masked.
      cairo_move_to(cr, f.centreX + k * 3, from);
      cairo_curve_to(cr, f.centreX + spread * (kCapRx + 6), from + 20, f.centreX + spread * (kCapRx + 8),
                     (from + to) / 2, endX, to + 4);
      cairo_stroke(cr);
    }
  }
}

// Strands along a shape of its own (a ponytail, a braid, a pigtail): `path` traces it; lines
// run from (x0, y0) to (x1, y1) spread across `width`.
void shapeStrands(cairo_t* cr, const Style& s, const std::function<void()>& path, P a, P b, double width) {
  cairo_save(cr);
  path();
  // Clipping uses up the path, so callers must trace the shape again before stroking it. The clip
  // itself lasts until the restore at the end.
  cairo_clip(cr);
  for (int pass = 0; pass < 2; ++pass) {
    draw::setColor(cr, pass == 0 ? s.colour.darker(0.4) : s.colour.lighter(0.4), pass == 0 ? 0.6 : 0.5);
    cairo_set_line_width(cr, pass == 0 ? 1 : 0.8);
    for (int i = -3; i <= 3; ++i) {
      // Offsets run from -3/7 to 3.5/7 of the width. They are reduced to 0.4 at the start and 0.3
      // at the end, so the strands gather at the tie and at the tip.
      const double o = (i + pass * 0.5) * width / 7;
      cairo_move_to(cr, a.x + o * 0.4, a.y);
      cairo_curve_to(cr, a.x + o, a.y + (b.y - a.y) * 0.3, b.x + o, b.y - (b.y - a.y) * 0.3, b.x + o * 0.3, b.y);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

void shine(cairo_t* cr, const Style& s) {
  const Face& f = face();
  cairo_save(cr);
  cairo_set_line_width(cr, 7);
  draw::setColor(cr, s.colour.lighter(0.55), 0.55);
  cairo_translate(cr, f.centreX, capCy() + 6);
  cairo_scale(cr, kCapRx * 0.72, kCapRy * 0.78);
  cairo_arc(cr, 0, 0, 1, kPi * 1.18, kPi * 1.5);
  cairo_restore(cr);
  cairo_stroke(cr);
}

void ball(cairo_t* cr, double x, double y, double r, Rgb c) {
  draw::ellipse(cr, x, y, r, r);
  draw::fillOutlined(cr, c, kLine);
}

// A round curl with its swirl.
void curl(cairo_t* cr, double x, double y, double r, Rgb c, double turn) {
  ball(cr, x, y, r, c);
  cairo_new_path(cr);
  for (int i = 0; i <= 30; ++i) {
    // The spiral makes 1.1 turns while its radius shrinks from 0.75 r to 0.15 r; for a bun of
    // radius 30 that is 22.5 down to 4.5. The sign of turn sets the direction, so curls on
    // opposite sides mirror each other.
    const double t = i / 30.0, a = turn * t * 2.2 * kPi;
    cairo_line_to(cr, x + std::cos(a) * r * 0.75 * (1 - t * 0.8), y + std::sin(a) * r * 0.75 * (1 - t * 0.8));
  }
  draw::setColor(cr, c.darker(0.35), 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  draw::ellipse(cr, x - r * 0.35, y - r * 0.4, r * 0.25, r * 0.14);
  draw::setColor(cr, c.lighter(0.6), 0.6);
  cairo_fill(cr);
}

// Runs before the hair mass is painted, so the mass covers the roots of these shapes. Extras
// without a case here are drawn by inFront; the ponytail has a part in both.
void behind(cairo_t* cr, const Style& s) {
  const Face& f = face();
  const double cx = f.centreX, top = f.headTop;
  switch (s.extra) {
    case Extra::kPonytail: {
      const auto tail = [cr, cx, top] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + 40, top + 10);
        cairo_curve_to(cr, cx + 120, top - 40, cx + 150, top + 40, cx + 128, top + 150);
        cairo_curve_to(cr, cx + 120, top + 200, cx + 96, top + 240, cx + 104, top + 260);
        cairo_curve_to(cr, cx + 80, top + 220, cx + 96, top + 150, cx + 96, top + 90);
        cairo_curve_to(cr, cx + 94, top + 50, cx + 70, top + 30, cx + 40, top + 10);
      };
      tail();
      draw::fillOutlined(cr, s.colour, kLine);
      shapeStrands(cr, s, tail, {cx + 100, top + 10}, {cx + 104, top + 250}, 40);
      // The strands have painted over the inner half of the outline, so the shape is traced once
      // more and stroked on top.
      tail();
      draw::setColor(cr, pal::outline);
      cairo_set_line_width(cr, kLine);
      cairo_stroke(cr);
      break;
    }
    case Extra::kBuns:
      for (double sign : {-1.0, 1.0}) curl(cr, cx + sign * 58, top + 10, 30, s.colour, sign);
      break;
    case Extra::kSpikes:
      cairo_new_path(cr);
      for (int i = 0; i <= 8; ++i) {
        // Nine spikes fan over the top half of the cap, from 1.05 pi to 1.95 pi. Each is a
        // triangle with its base on the cap ellipse and its tip 26 points further out, and all of
        // them are filled in one go as a single path.
        const double a = kPi * (1.05 + 0.9 * i / 8);
        const double bx = cx + std::cos(a) * kCapRx, by = capCy() + std::sin(a) * kCapRy;
        const double tx = cx + std::cos(a) * (kCapRx + 26), ty = capCy() + std::sin(a) * (kCapRy + 26);
        cairo_move_to(cr, bx - 14 * std::sin(a), by + 14 * std::cos(a));
        cairo_line_to(cr, tx + 6, ty);
        cairo_line_to(cr, bx + 14 * std::sin(a), by - 14 * std::cos(a));
        cairo_close_path(cr);
      }
      draw::fillOutlined(cr, s.colour, kLine);
      break;
    case Extra::kCurls:
      for (int i = 0; i < 16; ++i) {
        const double t = i / 15.0;
        // Even curls go left and odd ones right, so the two sides are staggered in height. They
        // run from 40 above the cap centre to 10 above the style's length, which is 370 for a
        // length of 380.
        const double sign = i % 2 ? 1 : -1;
        const double y = capCy() - 40 + t * (s.length - capCy() + 30);
        const double x = cx + sign * (kCapRx + s.flare * t + 4 - 10 * std::sin(t * kPi * 3));
        curl(cr, x, y, 20, s.colour, sign);
      }
      break;
    default: break;
  }
}

// A ringlet: a tapering spiral of hair hanging from (x, y).
void ringlet(cairo_t* cr, double x, double y, double len, Rgb c) {
  const auto tube = [cr, x, y, len] {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - 6);
    cairo_curve_to(cr, x - 8, y - 4, x - 13, y + len * 0.3, x - 10, y + len * 0.6);
    cairo_curve_to(cr, x - 8, y + len * 0.8, x - 3, y + len * 0.92, x, y + len);
    cairo_curve_to(cr, x + 3, y + len * 0.92, x + 8, y + len * 0.8, x + 10, y + len * 0.6);
    cairo_curve_to(cr, x + 13, y + len * 0.3, x + 8, y - 4, x, y - 6);
    cairo_close_path(cr);
  };
  tube();
  draw::fillOutlined(cr, c, kLine);
  cairo_save(cr);
  tube();
  cairo_clip(cr);
  const int turns = 6;
  for (int i = 0; i < turns; ++i) {
    // Spaces the six turns evenly; for a length of 120 they are 20 apart, from y + 12 to y + 112,
    // with the tip at y + 120.
    const double ty = y + (i + 0.6) * len / turns;
    cairo_move_to(cr, x - 12, ty - 6);
    cairo_curve_to(cr, x - 4, ty + 4, x + 4, ty + 4, x + 12, ty - 2);
    draw::setColor(cr, c.darker(0.45), 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 8, ty - 3);
    cairo_curve_to(cr, x - 2, ty + 1, x + 2, ty + 1, x + 6, ty - 2);
    draw::setColor(cr, c.lighter(0.6), 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void bow(cairo_t* cr, double x, double y) {
  const Rgb c = hex(0x231433);
  for (double sign : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + sign * 14, y - 22, x + sign * 34, y - 12, x + sign * 30, y + 2);
    cairo_curve_to(cr, x + sign * 30, y + 16, x + sign * 14, y + 18, x, y);
    draw::fillOutlined(cr, c, kLine);
  }
  // The knot comes last, to cover the point where the two loops meet.
  ball(cr, x, y, 6, hex(0xe0304e));
}

// Runs last in drawStyle, so these parts lie over the mass, the strands and the fringe.
void inFront(cairo_t* cr, const Style& s) {
  const Face& f = face();
  const double cx = f.centreX, top = f.headTop;
  switch (s.extra) {
    case Extra::kPonytail:
      cairo_new_path(cr);
      draw::roundRect(cr, cx + 86, top + 72, 18, 10, 4);
      draw::fillOutlined(cr, pal::pumpkin, kLine);
      break;
    case Extra::kBobbles:
      // Placed within 2 points of where drawPigtail hangs its tail (86 out, 72 down), so moving
      // one means moving the other.
      for (double sign : {-1.0, 1.0}) ball(cr, cx + sign * 84, top + 70, 8, pal::gold);
      break;
    case Extra::kRinglets:
      for (double sign : {-1.0, 1.0}) {
        // Two ringlets a side, the inner one shorter and painted over the outer. With length 360
        // and flare 10 the outer hangs 88 from the centre, from 320 to 440, and the inner 70 from
        // the centre, from 330 to 434.
        ringlet(cr, cx + sign * (kCapRx + s.flare - 2), s.length - 40, 120, s.colour);
        ringlet(cr, cx + sign * (kCapRx + s.flare - 20), s.length - 30, 104, s.colour);
      }
      break;
    case Extra::kBraid: {
      const double x0 = cx + 84, y0 = 250;
      // Plaited: leaves of hair crossing left and right down the braid.
      for (int i = 0; i < 10; ++i) {
        // Over ten leaves the half-width base w shrinks from 13 to 9 while the braid drops from
        // 250 to 400 and drifts 14 points outwards. The tie below uses the same 14, so it stays in
        // line with the last leaf.
        const double t = i / 9.0, w = 13 - t * 4;
        const double bx = x0 + 14 * t, by = y0 + t * 150;
        const double lean = i % 2 ? 1 : -1;
        cairo_save(cr);
        cairo_translate(cr, bx + lean * w * 0.3, by);
        // Alternate leaves tilt 0.55 radians, about 32 degrees, to opposite sides, and later ones
        // overlap earlier ones, which gives the plait. Save and restore keep each tilt from adding
        // to the next.
        cairo_rotate(cr, lean * 0.55);
        draw::ellipse(cr, 0, 0, w * 0.75, 10);
        draw::fillOutlined(cr, s.colour, kLine);
        cairo_move_to(cr, -w * 0.4, -3);
        cairo_curve_to(cr, -w * 0.1, 2, w * 0.1, 2, w * 0.4, -3);
        draw::setColor(cr, s.colour.lighter(0.45), 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
      }
      ball(cr, x0 + 14, y0 + 168, 6, pal::gold);
      for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        draw::starPath(cr, cx - 56 + i * 14, top + 30 + i * 8, 7, 3, 5);
        draw::fillOutlined(cr, pal::gold, 1.2);
      }
      break;
    }
    default: break;
  }
  if (s.bow) bow(cr, cx + 50, top + 14);
}

void drawStyle(cairo_t* cr, const Style& s);
void drawPigtail(cairo_t* cr, double sign, Rgb colour);

// The whole hairdo k (1..10), in screen points.
void drawHair(cairo_t* cr, int k) { drawStyle(cr, kStyles[k - 1]); }

// Her own hair, as the menus and the dress-up room show it, in her own colour.
void drawOwnHair(cairo_t* cr, int girl) {
  const GirlLook& look = girlLook(girl);
  // These records stand apart from kStyles. Long waves repeat the numbers of hair 3, so a change
  // to that row has to be copied here if the two are to stay alike. Twin tails add both pigtails
  // after the hair, so they lie on top.
  switch (look.hairStyle) {
    case HairStyle::TwinTails:
      drawStyle(cr, {look.hair, 300, 4, 0, Fringe::kBlunt, Extra::kNone, false});
      drawPigtail(cr, -1, look.hair);
      drawPigtail(cr, 1, look.hair);
      break;
    case HairStyle::ShortBob: drawStyle(cr, {look.hair, 290, 10, 3, Fringe::kSweep, Extra::kNone, false}); break;
    case HairStyle::LongWaves: drawStyle(cr, {look.hair, 440, 26, 7, Fringe::kPart, Extra::kNone, false}); break;
  }
}

void drawStyle(cairo_t* cr, const Style& s) {
  behind(cr, s);
  // The hair mass, with the face cut out of it.
  cairo_push_group(cr);
  massPath(cr, s);
  draw::fillOutlined(cr, s.colour, kLine * 2);
  faceWindowPath(cr);
  // This operator removes what is already there according to the alpha of the source; the source's
  // colour does not matter.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // The popped pattern belongs to this function. It is kept after painting because its alpha
  // serves as the mask for the details, and it is destroyed once that is done.
  cairo_pattern_t* mass = cairo_pop_group(cr);
  cairo_set_source(cr, mass);
  cairo_paint(cr);
  // Strands and the inner outline, only where the hair is.
  cairo_push_group(cr);
  strands(cr, s, face().headTop + 10, s.length);
  faceWindowPath(cr);
  draw::setColor(cr, pal::outline);
  // Half of this stroke lies on the face side of the edge and is masked away, so a double width
  // leaves a line of kLine on the hair.
  cairo_set_line_width(cr, kLine * 2);
  cairo_stroke(cr);
  cairo_pattern_t* detail = cairo_pop_group(cr);
  cairo_set_source(cr, detail);
  cairo_mask(cr, mass);
  cairo_pattern_destroy(detail);
  cairo_pattern_destroy(mass);
  if (s.fringe != Fringe::kNone) {
    // The fringe is drawn after the window was cut and is not masked by the mass, so it can hang
    // over the forehead.
    fringePath(cr, s);
    draw::fillOutlined(cr, s.colour.lighter(0.05), kLine);
    cairo_save(cr);
    fringePath(cr, s);
    cairo_clip(cr);
    // The strands run a little past the fringe's lower edge, and the clip trims them to it.
    strands(cr, s, face().headTop, face().hairline + 40);
    cairo_restore(cr);
    fringePath(cr, s);
    draw::setColor(cr, pal::outline);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
  }
  shine(cr, s);
  inFront(cr, s);
}

// A pigtail hanging from the side of the head; sign -1 is the left one.
void drawPigtail(cairo_t* cr, double sign) {
  // Takes the colour from the table row of the hairdo that wears the pieces, so the loose pigtails
  // match it without a second constant.
  drawPigtail(cr, sign, kStyles[MakeUpChoices::kHairWithPieces - 1].colour);
}

void drawPigtail(cairo_t* cr, double sign, Rgb colour) {
  // A carrier for the colour: shapeStrands reads nothing else from it, so the zero lengths have no
  // effect.
  const Style s{colour, 0, 0, 0, Fringe::kNone, Extra::kNone, false};
  const Face& f = face();
  // The root sits beside the head, and multiplying the sideways offsets by sign mirrors the tail.
  // It reaches from 6 above this point to 212 below it.
  const double x = f.centreX + sign * 86, y = f.headTop + 72;
  const auto tail = [cr, x, y, sign] {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - 6);
    cairo_curve_to(cr, x + sign * 40, y, x + sign * 40, y + 90, x + sign * 22, y + 170);
    cairo_curve_to(cr, x + sign * 18, y + 190, x + sign * 30, y + 200, x + sign * 26, y + 212);
    cairo_curve_to(cr, x + sign * 4, y + 190, x - sign * 4, y + 120, x + sign * 6, y + 60);
    cairo_curve_to(cr, x + sign * 8, y + 30, x - sign * 6, y + 10, x, y - 6);
  };
  tail();
  draw::fillOutlined(cr, s.colour, kLine);
  shapeStrands(cr, s, tail, {x + sign * 10, y}, {x + sign * 22, y + 200}, 30);
  tail();
  draw::setColor(cr, pal::outline);
  cairo_set_line_width(cr, kLine);
  cairo_stroke(cr);
}

// A simple bald head for the thumbnails, so the hair is not shown on an empty background. The hair
// is drawn over it.
void headBackdrop(cairo_t* cr) {
  const Face& f = face();
  const girls::FaceLayout& g = girls::kMakeUp;
  cairo_new_path(cr);
  for (int i = 0; i < girls::kOutlinePoints; ++i) {
    const P p = screen(g.outline[i]);
    cairo_line_to(cr, p.x, p.y);
  }
  cairo_close_path(cr);
  draw::fillOutlined(cr, hex(0xf3dcd0), kLine * 1.5);
  for (const P& e : {f.eyeL, f.eyeR}) {
    draw::ellipse(cr, e.x, e.y, 6, 7);
    draw::fillOutlined(cr, pal::outline, 0, false);
  }
  cairo_new_path(cr);
  // With y pointing down, the arc from 0.2 pi to 0.8 pi passes through the bottom of the circle
  // and so makes a smile, its lowest point 4 below the mouth point.
  cairo_arc(cr, f.mouth.x, f.mouth.y - 8, 12, 0.2 * kPi, 0.8 * kPi);
  draw::setColor(cr, pal::outline);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

}  // namespace

// Appends 25 pictures: an overlay and a thumbnail for each of the ten hairdos, three with the
// girls' own hair, and the two pigtails.
void addHairPictures(Pictures& out) {
  for (int k = 1; k <= 10; ++k) {
    const MakeUpLayout::Point at = MakeUpLayout::hairPlacement(k);
    // Lambdas capture k by value, so they keep the right number even if they run after the loop
    // has moved on.
    out.push_back(overlay("makeup_Hair" + std::to_string(k) + ".png", at, 1, MakeUpLayout::kOverlayScaleY, 300, 400,
                          [k](cairo_t* cr) { drawHair(cr, k); }));
    const Face& f = face();
    const double k1 = kSy / kS;  // hair thumbnails are shown at sy
    out.push_back(thumbnail("makeup_hair_penal" + std::to_string(k) + ".png", k1, 54, 80, pal::lavender, headBackdrop,
                            {f.centreX, f.headTop + 120}, 135, [k](cairo_t* cr) {
                              drawHair(cr, k);
                              // Pigtails are separate pictures, so the overlay above leaves them
                              // out; the thumbnail adds them to show the complete hairdo.
                              if (k == MakeUpChoices::kHairWithPieces) {
                                drawPigtail(cr, -1);
                                drawPigtail(cr, 1);
                              }
                            }));
  }
  // Her plain hair (the shared picture's name is hair 1's): each girl's own hairdo in her own colour.
  for (int girl = 1; girl <= 3; ++girl) {
    // Uses the placement, scale and size of hair 1, so a girl's own picture fits the same spot.
    out.push_back(overlay(ownPictureName("makeup_Hair1.png", girl), MakeUpLayout::hairPlacement(1), 1,
                          MakeUpLayout::kOverlayScaleY, 300, 400, [girl](cairo_t* cr) { drawOwnHair(cr, girl); }));
  }
  const auto& piece1 = MakeUpLayout::faceSprite(MakeUpLayout::Role::kHairPiece1);
  const auto& piece2 = MakeUpLayout::faceSprite(MakeUpLayout::Role::kHairPiece2);
  // Sign -1 makes piece 1 the left pigtail and +1 makes piece 2 the right one, each at the
  // position its own face sprite gives.
  out.push_back(overlay("hairPart_1.png", piece1.at, 1, 1, 260, 320, [](cairo_t* cr) { drawPigtail(cr, -1); }));
  out.push_back(overlay("hairPart_2.png", piece2.at, 1, 1, 260, 320, [](cairo_t* cr) { drawPigtail(cr, 1); }));
}

}  // namespace art::makeup
