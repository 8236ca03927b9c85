// Dresses, stockings and shoes, all cut to the one dress-up body.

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
// Paints one piece of clothing per call in the body picture's own coordinates. outfit sends the
// category to its painter; item 0 is the plain look, and the item number both picks a row of
// colours and sizes and decides which details are added. Painting runs from back to front: parts
// that lie behind come first, the filled shape covers their inner edges, and details follow. For
// dresses, dressPath gives the fill, the clip and the trim one common outline, and ownDress sends
// a girl's own colours through the same helpers.
constexpr double kPi = 3.14159265358979323846;

enum class Hem { Curve, Zigzag, Scallop, Wave, Ragged };
enum class Sleeves { None, Puff, Long };

struct Dress {
  Rgb body, trim;
  // hemY is a height in body coordinates, growing downwards, not a length from the waist; hemHalf
  // is the hem's half width around kCx, so 58 makes a hem 116 wide.
  double hemY, hemHalf;
  Hem hem;
  Sleeves sleeves;
};

// Walks from the left end of the neckline down the right side, along the hem from right to left
// and up the left side. A path still pending is thrown away first, and the closed outline is left
// for the caller to fill, stroke or clip.
void dressPath(cairo_t* cr, const Dress& d) {
  const double waistHalf = kWaistHalf + 4;
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - 26, kShoulderY - 8);
  cairo_curve_to(cr, kCx - 12, kShoulderY + 14, kCx + 12, kShoulderY + 14, kCx + 26, kShoulderY - 8);
  cairo_line_to(cr, kCx + kShoulderHalf + 3, kShoulderY);
  cairo_curve_to(cr, kCx + kShoulderHalf + 4, kShoulderY + 36, kCx + waistHalf, kWaistY - 30, kCx + waistHalf, kWaistY);
  cairo_curve_to(cr, kCx + waistHalf + 8, kWaistY + 40, kCx + d.hemHalf, d.hemY - 60, kCx + d.hemHalf, d.hemY);
  const int teeth = 8;
  for (int i = 1; i <= teeth; ++i) {
    // The hem is cut into eight equal pieces: with hemHalf 80 the first runs from kCx + 80 to kCx
    // + 60 and the last ends at kCx - 80, where the curve up the left side takes over.
    const double x0 = kCx + d.hemHalf - (i - 1) * 2 * d.hemHalf / teeth;
    const double x1 = kCx + d.hemHalf - i * 2 * d.hemHalf / teeth;
    // Taken at the middle of a piece, which keeps it symmetric: about 1.2 for the first and last
    // piece, 5.9 for the two in the middle.
    const double sag = 6 * std::sin(kPi * (i - 0.5) / teeth);  // the hem bows down in the middle
    switch (d.hem) {
      case Hem::Curve: cairo_line_to(cr, x1, d.hemY + sag); break;
      case Hem::Zigzag:
        cairo_line_to(cr, (x0 + x1) / 2, d.hemY + sag + 16);
        cairo_line_to(cr, x1, d.hemY + sag);
        break;
      case Hem::Scallop:
        cairo_curve_to(cr, x0 - 4, d.hemY + sag + 16, x1 + 4, d.hemY + sag + 16, x1, d.hemY + sag);
        break;
      case Hem::Wave: cairo_curve_to(cr, x0 - 6, d.hemY + sag + 14, x1 + 2, d.hemY + sag - 8, x1, d.hemY + sag); break;
      case Hem::Ragged:
        cairo_line_to(cr, (x0 + x1) / 2, d.hemY + sag + (i % 2 ? 12 : 4));
        cairo_line_to(cr, x1, d.hemY + sag);
        break;
    }
  }
  cairo_curve_to(cr, kCx - d.hemHalf, d.hemY - 60, kCx - waistHalf - 8, kWaistY + 40, kCx - waistHalf, kWaistY);
  cairo_curve_to(cr, kCx - waistHalf, kWaistY - 30, kCx - kShoulderHalf - 4, kShoulderY + 36, kCx - kShoulderHalf - 3,
                 kShoulderY);
  cairo_close_path(cr);
}

