// Hair styles (drawn pale: the scene tints them with the girl's own colour), earrings and the
// things a girl can carry.

#include <cmath>
#include <iterator>

#include "BodyGeometry.h"
#include "Draw.h"
#include "DressUpArt.h"
#include "girls/GirlLook.h"

namespace art::dressup_art {
namespace {

using namespace draw;
using namespace dressup_body;
constexpr double kPi = 3.14159265358979323846;
// The hair shapes are placed from the head's centre, so they move with it, but the hair lengths
// passed around below are absolute y values and do not.
constexpr double kHx = kHead.x, kHy = kHead.y;
// The colour the hair is drawn in: pale for the tinted pictures, strong for the category button.
Rgb hairTone = kPaleHair;
// Hair ties use this fixed colour whatever hairTone holds at the time.
const Rgb kTie = hex(0xd8d0e6);

// The radii are one unit under the head's and the centre two units lower, so the top of the cut
// sits three units below kHy - kHeadRy and a thin rim of hair stays over the edge of the head.
void headPath(cairo_t* cr) { ellipse(cr, kHx, kHy + 2, kHeadRx - 1, kHeadRy - 1); }

// Cuts out what hair behind her must not cover: the face, and for the long back hair the
// neck and torso (each shape on its own, so that overlaps cut too).
void cutHidden(cairo_t* cr, bool body) {
  // Under DEST_OUT only the alpha of what is drawn counts, so this black never shows; it just has
  // to be opaque.
  setColor(cr, pal::black);
  headPath(cr);
  cairo_fill(cr);
  // Locks and braids stop here: they lose only the part over the face and keep falling over the
  // shoulders.
  if (!body) return;
  // Runs from the middle of the head to 10 units below kShoulderY and two units past the neck on
  // either side, overlapping the face cut above so that no sliver of hair is left between them.
  cairo_rectangle(cr, kCx - kNeckHalf - 2, kHy, 2 * (kNeckHalf + 2), kShoulderY - kHy + 10);
  cairo_fill(cr);
  torsoPath(cr, 6);
  cairo_fill(cr);
  // Her arms and hands stay in front of long hair.
  for (int side : {-1, 1}) {
    armPath(cr, side, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    const P hand = side < 0 ? kHandL : kHandR;
    // Three units larger than the hand in both radii, which leaves room for the outline around it.
    ellipse(cr, hand.x, hand.y, kHandR_ + 3, kHandR_ * 1.1 + 3);
    cairo_fill(cr);
  }
}

// Draws `fn` into a layer of its own and cuts the hidden parts out of it.
template <class Fn>
void behind(cairo_t* cr, bool body, Fn fn) {
  // The layer is what makes cutting possible: DEST_OUT straight on cr would also erase the
  // background and anything else already painted there. The group also saves the drawing state, so
  // the operator and line cap set inside do not leak out.
  cairo_push_group(cr);
  fn();
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cutHidden(cr, body);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // The finished layer becomes the current source and stays so after the paint, so whatever draws
  // next has to set its own colour.
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// Declared early because the wrappers that pass these shapes through behind() come before the
// shapes themselves.
void frontLockShapes(cairo_t* cr, double length, double width, bool wavy);
void braidShapes(cairo_t* cr);
void spikeShape(cairo_t* cr);

// One thin line in a darker shade of the current hairTone. The control points sit a third and two
// thirds of the way down, pushed sideways by the full bend, and the end keeps 0.4 of it: a bend of
// 6 finishes 2.4 units off x. Callers give the bend the sign of the side so that strands curve
// outwards.
void strands(cairo_t* cr, double x, double y0, double y1, double bend) {
  setColor(cr, hairTone.darker(0.22));
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, x, y0);
  cairo_curve_to(cr, x + bend, (y0 * 2 + y1) / 3, x + bend, (y0 + y1 * 2) / 3, x + bend * 0.4, y1);
  cairo_stroke(cr);
}

// How the lower edge of the back hair is finished. Curly replaces the whole outline with
// overlapping ellipses, while the others share one outline and differ only in the hem.
enum class Ends { Round, Wavy, Spiky, Curly };

// Draws the uncut mass; backHair takes the body out of it afterwards. `length` is the y of the hem
// on the canvas, not a distance from the head, and `half` is the half width near the hem. Curly
// has a fixed size and reads neither.
void backHairShape(cairo_t* cr, double length, double half, Ends ends) {
  cairo_new_path(cr);
  if (ends == Ends::Curly) {
    for (int i = 0; i < 14; ++i) {
      // With y pointing down, these angles run from 153 to 387 degrees, from the left of the head
      // over the top to the right. Steps of 18 degrees on a radius of 78 put the centres about 24
      // units apart, less than the curl radius of 26, so the ring has no gaps.
      const double a = kPi * (0.85 + 1.3 * i / 13.0);
      ellipse(cr, kHx + std::cos(a) * 78, kHy - 4 + std::sin(a) * 78, 26, 26);
      fillOutlined(cr, hairTone, kLine);
    }
    for (int side : {-1, 1}) {
      for (int i = 0; i < 5; ++i) {
        // Five curls hang down either side, alternately 84 and 94 units out; the 26 unit step is
        // less than their height of 44, so they overlap.
        ellipse(cr, kHx + side * (84 + (i % 2) * 10), kHy + 30 + i * 26, 24, 22);
        fillOutlined(cr, hairTone, kLine);
      }
    }
    return;
  }
  // The outline runs clockwise: over the crown from left to right, down the right side, back along
  // the hem and up the left side. The hem pieces below rely on arriving from the right.
  cairo_move_to(cr, kHx - 80, kHy - 6);
  cairo_curve_to(cr, kHx - 84, kHy - 96, kHx + 84, kHy - 96, kHx + 80, kHy - 6);
  cairo_curve_to(cr, kHx + half, kHy + 40, kHx + half + 4, length - 60, kHx + half - 4, length);
  const int n = 6;
  for (int i = 1; i <= n; ++i) {
    // The hem is 2 * half - 8 wide and split into six equal pieces from right to left. With half
    // 92 it goes from kHx + 88 to kHx - 88 in steps of about 29.3, and the last x1 is where the
    // left side curve starts.
    const double x0 = kHx + half - 4 - (i - 1) * (2 * half - 8) / n;
    const double x1 = kHx + half - 4 - i * (2 * half - 8) / n;
    switch (ends) {
      case Ends::Round: cairo_curve_to(cr, x0 - 4, length + 8, x1 + 4, length + 8, x1, length); break;
      case Ends::Wavy: cairo_curve_to(cr, x0 - 6, length + 16, x1 + 2, length - 10, x1, length); break;
      // Spiky ends land here: one tip per piece, 22 units below the hem and midway between its
      // ends.
      default:
        cairo_line_to(cr, (x0 + x1) / 2, length + 22);
        cairo_line_to(cr, x1, length);
        break;
    }
  }
  cairo_curve_to(cr, kHx - half - 4, length - 60, kHx - half, kHy + 40, kHx - 80, kHy - 6);
  cairo_close_path(cr);
  fillOutlined(cr, hairTone, kLine);
  for (int side : {-1, 1}) strands(cr, kHx + side * (half - 14), kHy + 20, length - 10, side * 6);
}

// The mass of hair behind her head, down to `length` and `half` to either side.
void backHair(cairo_t* cr, double length, double half, Ends ends) {
  // Cuts the body as well as the face, so that long hair hangs behind her neck, torso and arms.
  behind(cr, true, [&] { backHairShape(cr, length, half, ends); });
}

// Locks that fall in front of her shoulders, from the temples down to `length`.
void frontLocks(cairo_t* cr, double length, double width, bool wavy) {
  // Cuts only the face, which trims the inner edge of the locks to the cheek and leaves them lying
  // over the shoulders.
  behind(cr, false, [&] { frontLockShapes(cr, length, width, wavy); });
}

// Offsets are multiplied by `side` to mirror one lock into the other. The tip ends at width - 40
// from `outer`, so the width also moves it sideways: 46 ends 6 units outside, 40 right on it and
// 34 ends 6 units inside. As in the back hair, `length` is a y on the canvas.
void frontLockShapes(cairo_t* cr, double length, double width, bool wavy) {
  for (int side : {-1, 1}) {
    const double inner = kHx + side * (kHeadRx - 14), outer = kHx + side * (kHeadRx + 10);
    cairo_new_path(cr);
    cairo_move_to(cr, inner, kHy - 40);
    cairo_curve_to(cr, outer + side * 10, kHy - 30, outer + side * 6, kHy + 40, outer + side * (width - 20),
                   length - 20);
    if (wavy) {
      cairo_curve_to(cr, outer + side * (width - 10), length, outer + side * (width - 30), length + 10,
                     outer + side * (width - 40), length + 4);
    } else {
      cairo_curve_to(cr, outer + side * (width - 18), length + 6, outer + side * (width - 36), length + 6,
                     outer + side * (width - 40), length);
    }
    // The way back up ends inside the head's outline; that part is hidden once behind() has cut
    // out the face.
    cairo_curve_to(cr, outer + side * (width - 44), kHy + 60, inner + side * 2, kHy, inner - side * 6, kHy - 30);
    cairo_close_path(cr);
    fillOutlined(cr, hairTone, kLine);
    strands(cr, outer + side * 4, kHy, length - 16, side * 4);
  }
}

// The shape of the hair's edge across the forehead; the crown above it is the same for all four.
enum class Fringe { Swept, Blunt, Parted, Spiky };

// Draws the cap from the left temple over the crown to the right temple, then lets the chosen
// fringe lead the path back to the left. It does not go through behind(), since it has to cover
// the forehead, and so it must be drawn after the back hair and the locks.
void bangs(cairo_t* cr, Fringe fringe) {
  cairo_new_path(cr);
  cairo_move_to(cr, kHx - kHeadRx - 6, kHy + 4);
  cairo_curve_to(cr, kHx - kHeadRx - 10, kHy - 96, kHx + kHeadRx + 10, kHy - 96, kHx + kHeadRx + 6, kHy + 4);
  const double edge = kHy - 32;
  switch (fringe) {
    case Fringe::Swept:
      cairo_curve_to(cr, kHx + kHeadRx - 10, kHy - 30, kHx + 40, edge - 4, kHx + 20, edge - 20);
      cairo_curve_to(cr, kHx + 10, edge + 2, kHx - 30, edge + 6, kHx - 50, edge);
      cairo_curve_to(cr, kHx - 58, edge + 14, kHx - 64, kHy - 4, kHx - kHeadRx - 6, kHy + 4);
      break;
    case Fringe::Blunt:
      cairo_line_to(cr, kHx + kHeadRx - 6, edge + 4);
      for (int i = 1; i <= 6; ++i) {
        const double x = kHx + kHeadRx - 6 - i * (2 * kHeadRx - 12) / 6;
        // Six shallow teeth, each dipping 4 units at the middle of its step, give the straight cut
        // a slightly uneven edge.
        cairo_line_to(cr, x + (2 * kHeadRx - 12) / 12, edge + 8);
        cairo_line_to(cr, x, edge + 4);
      }
      break;
    case Fringe::Parted:
      // The two curves meet just above the top of the head, 4 units right of the middle, which
      // leaves the forehead open between them.
      cairo_curve_to(cr, kHx + kHeadRx - 6, kHy - 40, kHx + 30, edge - 10, kHx + 4, kHy - kHeadRy - 2);
      cairo_curve_to(cr, kHx - 30, edge - 10, kHx - kHeadRx + 6, kHy - 40, kHx - kHeadRx - 6, kHy + 4);
      break;
    case Fringe::Spiky:
      for (int i = 1; i <= 7; ++i) {
        const double x = kHx + kHeadRx + 6 - i * (2 * kHeadRx + 12) / 7;
        // Odd spikes reach edge + 14 and even ones edge + 4, from roots at edge - 10: four spikes
        // of 24 units with three of 14 between them.
        cairo_line_to(cr, x + (2 * kHeadRx + 12) / 14, edge + (i % 2 ? 14 : 4));
        cairo_line_to(cr, x, edge - 10);
      }
      break;
  }
  cairo_close_path(cr);
  fillOutlined(cr, hairTone, kLine);
  // A glossy streak.
  setColor(cr, pal::white, 0.45);
  cairo_set_line_width(cr, 5);
  cairo_new_path(cr);
  // From 216 to about 256 degrees, which with y pointing down is the upper left of the crown.
  cairo_arc(cr, kHx, kHy - 4, kHeadRx - 8, kPi * 1.2, kPi * 1.42);
  cairo_stroke(cr);
}

// Callers draw these before the back hair, whose crown then overlaps the roots. They are not cut
// against the body, as they swing outwards from 72 units either side of the head.
void tails(cairo_t* cr) {
  for (int side : {-1, 1}) {
    const double tx = kHx + side * 72, ty = kHy - 44;
    cairo_new_path(cr);
    cairo_move_to(cr, tx, ty);
    cairo_curve_to(cr, tx + side * 60, ty - 10, tx + side * 60, ty + 140, tx + side * 30, ty + 230);
    cairo_curve_to(cr, tx + side * 30, ty + 150, tx + side * 2, ty + 80, tx - side * 4, ty + 20);
    cairo_close_path(cr);
    fillOutlined(cr, hairTone, kLine);
    strands(cr, tx + side * 24, ty + 20, ty + 180, side * 10);
    ellipse(cr, tx, ty + 6, 9, 9);
    fillOutlined(cr, kTie, 3);
  }
}

// A single tail to one side, rooted high on the head. It has to come before the back hair so that
// the crown covers where it starts.
void ponytail(cairo_t* cr) {
  const double tx = kHx + 40, ty = kHy - 82;
  cairo_new_path(cr);
  cairo_move_to(cr, tx - 8, ty);
  cairo_curve_to(cr, tx + 60, ty - 50, tx + 110, ty + 60, tx + 80, ty + 250);
  cairo_curve_to(cr, tx + 70, ty + 170, tx + 50, ty + 80, tx + 8, ty + 14);
  cairo_close_path(cr);
  fillOutlined(cr, hairTone, kLine);
  strands(cr, tx + 50, ty + 30, ty + 200, 12);
  ellipse(cr, tx, ty + 6, 11, 9);
  fillOutlined(cr, kTie, 3);
}

// Drawn before the back hair, so the crown overlaps their lower parts and they seem to sit on the
// head.
void buns(cairo_t* cr) {
  for (int side : {-1, 1}) {
    const double bx = kHx + side * 52, by = kHy - 76;
    ellipse(cr, bx, by, 26, 24);
    fillOutlined(cr, hairTone, kLine);
    setColor(cr, hairTone.darker(0.22));
    cairo_set_line_width(cr, 2);
    cairo_new_path(cr);
    // Three quarters of a turn, open at the upper right. It is not mirrored, so both buns coil the
    // same way.
    cairo_arc(cr, bx, by, 14, 0, kPi * 1.5);
    cairo_stroke(cr);
  }
}

void braids(cairo_t* cr) {
  behind(cr, false, [&] { braidShapes(cr); });
}

// Each braid is eight overlapping ellipses drawn downwards: the step is 26 but each is 34 high, so
// each covers the bottom 8 units of the one above. They drift out from 70 to 80.5 and narrow from
// 15 to 11.5.
void braidShapes(cairo_t* cr) {
  for (int side : {-1, 1}) {
    for (int i = 0; i < 8; ++i) {
      const double x = kHx + side * (70 + i * 1.5), y = kHy + 10 + i * 26;
      ellipse(cr, x, y, 15 - i * 0.5, 17);
      fillOutlined(cr, hairTone, kLine);
    }
    // One step past the last ellipse, at kHy + 218. The tie sits 6 units higher, over the end of
    // the braid, and the loose tuft hangs from its lower edge.
    const double ex = kHx + side * 82, ey = kHy + 10 + 8 * 26;
    ellipse(cr, ex, ey - 6, 8, 6);
    fillOutlined(cr, kTie, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, ex - 8, ey);
    cairo_line_to(cr, ex + 8, ey);
    cairo_line_to(cr, ex + side * 4, ey + 22);
    cairo_close_path(cr);
    fillOutlined(cr, hairTone, kLine);
  }
}

// The full cut is needed because the zigzag is filled as one solid shape across the head.
void spikes(cairo_t* cr) {
  behind(cr, true, [&] { spikeShape(cr); });
}

// Sixteen points, 18 degrees apart, go from the lower left over the top to the lower right. Even
// ones lie at radius 84 and odd ones at 112, which makes the zigzag; closing the path joins the
// two ends across the head.
void spikeShape(cairo_t* cr) {
  cairo_new_path(cr);
  const int n = 15;
  for (int i = 0; i <= n; ++i) {
    const double a = kPi * (0.75 + 1.5 * i / n);
    const double r = i % 2 ? 112 : 84;
    const double x = kHx + std::cos(a) * r, y = kHy - 10 + std::sin(a) * r * 0.95;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  fillOutlined(cr, hairTone, kLine);
}

// The hairdos follow the make-up table's (its hair item k is item k - 1 here) in its colours;
// the plain look is drawn pale, for the girl's own colour.
constexpr Rgb kHairColours[] = {kPaleHair,     hex(0xff7eb6), hex(0xe8672a), hex(0x6fd35a), hex(0xb48cf0),
                                hex(0x2ec4b6), hex(0xd7263d), hex(0xf2c14e), hex(0xe9e4f7), hex(0x2b3f9e)};
// hair() indexes the table without a check, so a hairdo added to the make-up table without a
// colour has to stop the build here.
static_assert(std::size(kHairColours) == ::dressup::kCategories[::dressup::kHairCategory].items + 1,
              "a colour for every hairdo and the plain look");

// Two triangles meet at (x, y), and the knot is drawn last to cover the point where they touch.
void bow(cairo_t* cr, double x, double y, Rgb c) {
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + side * 18, y - 11);
    cairo_line_to(cr, x + side * 18, y + 11);
    cairo_close_path(cr);
    fillOutlined(cr, c, 3);
  }
  ellipse(cr, x, y, 5, 5);
  fillOutlined(cr, c.darker(0.2), 2.5);
}

// Puts a hairdo together from back to front: tails or buns, the back hair, locks or braids, then
// the fringe. Changing that order shows roots that the crown should cover. The pieces read
// hairTone, so it must be set before the call.
void drawHair(cairo_t* cr, int item) {
  switch (item) {
    case 0:  // long and sleek, side fringe
      backHair(cr, 410, 92, Ends::Round);
      frontLocks(cr, 400, 40, false);
      bangs(cr, Fringe::Swept);
      break;
    case 1:  // bob with bangs
      backHair(cr, 236, 88, Ends::Round);
      frontLocks(cr, 236, 34, false);
      bangs(cr, Fringe::Blunt);
      break;
    case 2:  // long waves, middle part
      backHair(cr, 420, 100, Ends::Wavy);
      frontLocks(cr, 410, 46, true);
      bangs(cr, Fringe::Parted);
      break;
    case 3:  // high ponytail
      ponytail(cr);
      backHair(cr, 210, 82, Ends::Round);
      bangs(cr, Fringe::Swept);
      break;
    case 4:  // double buns
      buns(cr);
      backHair(cr, 250, 84, Ends::Round);
      bangs(cr, Fringe::Blunt);
      break;
    case 5:  // spiky pixie
      spikes(cr);
      bangs(cr, Fringe::Spiky);
      break;
    case 6:  // pigtails
      tails(cr);
      backHair(cr, 230, 84, Ends::Round);
      bangs(cr, Fringe::Parted);
      break;
    case 7:  // big curls
      backHair(cr, 330, 100, Ends::Curly);
      bangs(cr, Fringe::Swept);
      break;
    case 8:  // ringlets with a bow
      backHair(cr, 300, 90, Ends::Round);
      braids(cr);
      bangs(cr, Fringe::Blunt);
      // Comes after the fringe, whose crown would otherwise cover it.
      bow(cr, kHx + 44, kHy - 70, pal::pink);
      break;
    default:  // braids
      backHair(cr, 250, 84, Ends::Round);
      braids(cr);
      bangs(cr, Fringe::Parted);
      break;
  }
}

// Hangs one charm from the lobe at (x, y), centred about 16 units below it. These numbers are not
// the menu's: earrings() translates them through kCharm. A number without a case draws only the
// hook.
void charm(cairo_t* cr, int item, double x, double y) {
  // The hook from the lobe.
  setColor(cr, pal::gold.darker(0.2));
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y + 6);
  cairo_stroke(cr);
  const double cy = y + 16;
  switch (item) {
    case 1: pumpkin(cr, x, cy, 18, true, 2); break;
    case 2: bat(cr, x, cy - 2, 20, 0.3, 2); break;
    case 3:
      ellipse(cr, x, cy - 2, 9, 8);
      fillOutlined(cr, pal::bone, 2);
      ellipse(cr, x - 3.5, cy - 2, 2.4, 2.6);
      ellipse(cr, x + 3.5, cy - 2, 2.4, 2.6);
      setColor(cr, pal::outline);
      cairo_fill(cr);
      cairo_new_path(cr);
      roundRect(cr, x - 5, cy + 4, 10, 6, 2);
      fillOutlined(cr, pal::bone, 2);
      break;
    case 4:
      cairo_new_path(cr);
      // Centre cy + 2 and radius 12 put the top of the ring at y + 6, exactly where the hook ends.
      cairo_arc(cr, x, cy + 2, 12, 0, 2 * kPi);
      setColor(cr, pal::outline);
      cairo_set_line_width(cr, 6);
      // Keeps the path for the second, thinner stroke, which leaves 1.5 units of outline showing
      // on either side of the gold.
      cairo_stroke_preserve(cr);
      setColor(cr, pal::gold);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      break;
    case 5:
      setColor(cr, pal::outline);
      cairo_set_line_width(cr, 1.5);
      cairo_move_to(cr, x, y + 6);
      cairo_line_to(cr, x, cy - 4);
      for (int side : {-1, 1}) {
        // Three bent legs a side, stroked together with the thread; the body is drawn afterwards
        // and hides where they all meet.
        for (int k = 0; k < 3; ++k) {
          cairo_move_to(cr, x, cy + 2);
          cairo_line_to(cr, x + side * 9, cy - 4 + k * 5);
          cairo_line_to(cr, x + side * 12, cy + k * 5);
        }
      }
      cairo_stroke(cr);
      ellipse(cr, x, cy + 2, 6, 7);
      fillOutlined(cr, hex(0x2a2035), 1.5);
      break;
    case 6:
      cairo_new_path(cr);
      cairo_move_to(cr, x - 8, cy - 6);
      cairo_line_to(cr, x + 8, cy - 6);
      cairo_line_to(cr, x, cy + 14);
      cairo_close_path(cr);
      fillOutlined(cr, pal::pumpkin, 2);
      cairo_new_path(cr);
      // The bands are painted over the finished triangle and follow its slope: at cy it is 5.6
      // units wide either side, so the cream stops at 5 and the pumpkin outline stays visible.
      cairo_move_to(cr, x - 8, cy - 6);
      cairo_line_to(cr, x + 8, cy - 6);
      cairo_line_to(cr, x + 5, cy);
      cairo_line_to(cr, x - 5, cy);
      cairo_close_path(cr);
      setColor(cr, pal::cream);
      cairo_fill(cr);
      cairo_move_to(cr, x - 2.5, cy + 8);
      cairo_line_to(cr, x + 2.5, cy + 8);
      cairo_line_to(cr, x, cy + 14);
      setColor(cr, pal::gold);
      cairo_fill(cr);
      break;
    case 7: ghost(cr, x, cy + 2, 20, 2); break;
    case 8:
      moon(cr, x - 3, cy, 8);
      starPath(cr, x + 7, cy + 10, 6, 2.5, 5);
      fillOutlined(cr, pal::gold, 1.5, false);
      break;
    case 9:
      cairo_new_path(cr);
      cairo_move_to(cr, x, cy - 8);
      cairo_line_to(cr, x + 8, cy + 2);
      cairo_line_to(cr, x, cy + 16);
      cairo_line_to(cr, x - 8, cy + 2);
      cairo_close_path(cr);
      fillOutlined(cr, hex(0x9ff0f5), 2);
      sparkle(cr, x - 2, cy, 3, pal::white);
      break;
    case 11:  // pearls
      for (int i = 0; i < 3; ++i) {
        // The radii grow 4, 5, 6 while the centres are 8 apart, so each pearl slightly overlaps
        // the one above.
        ellipse(cr, x, cy - 4 + i * 8, 4 + i, 4 + i);
        fillOutlined(cr, hex(0xf5f0ff), 1.5);
      }
      break;
  }
}

// Draws the thing alone, placed from one of her hands: the right for 1, 3, 5 and 7, the left for
// 2, 4, 6 and the book. kLeftHand in carriedBy repeats that choice, so moving a thing to the other
// hand means changing both. Numbers outside 1 to 7 get the book.
void carry(cairo_t* cr, int item) {
  switch (item) {
    case 1: {  // a pumpkin candy bucket, its handle's top in her hand
      const double x = kHandR.x + 6, y = kHandR.y + 36;
      cairo_new_path(cr);
      // The upper part of a circle centred 30 units below the hand with radius 24, so its top
      // passes 6 units below the hand's centre.
      cairo_arc(cr, x, y - 6, 24, kPi * 1.05, kPi * 1.95);
      setColor(cr, pal::outline);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      pumpkin(cr, x, y + 6, 56, true, 3);
      break;
    }
    case 2: {  // a wand with a star
      setColor(cr, pal::outline);
      cairo_set_line_width(cr, 7);
      cairo_move_to(cr, kHandL.x + 6, kHandL.y + 24);
      cairo_line_to(cr, kHandL.x - 26, kHandL.y - 80);
      cairo_stroke_preserve(cr);
      setColor(cr, hex(0x8a4fd8));
      cairo_set_line_width(cr, 3.5);
      cairo_stroke(cr);
      // The glow goes under the star, which would otherwise be washed over by it.
      glow(cr, kHandL.x - 28, kHandL.y - 92, 30, pal::gold, 0.5);
      starPath(cr, kHandL.x - 28, kHandL.y - 92, 18, 8, 5);
      fillOutlined(cr, pal::gold, 3);
      break;
    }
    case 3: {  // a bat purse hanging from her fist by its strap, as its panel picture shows it
      const double x = kHandR.x + 4, y = kHandR.y + kHandR_ * 1.1 + 14;
      const double top = kHandR.y - kHandR_ * 1.1 - 3;  // the strap runs over her fist
      // Two full passes over the same strap: the wide dark one first, then the narrow coloured
      // one, leaving 1.5 units of outline on each side.
      for (const auto& [width, colour] : {std::pair{5.5, pal::outline}, std::pair{2.5, hex(0x8a5cc7)}}) {
        setColor(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, x - 11, y - 10);
        cairo_curve_to(cr, kHandR.x - kHandR_ - 6, kHandR.y, kHandR.x - kHandR_, top, kHandR.x, top);
        cairo_curve_to(cr, kHandR.x + kHandR_, top, kHandR.x + kHandR_ + 8, kHandR.y, x + 11, y - 10);
        cairo_stroke(cr);
      }
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + side * 14, y - 8);
        cairo_curve_to(cr, x + side * 34, y - 14, x + side * 44, y, x + side * 40, y + 10);
        cairo_curve_to(cr, x + side * 30, y + 4, x + side * 26, y + 14, x + side * 14, y + 14);
        cairo_close_path(cr);
        fillOutlined(cr, hex(0x3a2350), 2.5);
      }
      cairo_new_path(cr);
      // Drawn after the strap and wings to hide their ends: the strap stops 2 units below the top
      // of this box and the wings start 2 units inside its sides.
      roundRect(cr, x - 16, y - 12, 32, 30, 8);
      fillOutlined(cr, hex(0x4b2a6a), 3);
      ellipse(cr, x, y + 2, 4, 4);
      fillOutlined(cr, pal::gold, 1.5);
      break;
    }
    case 4: {  // a broom
      // The stick slants from the lower right to the upper left. At the height of the hand it is
      // about 7.5 units right of the hand's centre, so it still runs through the fist.
      const double x0 = kHandL.x + 40, y0 = kHandL.y + 130, x1 = kHandL.x - 30, y1 = kHandL.y - 150;
      setColor(cr, pal::outline);
      cairo_set_line_width(cr, 9);
      cairo_move_to(cr, x0, y0);
      cairo_line_to(cr, x1, y1);
      cairo_stroke_preserve(cr);
      setColor(cr, hex(0x8a5a2b));
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
      cairo_new_path(cr);
      cairo_move_to(cr, x0 - 6, y0 - 6);
      cairo_line_to(cr, x0 + 8, y0 - 2);
      cairo_line_to(cr, x0 + 30, y0 + 56);
      cairo_line_to(cr, x0 - 24, y0 + 50);
      cairo_close_path(cr);
      fillOutlined(cr, pal::gold.darker(0.1), 3);
      setColor(cr, pal::pumpkinDark);
      cairo_set_line_width(cr, 1.5);
      for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, x0 + i * 2, y0);
        cairo_line_to(cr, x0 + i * 9 + 3, y0 + 50);
      }
      cairo_stroke(cr);
      break;
    }
    case 5: {  // a lantern
      const double x = kHandR.x + 6, y = kHandR.y + 44;
      setColor(cr, pal::outline);
      cairo_set_line_width(cr, 2.5);
      // Runs from the hand into the lantern's cap, which is drawn later and covers the lower end.
      cairo_move_to(cr, kHandR.x, kHandR.y);
      cairo_line_to(cr, x, y - 24);
      cairo_stroke(cr);
      glow(cr, x, y, 40, pal::pumpkinLight, 0.45);
      cairo_new_path(cr);
      roundRect(cr, x - 16, y - 22, 32, 44, 10);
      fillOutlined(cr, pal::pumpkinLight, 3);
      cairo_new_path(cr);
      roundRect(cr, x - 12, y - 28, 24, 8, 3);
      fillOutlined(cr, pal::stoneDark, 2.5);
      cairo_new_path(cr);
      roundRect(cr, x - 12, y + 20, 24, 8, 3);
      fillOutlined(cr, pal::stoneDark, 2.5);
      ellipse(cr, x, y, 5, 8);
      setColor(cr, pal::moon);
      cairo_fill(cr);
      break;
    }
    case 6: {  // a swirly lollipop
      const double x = kHandL.x - 14, y = kHandL.y - 74;
      setColor(cr, pal::outline);
      cairo_set_line_width(cr, 6);
      cairo_move_to(cr, kHandL.x + 2, kHandL.y + 14);
      cairo_line_to(cr, x, y);
      cairo_stroke_preserve(cr);
      setColor(cr, pal::white);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      ellipse(cr, x, y, 26, 26);
      fillOutlined(cr, pal::pink, 3);
      setColor(cr, pal::white);
      cairo_set_line_width(cr, 5);
      cairo_new_path(cr);
      for (int i = 0; i < 60; ++i) {
        // The angle and radius grow together into a spiral. The last point, i = 59, has gone about
        // 3.3 turns to radius 22.4; with half the line width that is just under 25, inside the
        // candy's 26.
        const double a = i * 0.35, r = i * 0.38;
        if (i == 0)
          cairo_move_to(cr, x, y);
        else
          cairo_line_to(cr, x + std::cos(a) * r, y + std::sin(a) * r);
      }
      cairo_stroke(cr);
      break;
    }
    case 7: {  // a black cat plush in her arm
      const double x = kHandR.x + 4, y = kHandR.y + 20;
      ellipse(cr, x, y + 10, 22, 24);
      fillOutlined(cr, hex(0x2a2035), 3);
      ellipse(cr, x, y - 20, 18, 16);
      fillOutlined(cr, hex(0x2a2035), 3);
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + side * 6, y - 32);
        cairo_line_to(cr, x + side * 16, y - 44);
        cairo_line_to(cr, x + side * 17, y - 24);
        cairo_close_path(cr);
        fillOutlined(cr, hex(0x2a2035), 3);
        ellipse(cr, x + side * 7, y - 20, 4, 5);
        setColor(cr, pal::slime);
        cairo_fill(cr);
      }
      ellipse(cr, x, y - 13, 2, 1.5);
      setColor(cr, pal::pink);
      cairo_fill(cr);
      ellipse(cr, x, y - 4, 6, 3);  // a bow
      fillOutlined(cr, pal::red, 1.5);
      break;
    }
    default: {  // a spell book
      const double x = kHandL.x - 6, y = kHandL.y + 26;
      cairo_new_path(cr);
      roundRect(cr, x - 22, y - 28, 44, 54, 5);
      fillOutlined(cr, hex(0x5a2a7a), 3);
      cairo_new_path(cr);
      // A cream strip just inside the right edge of the cover, for the pages.
      roundRect(cr, x + 14, y - 26, 6, 50, 2);
      setColor(cr, pal::cream);
      cairo_fill(cr);
      starPath(cr, x - 2, y - 2, 11, 5, 5);
      fillOutlined(cr, pal::gold, 2);
      break;
    }
  }
}

}  // namespace

