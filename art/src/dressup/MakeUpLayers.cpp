// The five make-up layers of the dress-up face, each with its plain look (0) and the ten
// choices of the make-up table.

#include <cmath>

#include "BodyGeometry.h"
#include "Draw.h"
#include "DressUpArt.h"
#include "girls/GirlLook.h"
#include "makeup/MakeUpItems.h"

namespace art::dressup_art {
namespace {

using namespace draw;
using namespace dressup_body;
// Paints one make-up layer of the dress-up face per call into the caller's cairo context. makeUp
// picks the painter by layer number and hands it the value: 0 gives the plain look, and a higher
// value reads row value - 1 of the item tables, with no range check on the way. Lashes, shadow,
// lips and blush stand at the face's own points on the body, while the eyeball is painted around
// the origin, so the context must be centred for it beforehand. Nothing is kept between calls.
constexpr double kPi = 3.14159265358979323846;

namespace items = makeup_items;

// The dress-up face is smaller than the make-up table's: its lashes are shorter and fewer,
// in the items' colours.
struct Lash {
  Rgb colour;
  double length;
  int count;
  bool tips;
};
constexpr Lash kPlainLash = {pal::outline, 5, 2, false};
// Both tables are read at value - 1 and so must keep the order of the make-up items: value 5 takes
// length 11 and count 3. A row left out at the end would compile as zero, and a count of zero
// draws no lashes.
constexpr double kLashLength[items::kItems] = {6, 8, 7, 8, 11, 7, 8, 9, 6, 10};
constexpr int kLashCount[items::kItems] = {3, 4, 4, 4, 3, 5, 4, 5, 5, 4};

// Mixes two sources: colour and glitter tips come from the make-up item, length and count from the
// tables above. The value must lie between 0 and kItems.
Lash dollLash(int value) {
  if (value == 0) return kPlainLash;
  const items::Lashes& l = items::kLashes[value - 1];
  return {l.colour, kLashLength[value - 1], kLashCount[value - 1], l.tips};
}

void lashes(int value, cairo_t* cr) {
  const Lash lash = dollLash(value);
  const Rgb colour = lash.colour;
  const int count = lash.count;
  const double length = lash.length;
  for (int side : {-1, 1}) {
    const P e = side < 0 ? kEyeL : kEyeR;
    setColor(cr, colour);
    cairo_set_line_width(cr, value == 0 ? 2.2 : 2.6);
    for (int i = 0; i < count; ++i) {
      // From the outer corner along the upper lid.
      const double t = count == 1 ? 0 : static_cast<double>(i) / (count - 1);
      // Cairo's angles grow clockwise because y points down, so the upper lid lies between pi and
      // 2 pi. The left eye runs from 1.12 pi to 1.44 pi and the right one mirrors it from 1.88 pi
      // down to 1.56 pi.
      const double a = side < 0 ? kPi * (1.12 + 0.32 * t) : kPi * (1.88 - 0.32 * t);
      const double x = e.x + std::cos(a) * (kSocketRx + 1), y = e.y + std::sin(a) * (kSocketRy + 1);
      // Lashes shorten towards the nose: with length 8 the outermost is 8 long and the innermost
      // 5.2.
      const double len = length * (1 - 0.35 * t);
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + std::cos(a) * len * 0.5, y + std::sin(a) * len * 0.5, x + side * len * 0.8, y - len * 0.6,
                     x + side * len * 0.9 + std::cos(a) * len * 0.3, y - len);
    }
    cairo_stroke(cr);
    if (lash.tips) {  // glitter tips
      for (int i = 0; i < count; ++i) {
        const double a = side < 0 ? kPi * (1.12 + 0.32 * i / (count - 1.0)) : kPi * (1.88 - 0.32 * i / (count - 1.0));
        sparkle(cr, e.x + std::cos(a) * (kSocketRx + length), e.y + std::sin(a) * (kSocketRy + length * 0.6) - 2, 2.2,
                pal::gold);
      }
    }
  }
}

void shadow(int value, cairo_t* cr) {
  // The plain look is the lid's own soft shade; an item is its darker colour along the lashes
  // fading into its lighter one towards the brow, as the make-up table draws it.
  const Rgb plain = hex(0x8a6a9a);
  const Rgb c = value == 0 ? plain : items::kShadows[value - 1].inner;
  const Rgb lid = value == 0 ? plain : items::kShadows[value - 1].outer;
  const double strength = value == 0 ? 0.22 : 0.95;
  for (int side : {-1, 1}) {
    const P e = side < 0 ? kEyeL : kEyeR;
    cairo_new_path(cr);
    ellipseArc(cr, e.x, e.y, kSocketRx + 2, kSocketRy + 2, kPi * 1.02, kPi * 1.98);
    cairo_save(cr);
    cairo_translate(cr, e.x + side * 2, e.y - 2);
    cairo_scale(cr, kSocketRx + 8, kSocketRy + 10);
    cairo_arc_negative(cr, 0, 0, 1, kPi * 1.97, kPi * 1.03);
    // Restoring the scale does not bend the arc back: cairo keeps path points as they were
    // transformed when added.
    cairo_restore(cr);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, e.y - kSocketRy - 10, 0, e.y - 2);
    // Stops run from the brow side at 0 down to the lashes at 1. An item reaches opacities of
    // about 0.24, 0.86 and 0.95, the plain look about 0.06, 0.2 and 0.22.
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.25 * strength);
    cairo_pattern_add_color_stop_rgba(g, 0.55, c.r, c.g, c.b, 0.9 * strength);
    cairo_pattern_add_color_stop_rgba(g, 1, lid.r, lid.g, lid.b, strength);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (value == 7) sparkle(cr, e.x + side * 8, e.y - kSocketRy - 4, 3, pal::white);
  }
}