// Both dress and ownDress call this before filling the dress, so that the bodice hides the
// sleeves' inner ends. Sleeves::None draws nothing.
void sleeves(cairo_t* cr, const Dress& d) {
  for (int side : {-1, 1}) {
    if (d.sleeves == Sleeves::Long) {
      armPath(cr, side, 3, 0.95);
      strokeTube(cr, d.body);
      const P w = side < 0 ? kWristL : kWristR;
      cairo_new_path(cr);
      cairo_move_to(cr, w.x - 12, w.y - 14);
      cairo_line_to(cr, w.x + 12, w.y - 14);
      // The cuff widens from 24 to 32 and leans 2 towards the body: at the left wrist its lower
      // edge runs from w.x - 14 to w.x + 18.
      cairo_line_to(cr, w.x + 16 - side * 2, w.y + 4);
      cairo_line_to(cr, w.x - 16 - side * 2, w.y + 4);
      cairo_close_path(cr);
      fillOutlined(cr, d.trim, kLine);
    } else if (d.sleeves == Sleeves::Puff) {
      const P s = side < 0 ? kShoulderL : kShoulderR;
      ellipse(cr, s.x + side * 6, s.y + 10, 17, 15);
      fillOutlined(cr, d.body.lighter(0.1), kLine);
      cairo_move_to(cr, s.x + side * 6 - 14, s.y + 20);
      cairo_line_to(cr, s.x + side * 6 + 14, s.y + 20);
      setColor(cr, d.trim);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
    }
  }
}

// Everything drawn inside the dress's outline.
template <class Fn>
void insideDress(cairo_t* cr, const Dress& d, Fn fn) {
  // A further clip would just narrow this one, so the restore below is what lifts it again; it
  // also undoes the colours and line widths that fn sets.
  cairo_save(cr);
  dressPath(cr, d);
  cairo_clip(cr);
  fn();
  cairo_restore(cr);
}

// Strokes the whole outline, neckline and sides included, and lets the clip hide the outer half:
// width 14 shows a band 7 wide. It paints over the inner half of the dress's outline, so it must
// follow the fill.
void hemTrim(cairo_t* cr, const Dress& d, double width) {
  insideDress(cr, d, [&] {
    dressPath(cr, d);
    setColor(cr, d.trim);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  });
}

void belt(cairo_t* cr, Rgb c, Rgb buckle) {
  // Reaches 2 beyond the cloth at both ends, since the dress adds 4 to the waist's half width and
  // the belt 6; it is not clipped.
  cairo_new_path(cr);
  roundRect(cr, kCx - kWaistHalf - 6, kWaistY - 8, 2 * kWaistHalf + 12, 14, 5);
  fillOutlined(cr, c, 3);
  cairo_new_path(cr);
  roundRect(cr, kCx - 8, kWaistY - 10, 16, 18, 3);
  fillOutlined(cr, buckle, 3);
}

// One outline mirrored around x, with the wing tips 1.2 s out: s 22 makes the bat 52.8 wide.
void bat(cairo_t* cr, double x, double y, double s, Rgb c) {
  cairo_new_path(cr);
  cairo_move_to(cr, x, y - s * 0.2);
  cairo_curve_to(cr, x - s * 0.4, y - s * 0.6, x - s * 0.9, y - s * 0.5, x - s * 1.2, y - s * 0.3);
  cairo_curve_to(cr, x - s * 0.9, y, x - s * 0.7, y + s * 0.1, x - s * 0.5, y + s * 0.35);
  cairo_curve_to(cr, x - s * 0.3, y + s * 0.1, x - s * 0.15, y + s * 0.2, x, y + s * 0.4);
  cairo_curve_to(cr, x + s * 0.15, y + s * 0.2, x + s * 0.3, y + s * 0.1, x + s * 0.5, y + s * 0.35);
  cairo_curve_to(cr, x + s * 0.7, y + s * 0.1, x + s * 0.9, y, x + s * 1.2, y - s * 0.3);
  cairo_curve_to(cr, x + s * 0.9, y - s * 0.5, x + s * 0.4, y - s * 0.6, x, y - s * 0.2);
  cairo_close_path(cr);
  fillOutlined(cr, c, 2);
}