// Draws the hair belonging to the girl's own look. A null colour gives the pale hair meant for
// tinting. The helpers take the colour from the global hairTone, so it is set first and put back
// to pale at the end; two drawings must not run at the same time.
void ownHair(cairo_t* cr, int girl, const Rgb* colour) {
  hairTone = colour ? *colour : kPaleHair;
  switch (girlLook(girl).hairStyle) {
    case HairStyle::TwinTails:
      tails(cr);
      backHair(cr, 230, 84, Ends::Round);
      bangs(cr, Fringe::Blunt);
      break;
    case HairStyle::ShortBob:
      backHair(cr, 206, 92, Ends::Spiky);  // above the bolts on her neck
      bangs(cr, Fringe::Swept);
      break;
    case HairStyle::LongWaves:
      backHair(cr, 380, 100, Ends::Wavy);
      bangs(cr, Fringe::Parted);
      break;
  }
  hairTone = kPaleHair;
}

// Draws a hairdo from the menu, with hairTone set and restored as in ownHair. A null colour takes
// the hairdo's own from the table, and then `item` must lie within it, from 0 to 9.
void hair(cairo_t* cr, int item, const Rgb* colour) {
  hairTone = colour ? *colour : kHairColours[item];
  drawHair(cr, item);
  hairTone = kPaleHair;
}