void irisBall(cairo_t* cr, Rgb iris, bool slit) {
  // Leaves room for the outline: its 1.5 wide stroke reaches 0.75 beyond r, still inside half the
  // picture's size.
  const double r = kEyeBallPicture / 2 - 1;
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 2, 1, 0, 0, r);
  cairo_pattern_add_color_stop_rgb(g, 0, iris.lighter(0.35).r, iris.lighter(0.35).g, iris.lighter(0.35).b);
  cairo_pattern_add_color_stop_rgb(g, 1, iris.darker(0.3).r, iris.darker(0.3).g, iris.darker(0.3).b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  ellipse(cr, 0, 1, slit ? r * 0.16 : r * 0.42, r * (slit ? 0.62 : 0.5));
  setColor(cr, pal::outline);
  cairo_fill(cr);
  ellipse(cr, -r * 0.38, -r * 0.38, r * 0.26, r * 0.3);
  setColor(cr, pal::white);
  cairo_fill(cr);
  ellipse(cr, r * 0.35, r * 0.4, r * 0.12, r * 0.12);
  cairo_fill(cr);
}

// Leaves the closed path for the caller to fill. The control points overshoot the visible lip:
// with lower 11 the curve itself reaches 8 below kMouth.y, and with upper 6 the notch in the
// middle lies 3.3 above it.
void mouthPath(cairo_t* cr, double halfW, double upper, double lower) {
  const double x = kMouth.x, y = kMouth.y;
  cairo_new_path(cr);
  cairo_move_to(cr, x - halfW, y - 1);
  cairo_curve_to(cr, x - halfW * 0.6, y - upper, x - halfW * 0.25, y - upper - 1, x, y - upper * 0.55);
  cairo_curve_to(cr, x + halfW * 0.25, y - upper - 1, x + halfW * 0.6, y - upper, x + halfW, y - 1);
  cairo_curve_to(cr, x + halfW * 0.7, y + lower, x - halfW * 0.7, y + lower, x - halfW, y - 1);
  cairo_close_path(cr);
}