void dress(cairo_t* cr, int item) {
  // The row number is the item number, and the cases below go by the same number: moving a row
  // would put one dress's details on another's cut and colours.
  const Dress dresses[] = {
      {hex(0xb7a6d9), hex(0x8e7bbf), 520, 58, Hem::Curve, Sleeves::None},    // plain slip
      {hex(0x7b3fc4), pal::pumpkin, 560, 78, Hem::Zigzag, Sleeves::Puff},    // witch
      {pal::pumpkin, hex(0x3f9e3a), 500, 86, Hem::Scallop, Sleeves::None},   // pumpkin tutu
      {hex(0xc41e3a), hex(0x1c0f1f), 660, 92, Hem::Curve, Sleeves::Long},    // vampire gown, to mid-calf
      {hex(0xf4f0ff), hex(0xc9b8f0), 600, 82, Hem::Wave, Sleeves::None},     // ghost
      {hex(0x2a2035), hex(0x9a5fd6), 580, 80, Hem::Zigzag, Sleeves::None},   // spider
      {pal::gold, pal::pumpkin, 540, 72, Hem::Curve, Sleeves::Puff},         // candy corn
      {hex(0x2c3f8a), hex(0x15183a), 560, 84, Hem::Scallop, Sleeves::None},  // bat
      {hex(0x26212e), pal::bone, 560, 70, Hem::Curve, Sleeves::Long},        // skeleton
      {hex(0xe6d9b8), hex(0xbfae88), 570, 66, Hem::Ragged, Sleeves::None},   // mummy
      {hex(0x2b1a5a), pal::gold, 660, 92, Hem::Wave, Sleeves::None},         // starry gown, to mid-calf
  };
  // Catches a missing or extra row, but not a wrong order.
  static_assert(std::size(dresses) == ::dressup::kCategories[1].items + 1, "a dress for every item and the plain look");
  const Dress& d = dresses[item];
  sleeves(cr, d);
  if (item == 3) {  // the gown's high collar stands behind the neck
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 30, kShoulderY - 4);
    cairo_line_to(cr, kCx - 58, kShoulderY - 52);
    cairo_line_to(cr, kCx - 16, kShoulderY - 26);
    cairo_line_to(cr, kCx + 16, kShoulderY - 26);
    cairo_line_to(cr, kCx + 58, kShoulderY - 52);
    cairo_line_to(cr, kCx + 30, kShoulderY - 4);
    cairo_close_path(cr);
    fillOutlined(cr, hex(0x1c0f1f), kLine);
  }
  // Covers the sleeves' inner ends and the foot of the collar, which are painted before it for
  // that reason.
  dressPath(cr, d);
  fillOutlined(cr, d.body, kLine);
  switch (item) {
    case 0: hemTrim(cr, d, 10); break;
    case 1:
      hemTrim(cr, d, 14);
      belt(cr, pal::outline, pal::gold);
      break;
    case 2:
      insideDress(cr, d, [&] {
        setColor(cr, pal::pumpkinDark, 0.7);
        cairo_set_line_width(cr, 3);
        // Seven ribs fan out from 6 apart at the waist to 25 apart at the hem. They run 20 past
        // hemY, and the clip cuts them off along the scallops.
        for (int i = -3; i <= 3; ++i) {
          cairo_move_to(cr, kCx + i * 6, kWaistY);
          cairo_curve_to(cr, kCx + i * 16, kWaistY + 60, kCx + i * 26, d.hemY - 40, kCx + i * 25, d.hemY + 20);
        }
        cairo_stroke(cr);
      });
      for (int i = -2; i <= 2; ++i) {  // a collar of leaves
        cairo_new_path(cr);
        ellipse(cr, kCx + i * 13, kShoulderY + 2 + std::abs(i) * 2, 9, 6);
        fillOutlined(cr, hex(0x4cbf4a), 2.5);
      }
      break;
    case 3:
      insideDress(cr, d, [&] {
        // A plain rectangle is enough, because the clip gives it the bodice's shape; it ends 4
        // below the waist.
        cairo_rectangle(cr, kCx - 60, kShoulderY - 20, 120, kWaistY - kShoulderY + 24);
        setColor(cr, hex(0x1c0f1f));
        cairo_fill(cr);
        setColor(cr, pal::red.lighter(0.2), 0.5);
        cairo_set_line_width(cr, 3);
        for (int i = -2; i <= 2; ++i) {
          cairo_move_to(cr, kCx + i * 10, kWaistY + 10);
          cairo_line_to(cr, kCx + i * 34, d.hemY);
        }
        cairo_stroke(cr);
      });
      ellipse(cr, kCx, kShoulderY + 10, 7, 7);  // a ruby brooch
      fillOutlined(cr, pal::red, 2.5);
      break;
    case 4:
      insideDress(cr, d, [&] {
        ellipse(cr, kCx - 18, kWaistY + 70, 7, 10);
        ellipse(cr, kCx + 18, kWaistY + 70, 7, 10);
        setColor(cr, pal::outline);
        cairo_fill(cr);
        ellipse(cr, kCx, kWaistY + 100, 6, 8);
        cairo_fill(cr);
        // The same inner band as hemTrim gives, but see-through and in lavender: the stroke of 10
        // shows 5.
        setColor(cr, pal::lavender, 0.6);
        cairo_set_line_width(cr, 10);
        dressPath(cr, d);
        cairo_stroke(cr);
      });
      break;
    case 5:
      insideDress(cr, d, [&] {
        setColor(cr, pal::white, 0.65);
        cairo_set_line_width(cr, 1.6);
        const double wx = kCx, wy = kWaistY + 40;
        for (int i = 0; i < 10; ++i) {
          const double a = i * kPi / 5;
          cairo_move_to(cr, wx, wy);
          cairo_line_to(cr, wx + std::cos(a) * 200, wy + std::sin(a) * 200);
        }
        for (int r = 1; r <= 6; ++r) {
          // Runs to 10 although there are ten spokes: the last point repeats the first and closes
          // the ring. The sixth ring lies 168 out, within the spokes' 200.
          for (int i = 0; i <= 10; ++i) {
            const double a = i * kPi / 5;
            const double x = wx + std::cos(a) * r * 28, y = wy + std::sin(a) * r * 28;
            if (i == 0)
              cairo_move_to(cr, x, y);
            else
              cairo_line_to(cr, x, y);
          }
        }
        cairo_stroke(cr);
      });
      hemTrim(cr, d, 16);
      break;
    case 6:
      insideDress(cr, d, [&] {
        // The gold body stays visible at the bottom: the middle band takes 45 percent of the
        // height between waist and hem, starting 20 below the waist, and cream covers what lies
        // above it.
        setColor(cr, pal::pumpkin);
        cairo_rectangle(cr, 0, kWaistY + 20, kBodyW, (d.hemY - kWaistY) * 0.45);
        cairo_fill(cr);
        setColor(cr, pal::cream);
        cairo_rectangle(cr, 0, 0, kBodyW, kWaistY + 20);
        cairo_fill(cr);
      });
      // The bands have covered the inner half of the outline, so it is stroked once more, now
      // without the clip.
      dressPath(cr, d);
      setColor(cr, pal::outline);
      cairo_set_line_width(cr, kLine);
      cairo_stroke(cr);
      break;
    case 7:
      hemTrim(cr, d, 8);
      bat(cr, kCx, kShoulderY + 50, 22, hex(0x15183a));
      break;
    case 8:
      insideDress(cr, d, [&] {
        setColor(cr, pal::bone);
        cairo_set_line_width(cr, 4);
        cairo_move_to(cr, kCx, kShoulderY + 6);
        cairo_line_to(cr, kCx, kWaistY);
        for (int i = 0; i < 4; ++i) {
          const double y = kShoulderY + 18 + i * 18;
          // The ribs narrow downwards, from 24 to 18 on either side of the spine.
          const double w = 24 - i * 2;
          cairo_move_to(cr, kCx - w, y + 6);
          cairo_curve_to(cr, kCx - w / 2, y - 2, kCx + w / 2, y - 2, kCx + w, y + 6);
        }
        cairo_stroke(cr);
        ellipse(cr, kCx, kWaistY + 30, 16, 10);  // the pelvis
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
      });
      hemTrim(cr, d, 8);
      break;
    case 9:
      insideDress(cr, d, [&] {
        setColor(cr, d.trim);
        cairo_set_line_width(cr, 2.5);
        for (int i = 0; i < 16; ++i) {
          const double y = kShoulderY + i * 20;
          cairo_move_to(cr, 0, y + 30);
          // The right end lies 50, 42 or 34 higher than the left in turn, so neighbouring
          // wrappings are not parallel.
          cairo_line_to(cr, kBodyW, y - 20 + (i % 3) * 8);
        }
        cairo_stroke(cr);
      });
      break;
    case 10:
      insideDress(cr, d, [&] {
        Scatter s(31);
        for (int i = 0; i < 18; ++i) {
          // The stars are spread over a box, not over the dress's shape; the clip cuts off what
          // lies outside the cloth.
          starPath(cr, s.range(kCx - 90, kCx + 90), s.range(kShoulderY + 20, d.hemY), s.range(4, 8), 2, 5);
          setColor(cr, pal::gold);
          cairo_fill(cr);
        }
      });
      hemTrim(cr, d, 8);
      moon(cr, kCx + 14, kShoulderY + 40, 12);
      break;
    default: break;
  }
}