namespace {

void stud(cairo_t* cr, double x, double y) {
  ellipse(cr, x, y + 3, 3.2, 3.2);
  fillOutlined(cr, pal::lavender, 1.4, false);
}

}  // namespace

// `bothSides` matters only for the charms; the plain studs go in both ears regardless. Otherwise
// the left ear gets one, and the right only on request. `item` is used as an index unchecked, so
// it must not exceed the table.
void earrings(cairo_t* cr, int item, bool bothSides) {
  if (item == 0) {  // the plain look: small studs
    stud(cr, kLobeL.x, kLobeL.y);
    stud(cr, kLobeR.x, kLobeR.y);
    return;
  }
  // The make-up table's earrings, in its order.
  constexpr int kCharm[] = {0, 4, 1, 3, 2, 5, 8, 11, 7, 6, 9};
  // Entry 0 only keeps the numbering in step, as item 0 has already returned. Item 1, for example,
  // becomes charm 4, the ring, and item 7 becomes charm 11, the pearls.
  static_assert(std::size(kCharm) == ::dressup::kCategories[4].items + 1, "a charm for every pair of earrings");
  charm(cr, kCharm[item], kLobeL.x, kLobeL.y);
  if (bothSides) charm(cr, kCharm[item], kLobeR.x, kLobeR.y);
}

