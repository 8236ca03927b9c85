// The ten hairdos of the make-up table, their two hair pieces and their thumbnails. Each
// hairdo is drawn on the bald head of the face picture, leaving the face uncovered.

#include <cmath>
#include <string>

#include "Draw.h"
#include "MakeUpArt.h"

namespace art::makeup {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLine = 1.6;

enum class Fringe { kSweep, kBlunt, kPart, kNone };
enum class Extra { kNone, kPonytail, kBuns, kSpikes, kBobbles, kCurls, kRinglets, kBraid };

struct Style {
  Rgb colour;
  double length;  // screen y where the sides end
  double flare;   // how far the ends spread outwards
  double waves;   // amplitude of the waves down the sides
  Fringe fringe;
  Extra extra;
  bool bow;
};

const Style kStyles[10] = {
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
    cairo_line_to(cr, x0 + (x1 - x0) * t * t + sign * (bulge + wave), y0 + (y1 - y0) * t);
  }
}

void massPath(cairo_t* cr, const Style& s) {
  const Face& f = face();
  const double cx = f.centreX;
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, capCy());
  cairo_scale(cr, kCapRx, kCapRy);
  cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
  cairo_restore(cr);
  side(cr, +1, s, true);
  const double endR = cx + kCapRx + s.flare;
  cairo_curve_to(cr, endR - 10, s.length + 8, cx + 34, s.length + 4, cx + 20, s.length - 6);
  cairo_line_to(cr, cx - 20, s.length - 6);
  const double endL = cx - kCapRx - s.flare;
  cairo_curve_to(cr, cx - 34, s.length + 4, endL + 10, s.length + 8, endL, s.length);
  side(cr, -1, s, false);
  cairo_close_path(cr);
}