void ankleSocks(cairo_t* cr) {
  for (int side : {-1, 1}) {
    // Shifts the sock 3 outwards from the leg's centre, just as shoe does for its shafts; the two
    // need the same shift to stay in line.
    const double cx = (side < 0 ? kLegLX : kLegRX) + side * 3;
    cairo_new_path(cr);
    roundRect(cr, cx - kAnkleHalf - 3, kAnkleY - 22, 2 * kAnkleHalf + 6, 26, 5);
    fillOutlined(cr, pal::white, 3);
    cairo_move_to(cr, cx - kAnkleHalf - 2, kAnkleY - 16);
    cairo_line_to(cr, cx + kAnkleHalf + 2, kAnkleY - 16);
    setColor(cr, pal::pinkLight);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

void stockings(cairo_t* cr, int item) {
  if (item == 0) {  // the plain look: little ankle socks
    ankleSocks(cr);
    return;
  }
  struct Look {
    Rgb a, b;
    int pattern;  // 0 stripes, 1 fishnet, 2 dots, 3 plain with drips, 4 web
  };
  // The empty row stands for item 0, which has returned already, and keeps item numbers equal to
  // row numbers.
  const Look looks[] = {{},
                        {pal::pumpkin, hex(0x221530), 0},
                        {pal::violet, pal::slime, 0},
                        {hex(0x1c1024), hex(0x1c1024), 1},
                        {pal::white, pal::violet, 2},
                        {pal::slime, pal::slimeDark, 3},
                        {pal::red, pal::white, 0},
                        {hex(0x221530), pal::white, 4}};
  static_assert(std::size(looks) == ::dressup::kCategories[2].items + 1, "stockings for every item and the plain look");
  const Look& l = looks[item];
  for (int side : {-1, 1}) {
    const double cx = side < 0 ? kLegLX : kLegRX;
    legPath(cr, side, kLegTop + 20, 1.5);
    if (l.pattern == 1) {
      cairo_save(cr);
      cairo_clip_preserve(cr);
      setColor(cr, l.a);
      cairo_set_line_width(cr, 1.4);
      // There is no fill beneath, so what is painted under the net shows through. The two sets of
      // diagonals cross at right angles, 80 down over 80 across and 14 apart, and the clip trims
      // them to the leg.
      for (int i = -30; i < 30; ++i) {
        cairo_move_to(cr, cx - 40, kLegTop + i * 14);
        cairo_line_to(cr, cx + 40, kLegTop + i * 14 + 80);
        cairo_move_to(cr, cx + 40, kLegTop + i * 14);
        cairo_line_to(cr, cx - 40, kLegTop + i * 14 + 80);
      }
      cairo_stroke(cr);
      cairo_restore(cr);
      setColor(cr, pal::outline);
      cairo_set_line_width(cr, kLine);
      cairo_stroke(cr);
      continue;
    }
    cairo_save(cr);
    fillOutlined(cr, l.a, 0);
    legPath(cr, side, kLegTop + 20, 1.5);
    cairo_clip(cr);
    if (l.pattern == 0) {
      setColor(cr, l.b);
      // Stripes 18 high start every 36, so both colours get bands of equal height.
      for (int i = 0; kLegTop + 30 + i * 36 < kAnkleY + 20; ++i)
        cairo_rectangle(cr, cx - 40, kLegTop + 30 + i * 36, 80, 18);
      cairo_fill(cr);
    } else if (l.pattern == 2) {
      setColor(cr, l.b);
      for (int i = 0; i < 14; ++i) {
        ellipse(cr, cx + (i % 2 ? -5 : 6), kLegTop + 40 + i * 27, 4, 4);
        cairo_fill(cr);
      }
    } else if (l.pattern == 3) {
      setColor(cr, l.b);
      // The drips start together 20 below the top of the leg and grow from left to right: 50, 70
      // and 90 long.
      for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + i * 8, kLegTop + 20);
        cairo_line_to(cr, cx + i * 8, kLegTop + 70 + (i + 1) * 20);
      }
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
    } else {
      setColor(cr, l.b, 0.8);
      cairo_set_line_width(cr, 1.3);
      const double wy = kKneeY;
      for (int i = 0; i < 8; ++i) {
        cairo_move_to(cr, cx, wy);
        cairo_line_to(cr, cx + std::cos(i * kPi / 4) * 30, wy + std::sin(i * kPi / 4) * 30);
      }
      for (int r = 1; r <= 3; ++r) {
        // Without a new sub-path cairo would draw a line from the end of one ring to the start of
        // the next.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, wy, r * 7, 0, 2 * kPi);
      }
      cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Clipping used up the path, so it is built again. The outline comes last and unclipped, or
    // the pattern would cover its inner half.
    legPath(cr, side, kLegTop + 20, 1.5);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
  }
}

void shoe(cairo_t* cr, int item, int side) {
  const P f = side < 0 ? kFootL : kFootR;
  const double toe = side * 5;
  struct Look {
    Rgb body, detail;
    // A height in body coordinates, so a smaller number means a taller boot: 715 stands above 735.
    double shaftTop;  // 0: no shaft
    bool pointed;
  };
  const Look looks[] = {{hex(0x4b3566), hex(0x2a1436), 0, false}, {pal::pumpkin, hex(0x3f9e3a), 730, false},
                        {hex(0x6b3fa0), pal::gold, 735, true},    {pal::red, hex(0x8a1020), 0, false},
                        {pal::slime, pal::white, 0, false},       {hex(0x1c1024), hex(0x9a5fd6), 715, false},
                        {hex(0x1c1024), hex(0x7a5fa0), 0, false}, {pal::bone, hex(0x1c1024), 0, false},
                        {pal::gold, pal::pinkLight, 0, false}};
  static_assert(std::size(looks) == ::dressup::kCategories[6].items + 1, "shoes for every item and the plain look");
  const Look& l = looks[item];
  // Shaft, platform sole and wings come before the shoe itself, which then covers the edges where
  // they meet it.
  if (l.shaftTop > 0) {
    const double cx = (side < 0 ? kLegLX : kLegRX) + side * 3;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 14, l.shaftTop);
    cairo_line_to(cr, cx + 14, l.shaftTop);
    cairo_line_to(cr, cx + 12, f.y);
    cairo_line_to(cr, cx - 12, f.y);
    cairo_close_path(cr);
    fillOutlined(cr, l.body, kLine);
    cairo_new_path(cr);
    roundRect(cr, cx - 16, l.shaftTop - 4, 32, 12, 5);
    fillOutlined(cr, l.detail, 3);
  }
  if (item == 7) {  // a thick platform sole
    cairo_new_path(cr);
    roundRect(cr, f.x + toe - 22, f.y + 2, 44, 14, 5);
    fillOutlined(cr, hex(0x1c1024), 3);
  }
  if (item == 6) {  // little wings
    for (int w : {-1, 1}) {
      cairo_new_path(cr);
      cairo_move_to(cr, f.x + w * 12, f.y - 4);
      cairo_line_to(cr, f.x + w * 30, f.y - 18);
      cairo_line_to(cr, f.x + w * 26, f.y - 6);
      cairo_line_to(cr, f.x + w * 32, f.y + 2);
      cairo_close_path(cr);
      fillOutlined(cr, l.detail, 2.5);
    }
  }
  cairo_new_path(cr);
  // Multiplying the x offsets by side mirrors the shoe for the other foot; the tip curls up to 34
  // outwards and 14 above f.
  if (l.pointed) {
    cairo_move_to(cr, f.x - side * 16, f.y + 10);
    cairo_curve_to(cr, f.x - side * 20, f.y - 8, f.x + side * 8, f.y - 14, f.x + side * 20, f.y - 4);
    cairo_curve_to(cr, f.x + side * 30, f.y, f.x + side * 36, f.y - 8, f.x + side * 34, f.y - 14);
    cairo_curve_to(cr, f.x + side * 40, f.y, f.x + side * 30, f.y + 10, f.x - side * 16, f.y + 10);
    cairo_close_path(cr);
  } else {
    ellipse(cr, f.x + toe, f.y + 1, kFootRx + 3, kFootRy + 2);
  }
  fillOutlined(cr, l.body, kLine);
  switch (item) {
    case 0:
    case 3:
      cairo_move_to(cr, f.x + toe - 12, f.y - 6);
      cairo_line_to(cr, f.x + toe + 12, f.y - 6);
      setColor(cr, l.detail);
      cairo_set_line_width(cr, 3.5);
      cairo_stroke(cr);
      break;
    case 2:
      cairo_new_path(cr);
      roundRect(cr, f.x - 6, f.y - 8, 12, 9, 2);
      fillOutlined(cr, l.detail, 2);
      break;
    case 4:
      cairo_new_path(cr);
      roundRect(cr, f.x + toe - 21, f.y + 3, 42, 8, 4);
      fillOutlined(cr, pal::white, 2.5);
      setColor(cr, pal::white);
      cairo_set_line_width(cr, 2);
      for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, f.x + i * 5 - 4, f.y - 8);
        cairo_line_to(cr, f.x + i * 5 + 4, f.y - 4);
      }
      cairo_stroke(cr);
      break;
    case 5:
      setColor(cr, l.detail);
      cairo_set_line_width(cr, 2);
      // Four crosses 16 apart, the first 10 below this boot's shaft top of 715. The 725 is a fixed
      // number, so it must move along with that height.
      for (int i = 0; i < 4; ++i) {
        const double y = 725 + i * 16, cx = (side < 0 ? kLegLX : kLegRX) + side * 3;
        cairo_move_to(cr, cx - 7, y);
        cairo_line_to(cr, cx + 7, y + 8);
        cairo_move_to(cr, cx + 7, y);
        cairo_line_to(cr, cx - 7, y + 8);
      }
      cairo_stroke(cr);
      break;
    case 7:
      ellipse(cr, f.x + toe, f.y - 2, 6, 5);
      setColor(cr, pal::outline);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      ellipse(cr, f.x + toe - 2, f.y - 3, 1.4, 1.4);
      ellipse(cr, f.x + toe + 2, f.y - 3, 1.4, 1.4);
      cairo_fill(cr);
      break;
    // The braces keep cx inside this case: a jump to default past its initialisation would not
    // compile.
    case 8: {  // ribbons up the ankle
      const double cx = side < 0 ? kLegLX : kLegRX;
      setColor(cr, l.detail);
      cairo_set_line_width(cr, 2.5);
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - 9, f.y - 10 - i * 18);
        cairo_line_to(cr, cx + 9, f.y - 22 - i * 18);
      }
      cairo_stroke(cr);
      break;
    }
    default: break;
  }
}

}  // namespace