// Draws the thing first and then a closed fist in her skin colour over it, so the order of the two
// is what makes her hold it.
void carriedBy(cairo_t* cr, int item, int girl) {
  carry(cr, item);
  // Her fingers closed over the handle, so that the thing is held, not floating by the hand.
  constexpr bool kLeftHand[] = {false, false, true, false, true, false, true, false, true};
  static_assert(std::size(kLeftHand) == ::dressup::kCategories[5].items + 1, "a hand for every thing to carry");
  // Keeps the lookup below inside the table; entry 0 is never read.
  if (item < 1 || item >= static_cast<int>(std::size(kLeftHand))) return;
  const P hand = kLeftHand[item] ? kHandL : kHandR;
  const Rgb skin = skinOf(girl);
  // A little smaller than the hand itself, flatter than it is wide.
  ellipse(cr, hand.x, hand.y, kHandR_ * 0.95, kHandR_ * 0.85);
  fillOutlined(cr, skin, 3);
  setColor(cr, skin.darker(0.35));
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, hand.x - kHandR_ * 0.6, hand.y + i * 4.5);
    cairo_line_to(cr, hand.x + kHandR_ * 0.3, hand.y + i * 4.5);
  }
  cairo_stroke(cr);
}

// The thing without the fist that carriedBy adds. Zero or less stands for carrying nothing and
// gives the bow instead.
void carried(cairo_t* cr, int item) {
  if (item > 0) {
    carry(cr, item);
    return;
  }
  // The plain look: a ribbon bow at her waist.
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx, kWaistY);
    cairo_line_to(cr, kCx + side * 16, kWaistY - 9);
    cairo_line_to(cr, kCx + side * 16, kWaistY + 9);
    cairo_close_path(cr);
    fillOutlined(cr, pal::pinkLight, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, kCx + side * 2, kWaistY + 2);
    cairo_line_to(cr, kCx + side * 10, kWaistY + 20);
    cairo_line_to(cr, kCx + side * 4, kWaistY + 18);
    cairo_close_path(cr);
    fillOutlined(cr, pal::pinkLight, 2);
  }
  // The knot goes on last, over the point where loops and ribbon ends meet.
  ellipse(cr, kCx, kWaistY, 4, 4);
  fillOutlined(cr, pal::pink, 2);
}

}  // namespace art::dressup_art