void lipsLayer(int value, cairo_t* cr) {
  if (value == 0) {
    mouthPath(cr, 13, 3, 9);
    fillOutlined(cr, hex(0xc85a78), 2.2, false);
    return;
  }
  const Rgb c = items::kLips[value - 1].colour;
  mouthPath(cr, 15, 6, 11);
  fillOutlined(cr, c, 2.4);
  setColor(cr, pal::outline, 0.7);
  cairo_set_line_width(cr, 1.4);
  cairo_move_to(cr, kMouth.x - 12, kMouth.y);
  cairo_curve_to(cr, kMouth.x - 4, kMouth.y + 2, kMouth.x + 4, kMouth.y + 2, kMouth.x + 12, kMouth.y);
  cairo_stroke(cr);
  ellipse(cr, kMouth.x - 5, kMouth.y + 5, 4, 1.8);  // gloss
  setColor(cr, pal::white, 0.55);
  cairo_fill(cr);
  if (items::kLips[value - 1].glitter) {
    for (int i = -1; i <= 1; ++i) sparkle(cr, kMouth.x + i * 7, kMouth.y + 4 - std::abs(i) * 2, 2.5, pal::white);
  }
}

void heart(cairo_t* cr, double x, double y, double s) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + s * 0.8);
  cairo_curve_to(cr, x - s * 1.4, y - s * 0.2, x - s * 0.6, y - s * 1.2, x, y - s * 0.4);
  cairo_curve_to(cr, x + s * 0.6, y - s * 1.2, x + s * 1.4, y - s * 0.2, x, y + s * 0.8);
  cairo_close_path(cr);
}

void blushLayer(int value, cairo_t* cr) {
  for (const P& c : {kCheekL, kCheekR}) {
    if (value == 0) {
      ellipse(cr, c.x, c.y, 12, 6);
      setColor(cr, pal::pink, 0.35);
      cairo_fill(cr);
      continue;
    }
    const items::Blush& blush = items::kBlushes[value - 1];
    const Rgb col = blush.colour;
    // The glow fades out at radius 16 but the ellipse reaches just 10 up and down, so those edges
    // are cut where the opacity is still about 0.3.
    cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 1, c.x, c.y, 16);
    cairo_pattern_add_color_stop_rgba(g, 0, col.r, col.g, col.b, 0.75);
    cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, 0);
    cairo_set_source(cr, g);
    ellipse(cr, c.x, c.y, 16, 10);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    switch (blush.motif) {
      case items::Blush::kHearts:
        heart(cr, c.x, c.y, 6);
        fillOutlined(cr, col.darker(0.1), 1, false);
        break;
      case items::Blush::kFreckles:
        setColor(cr, hex(0xa0522d), 0.8);
        for (int i = 0; i < 4; ++i) {
          ellipse(cr, c.x - 6 + i * 4, c.y - 1 + (i % 2) * 3, 1.1, 1.1);
          cairo_fill(cr);
        }
        break;
      case items::Blush::kStars:
        starPath(cr, c.x, c.y, 7, 3, 5);
        fillOutlined(cr, col, 1, false);
        break;
      case items::Blush::kSwirl:
        setColor(cr, col.darker(0.3));
        cairo_set_line_width(cr, 1.4);
        cairo_new_path(cr);
        // Winds outwards in 29 short lines, about two turns, to a radius of 7.25.
        for (int i = 0; i < 30; ++i) {
          const double a = i * 0.45, r = i * 0.25;
          if (i == 0)
            cairo_move_to(cr, c.x, c.y);
          else
            cairo_line_to(cr, c.x + std::cos(a) * r, c.y + std::sin(a) * r);
        }
        cairo_stroke(cr);
        break;
      case items::Blush::kBat: draw::bat(cr, c.x, c.y, 16, 0.3, 1); break;
      case items::Blush::kNone: break;
    }
  }
}

void eyeBall(int value, cairo_t* cr) {
  // The plain look has no row in the iris table, so value is tested before both reads; it gets a
  // dark iris with a round pupil.
  irisBall(cr, value == 0 ? hex(0x4a2a3a) : items::kIrises[value - 1].colour,
           value > 0 && items::kIrises[value - 1].pupil == items::Iris::kSlit);
}

}  // namespace

void ownEyeBall(cairo_t* cr, int girl) { irisBall(cr, girlLook(girl).eyes, false); }

void makeUp(cairo_t* cr, int layer, int value) {
  switch (layer) {
    case 1: lashes(value, cr); break;
    case 2: shadow(value, cr); break;
    case 3: eyeBall(value, cr); break;
    case 4: lipsLayer(value, cr); break;
    default: blushLayer(value, cr); break;
  }
}

}  // namespace art::dressup_art