void ownDress(cairo_t* cr, int girl) {
  const GirlLook& look = girlLook(girl);
  // Girl 1 gets scallops and puff sleeves and girl 2 a ragged hem; other numbers fall through to
  // the zigzag. Length and width are the same for them all.
  const Dress d{look.dress,
                look.dressTrim,
                540,
                80,
                girl == 1   ? Hem::Scallop
                : girl == 2 ? Hem::Ragged
                            : Hem::Zigzag,
                girl == 1 ? Sleeves::Puff : Sleeves::None};
  // The same order as in dress. The belt comes last because the trim also runs down the sides and
  // would otherwise cross it at the waist.
  sleeves(cr, d);
  dressPath(cr, d);
  fillOutlined(cr, d.body, kLine);
  hemTrim(cr, d, 12);
  belt(cr, look.dressTrim, pal::gold);
}

// The numbers match the rows of kCategories that the painters check their tables against. Shoes
// are category 6 there, but a number outside 1 to 5 also ends up in the default. Both shoes go
// into one picture, the left one first.
void outfit(cairo_t* cr, int category, int item) {
  switch (category) {
    case 1: dress(cr, item); break;
    case 2: stockings(cr, item); break;
    case 3: hair(cr, item); break;
    case 4: earrings(cr, item); break;
    case 5: carried(cr, item); break;
    default:
      for (int side : {-1, 1}) shoe(cr, item, side);
      break;
  }
}

}  // namespace art::dressup_art