void fringePath(cairo_t* cr, const Style& s) {
  const Face& f = face();
  const double cx = f.centreX, top = f.headTop + 6;
  cairo_new_path(cr);
  switch (s.fringe) {
    case Fringe::kSweep:
      cairo_move_to(cr, cx - 30, top);
      cairo_curve_to(cr, cx - 70, top + 20, f.templeL.x - 6, f.hairline, f.templeL.x - 4, f.templeL.y + 6);
      cairo_curve_to(cr, f.templeL.x + 30, f.hairline + 26, cx + 30, f.hairline + 34, f.templeR.x + 6,
                     f.templeR.y + 14);
      cairo_curve_to(cr, f.templeR.x + 10, top + 30, cx + 40, top, cx - 30, top);
      break;
    case Fringe::kBlunt: {
      const double bottom = f.hairline + 38;
      cairo_move_to(cr, f.templeL.x - 6, f.templeL.y + 16);
      cairo_curve_to(cr, f.templeL.x - 8, top + 20, cx - 40, top, cx, top);
      cairo_curve_to(cr, cx + 40, top, f.templeR.x + 8, top + 20, f.templeR.x + 6, f.templeR.y + 16);
      const int scallops = 7;
      const double x0 = f.templeR.x + 6, x1 = f.templeL.x - 6;
      for (int i = 1; i <= scallops; ++i) {
        const double xa = x0 + (x1 - x0) * (i - 0.5) / scallops, xb = x0 + (x1 - x0) * i / scallops;
        const double y = i == scallops ? f.templeL.y + 16 : bottom - 2 * std::abs(i - scallops / 2.0);
        cairo_curve_to(cr, xa, bottom + 6, xa, bottom + 6, xb, y);
      }
      break;
    }
    case Fringe::kPart:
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

// Strands drawn over the hair, clipped to it.
void strands(cairo_t* cr, const Style& s, double from, double to) {
  const Face& f = face();
  draw::setColor(cr, s.colour.darker(0.35), 0.7);
  cairo_set_line_width(cr, 1.1);
  for (int i = -4; i <= 4; ++i) {
    if (i == 0) continue;
    const double x = f.centreX + i * 19;
    cairo_move_to(cr, f.centreX + i * 4, from);
    cairo_curve_to(cr, x * 1.0, from + 30, x + i * 3, (from + to) / 2, x + i * 4 + s.flare * i / 4, to);
    cairo_stroke(cr);
  }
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

void behind(cairo_t* cr, const Style& s) {
  const Face& f = face();
  const double cx = f.centreX, top = f.headTop;
  switch (s.extra) {
    case Extra::kPonytail:
      cairo_new_path(cr);
      cairo_move_to(cr, cx + 40, top + 10);
      cairo_curve_to(cr, cx + 120, top - 40, cx + 150, top + 40, cx + 128, top + 150);
      cairo_curve_to(cr, cx + 120, top + 200, cx + 96, top + 240, cx + 104, top + 260);
      cairo_curve_to(cr, cx + 80, top + 220, cx + 96, top + 150, cx + 96, top + 90);
      cairo_curve_to(cr, cx + 94, top + 50, cx + 70, top + 30, cx + 40, top + 10);
      draw::fillOutlined(cr, s.colour, kLine);
      break;
    case Extra::kBuns:
      for (double sign : {-1.0, 1.0}) ball(cr, cx + sign * 58, top + 10, 30, s.colour);
      break;
    case Extra::kSpikes:
      cairo_new_path(cr);
      for (int i = 0; i <= 8; ++i) {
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
        const double sign = i % 2 ? 1 : -1;
        const double y = capCy() - 40 + t * (s.length - capCy() + 30);
        const double x = cx + sign * (kCapRx + s.flare * t + 4 - 10 * std::sin(t * kPi * 3));
        ball(cr, x, y, 20, s.colour);
      }
      break;
    default: break;
  }
}

void ringlet(cairo_t* cr, double x, double y, double len, Rgb c) {
  const int turns = 5;
  for (int i = 0; i < turns; ++i) {
    const double r = 11 - i * 1.2;
    draw::ellipse(cr, x + (i % 2 ? 2 : -2), y + i * len / turns, r, len / turns * 0.75);
    draw::fillOutlined(cr, c, kLine);
  }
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
  ball(cr, x, y, 6, hex(0xe0304e));
}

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
      for (double sign : {-1.0, 1.0}) ball(cr, cx + sign * 84, top + 70, 8, pal::gold);
      break;
    case Extra::kRinglets:
      for (double sign : {-1.0, 1.0}) {
        ringlet(cr, cx + sign * (kCapRx + s.flare - 6), s.length - 30, 110, s.colour);
        ringlet(cr, cx + sign * (kCapRx + s.flare - 26), s.length - 40, 100, s.colour);
      }
      break;
    case Extra::kBraid: {
      const double x0 = cx + 84, y0 = 250;
      for (int i = 0; i < 9; ++i) {
        const double t = i / 8.0;
        draw::ellipse(cr, x0 + 14 * t + (i % 2 ? 4 : -4), y0 + t * 150, 14 - t * 3, 12);
        draw::fillOutlined(cr, s.colour, kLine);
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

// The whole hairdo k (1..10), in screen points.
void drawHair(cairo_t* cr, int k) {
  const Style& s = kStyles[k - 1];
  behind(cr, s);
  // The hair mass, with the face cut out of it.
  cairo_push_group(cr);
  massPath(cr, s);
  draw::fillOutlined(cr, s.colour, kLine * 2);
  faceWindowPath(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pattern_t* mass = cairo_pop_group(cr);
  cairo_set_source(cr, mass);
  cairo_paint(cr);
  // Strands and the inner outline, only where the hair is.
  cairo_push_group(cr);
  strands(cr, s, face().headTop + 10, s.length);
  faceWindowPath(cr);
  draw::setColor(cr, pal::outline);
  cairo_set_line_width(cr, kLine * 2);
  cairo_stroke(cr);
  cairo_pattern_t* detail = cairo_pop_group(cr);
  cairo_set_source(cr, detail);
  cairo_mask(cr, mass);
  cairo_pattern_destroy(detail);
  cairo_pattern_destroy(mass);
  if (s.fringe != Fringe::kNone) {
    fringePath(cr, s);
    draw::fillOutlined(cr, s.colour.lighter(0.05), kLine);
  }
  shine(cr, s);
  inFront(cr, s);
}

// A pigtail hanging from the side of the head; sign -1 is the left one.
void drawPigtail(cairo_t* cr, double sign) {
  const Style& s = kStyles[MakeUpChoices::kHairWithPieces - 1];
  const Face& f = face();
  const double x = f.centreX + sign * 86, y = f.headTop + 72;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y - 6);
  cairo_curve_to(cr, x + sign * 40, y, x + sign * 40, y + 90, x + sign * 22, y + 170);
  cairo_curve_to(cr, x + sign * 18, y + 190, x + sign * 30, y + 200, x + sign * 26, y + 212);
  cairo_curve_to(cr, x + sign * 4, y + 190, x - sign * 4, y + 120, x + sign * 6, y + 60);
  cairo_curve_to(cr, x + sign * 8, y + 30, x - sign * 6, y + 10, x, y - 6);
  draw::fillOutlined(cr, s.colour, kLine);
  draw::setColor(cr, s.colour.darker(0.35), 0.7);
  cairo_set_line_width(cr, 1.1);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, x + sign * (6 + i * 6), y + 8);
    cairo_curve_to(cr, x + sign * (26 + i * 3), y + 60, x + sign * (20 + i * 2), y + 130, x + sign * (14 + i * 3),
                   y + 180);
    cairo_stroke(cr);
  }
}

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
  cairo_arc(cr, f.mouth.x, f.mouth.y - 8, 12, 0.2 * kPi, 0.8 * kPi);
  draw::setColor(cr, pal::outline);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

}  // namespace

void addHairPictures(Pictures& out) {
  for (int k = 1; k <= 10; ++k) {
    const MakeUpLayout::Point at = MakeUpLayout::hairPlacement(k);
    out.push_back(overlay("makeup_Hair" + std::to_string(k) + ".png", at, 1, MakeUpLayout::kOverlayScaleY, 300, 400,
                          [k](cairo_t* cr) { drawHair(cr, k); }));
    const Face& f = face();
    const double k1 = kSy / kS;  // hair thumbnails are shown at sy
    out.push_back(thumbnail("makeup_hair_penal" + std::to_string(k) + ".png", k1, 54, 80, pal::lavender, headBackdrop,
                            {f.centreX, f.headTop + 120}, 135, [k](cairo_t* cr) {
                              drawHair(cr, k);
                              if (k == MakeUpChoices::kHairWithPieces) {
                                drawPigtail(cr, -1);
                                drawPigtail(cr, 1);
                              }
                            }));
  }
  const auto& piece1 = MakeUpLayout::faceSprite(MakeUpLayout::Role::kHairPiece1);
  const auto& piece2 = MakeUpLayout::faceSprite(MakeUpLayout::Role::kHairPiece2);
  out.push_back(overlay("hairPart_1.png", piece1.at, 1, 1, 260, 320, [](cairo_t* cr) { drawPigtail(cr, -1); }));
  out.push_back(overlay("hairPart_2.png", piece2.at, 1, 1, 260, 320, [](cairo_t* cr) { drawPigtail(cr, 1); }));
}

}  // namespace art::makeup
