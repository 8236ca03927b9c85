// The pictures of the face spa. Everything laid over the girl's face is drawn in the spa's
// design units against the shared face geometry, so it covers the face and nothing else.

#include <cmath>
#include <string>

#include "Classes/spa/SpaLayout.h"
#include "Draw.h"
#include "Icons.h"
#include "Pictures.h"
#include "girls/FaceGeometry.h"

namespace art {
namespace {

using namespace draw;
constexpr double kPi = 3.14159265358979323846;
const girls::FaceLayout& face() { return girls::kSpa; }

// A picture placed at design point `at`, covering dw x dh design units, that the scene shows
// at (fx, fy) screen points per picture point. Its draw function works in design units, y up.
Picture onFace(std::string name, spa::Pt at, double dw, double dh, double fx, double fy,
               std::function<void(cairo_t*)> fn) {
  const double w = dw * kSx, h = dh * kSy;
  return {std::move(name), w / fx, h / fy, w, h, [at, fn = std::move(fn)](cairo_t* cr, double pw, double ph) {
            cairo_translate(cr, pw / 2, ph / 2);
            cairo_scale(cr, kSx, -kSy);
            cairo_translate(cr, -at.x, -at.y);
            fn(cr);
          }};
}

Picture atS(std::string name, spa::Pt at, double dw, double dh, std::function<void(cairo_t*)> fn) {
  return onFace(std::move(name), at, dw, dh, kS, kS, std::move(fn));
}

void ovalPath(cairo_t* cr, const girls::Oval& o, double grow = 1) {
  ellipse(cr, o.c.x, o.c.y, o.rx * grow, o.ry * grow);
}

// Clips to the face proper: inside the head outline and the face oval, eyes and mouth left out.
void clipToFace(cairo_t* cr, double eyeGrow, bool mouth) {
  const auto& f = face();
  cairo_new_path(cr);
  cairo_move_to(cr, f.outline[0].x, f.outline[0].y);
  for (const auto& p : f.outline) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
  cairo_clip(cr);
  ovalPath(cr, f.face, 0.98);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, -2000, -2000, 6000, 6000);
  ovalPath(cr, f.eyeL, eyeGrow);
  ovalPath(cr, f.eyeR, eyeGrow);
  if (mouth) ellipse(cr, f.mouth.x, f.mouth.y, f.mouthHalfWidth * 1.35, f.mouthHalfHeight * 2.2);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// A face mask: a thick creamy layer over the face with holes for the eyes and the mouth.
void mask(cairo_t* cr, Rgb base, Rgb fleck, uint32_t seed) {
  const auto& f = face();
  cairo_save(cr);
  clipToFace(cr, 1.12, true);
  ovalPath(cr, f.face, 1.2);
  setColor(cr, base);
  cairo_fill(cr);
  Scatter sc(seed);
  for (int i = 0; i < 90; ++i) {
    const double x = sc.range(f.face.c.x - f.face.rx, f.face.c.x + f.face.rx);
    const double y = sc.range(f.face.c.y - f.face.ry, f.face.c.y + f.face.ry);
    ellipse(cr, x, y, sc.range(3, 9), sc.range(3, 9));
    setColor(cr, fleck, 0.55);
    cairo_fill(cr);
  }
  // Soft creamy highlight on the cheeks and forehead.
  for (const auto& o : {f.cheekL, f.cheekR}) glow(cr, o.c.x, o.c.y, 70, base.lighter(0.5), 0.5);
  glow(cr, f.face.c.x, f.face.c.y + f.face.ry * 0.55, 90, base.lighter(0.5), 0.45);
  cairo_restore(cr);
  // Rims around the holes.
  cairo_set_line_width(cr, 5);
  setColor(cr, base.darker(0.3));
  ovalPath(cr, f.eyeL, 1.12);
  cairo_stroke(cr);
  ovalPath(cr, f.eyeR, 1.12);
  cairo_stroke(cr);
  ellipse(cr, f.mouth.x, f.mouth.y, f.mouthHalfWidth * 1.35, f.mouthHalfHeight * 2.2);
  cairo_stroke(cr);
}

// Grime, spots and dirt: scattered marks inside the face.
void marks(cairo_t* cr, Rgb c, uint32_t seed, int count, double rMin, double rMax, double alpha) {
  const auto& f = face();
  cairo_save(cr);
  clipToFace(cr, 1.05, true);
  Scatter sc(seed);
  for (int i = 0; i < count; ++i) {
    const double a = sc.range(0, 2 * kPi), r = std::sqrt(sc.next()) * 0.95;
    const double x = f.face.c.x + std::cos(a) * f.face.rx * r, y = f.face.c.y + std::sin(a) * f.face.ry * r;
    const double rad = sc.range(rMin, rMax);
    ellipse(cr, x, y, rad * sc.range(0.8, 1.4), rad);
    setColor(cr, c, alpha * sc.range(0.6, 1));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void darkCircle(cairo_t* cr, const girls::Oval& eye) {
  cairo_save(cr);
  const double cy = eye.c.y - eye.ry * 0.95;
  cairo_pattern_t* g = cairo_pattern_create_radial(eye.c.x, cy, 4, eye.c.x, cy, eye.rx * 1.05);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.35, 0.2, 0.45, 0.75);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.35, 0.2, 0.45, 0);
  cairo_set_source(cr, g);
  cairo_translate(cr, eye.c.x, cy);
  cairo_scale(cr, 1, 0.42);
  cairo_arc(cr, 0, 0, eye.rx * 1.05, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

void roomBackground(cairo_t* cr, double w, double h) {
  // A candle-lit spa: tiled violet walls, a steaming cauldron bath, towels and candles; past the
  // design area, where drawn with bleed, more wall and a longer shelf.
  const Area area = drawnArea(cr);
  setColor(cr, pal::night);
  cairo_paint(cr);
  const double across = w / 8, down = h / 22;
  for (int row = static_cast<int>(std::floor(area.y0 / down)); row * down < area.y1; ++row) {
    for (int col = static_cast<int>(std::floor(area.x0 / across)); col * across - across < area.x1; ++col) {
      const int shade = ((row + col) % 3 + 3) % 3;
      roundRect(cr, col * across - (row % 2 ? 1 : 0) * across / 2 + 1, row * down + 1, across - 2, down - 2, 2);
      setColor(cr, shade ? pal::nightLight : pal::violet.darker(0.2), 0.5);
      cairo_fill(cr);
    }
  }
  glow(cr, w / 2, h * 0.45, w * 0.8, pal::lavender, 0.35);
  // Mirror arch behind the girl.
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.12, h * 0.78);
  cairo_line_to(cr, w * 0.12, h * 0.3);
  cairo_arc(cr, w / 2, h * 0.3, w * 0.38, kPi, 2 * kPi);
  cairo_line_to(cr, w * 0.88, h * 0.78);
  cairo_close_path(cr);
  fillOutlined(cr, pal::lavender.mix(pal::teal, 0.25), 3);
  // Hooks with towels beyond the design area's sides.
  for (int side : {-1, 1}) {
    const double x = side < 0 ? -w * 0.22 : w * 1.22;
    roundRect(cr, x - 20, h * 0.28, 40, 8, 3);
    fillOutlined(cr, pal::stone, 1.5);
    roundRect(cr, x - 16, h * 0.28 + 6, 32, 70, 8);
    fillOutlined(cr, side < 0 ? pal::pinkLight : pal::teal.lighter(0.3), 2);
  }
  // Shelf with candles and potions, on to the canvas's edges and down to its bottom.
  roundRect(cr, std::min(0.0, area.x0), h * 0.8, std::max(w, area.x1) - std::min(0.0, area.x0),
            std::max(h, area.y1) - h * 0.8, 0);
  fillOutlined(cr, pal::nightDeep.mix(pal::night, 0.4), 2, false);
  setColor(cr, pal::outline, 0.35);
  cairo_set_line_width(cr, 1.5);
  for (double y = h * 1.02; y < area.y1; y += h * 0.05) {
    cairo_move_to(cr, area.x0, y);
    cairo_line_to(cr, area.x1, y);
  }
  cairo_stroke(cr);
  for (int i = -1; i <= 4; ++i) {
    const double x = w * (0.06 + 0.29 * i), y = h * 0.8;
    roundRect(cr, x, y - 26, 12, 26, 3);
    fillOutlined(cr, pal::cream, 1.5);
    glow(cr, x + 6, y - 34, 16, pal::pumpkinLight, 0.8);
    ellipse(cr, x + 6, y - 32, 3, 6);
    fillOutlined(cr, pal::gold, 1, false);
  }
  for (int i = -1; i <= 3; ++i) {
    const double x = w * (0.2 + 0.29 * i), y = h * 0.8;
    ellipse(cr, x, y - 12, 11, 12);
    fillOutlined(cr, i == 0 ? pal::slime : i == 1 || i == -1 ? pal::pink : pal::teal, 1.5);
    roundRect(cr, x - 4, y - 32, 8, 10, 2);
    fillOutlined(cr, pal::stone, 1.2);
  }
  pumpkin(cr, w * 0.08, h * 0.95, w * 0.1, true, 2);
  pumpkin(cr, w * 0.92, h * 0.95, w * 0.09, true, 2);
  pumpkin(cr, -w * 0.3, h * 0.95, w * 0.1, false, 2);
  pumpkin(cr, w * 1.32, h * 0.95, w * 0.1, true, 2);
}

void panelStrip(cairo_t* cr, double w, double h) {
  // Its body runs on down past the design area's bottom where drawn with bleed.
  const double bottom = std::max(h, drawnArea(cr).y1);
  roundRect(cr, 2, 4, w - 4, bottom + 16, 16);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, pal::violet.r, pal::violet.g, pal::violet.b);
  cairo_pattern_add_color_stop_rgb(g, 1, pal::night.r, pal::night.g, pal::night.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  roundRect(cr, 8, 9, w - 16, 6, 3);
  setColor(cr, pal::lavender, 0.5);
  cairo_fill(cr);
  for (double y = h * 0.85; y < bottom + 20; y += h * 0.45) {
    for (int i = 0; i < 7; ++i) {
      const double x = w * (0.1 + 0.13 * i) + (y > h ? w * 0.065 * (static_cast<int>(y / h) % 2) : 0);
      starPath(cr, x, y, 3, 1.3, 4);
      setColor(cr, pal::gold, 0.6);
      cairo_fill(cr);
    }
  }
}

void towelTurban(cairo_t* cr) {
  const auto& f = face();
  const Rgb towel = pal::pinkLight.mix(pal::lavender, 0.5);
  const double cx = f.face.c.x, left = f.templeL.x - 40, right = f.templeR.x + 40;
  // The puff on top.
  cairo_new_path(cr);
  ellipse(cr, cx + 10, 800, 210, 85);
  fillOutlined(cr, towel, 7);
  ellipse(cr, cx - 70, 835, 95, 50);
  fillOutlined(cr, towel.lighter(0.1), 6);
  ellipse(cr, cx + 90, 840, 90, 45);
  fillOutlined(cr, towel.lighter(0.05), 6);
  // The band round the head: down to the temples, over the hairline.
  cairo_new_path(cr);
  cairo_move_to(cr, left, 640);
  cairo_curve_to(cr, left + 40, 700, cx - 80, 690, cx, 692);
  cairo_curve_to(cr, cx + 80, 690, right - 40, 700, right, 640);
  cairo_curve_to(cr, right + 20, 700, right - 10, 780, cx + 150, 790);
  cairo_line_to(cr, cx - 150, 790);
  cairo_curve_to(cr, left + 10, 780, left - 20, 700, left, 640);
  cairo_close_path(cr);
  fillOutlined(cr, towel, 7);
  // Folds and a stripe.
  cairo_set_line_width(cr, 4);
  setColor(cr, towel.darker(0.3));
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, left + 30 + i * 30, 690 + i * 25);
    cairo_curve_to(cr, cx - 40, 730 + i * 18, cx + 40, 730 + i * 18, right - 30 - i * 30, 690 + i * 25);
  }
  cairo_stroke(cr);
  cairo_set_line_width(cr, 10);
  setColor(cr, pal::violet, 0.6);
  cairo_move_to(cr, left + 10, 668);
  cairo_curve_to(cr, cx - 80, 712, cx + 80, 712, right - 10, 668);
  cairo_stroke(cr);
  sparkle(cr, cx + 130, 830, 14, pal::white, 0.9);
}

// Tools, drawn in a box of w x h, upright.
// A fat mask brush: a broad tuft dipped in the mask's colour on a round handle.
void brush(cairo_t* cr, double w, double h, Rgb paint) {
  roundRect(cr, w * 0.32, h * 0.42, w * 0.36, h * 0.56, w * 0.16);
  fillOutlined(cr, pal::pumpkinDark.lighter(0.2), 2);
  roundRect(cr, w * 0.22, h * 0.34, w * 0.56, h * 0.12, 2);
  fillOutlined(cr, pal::stone, 2);
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.18, h * 0.35);
  cairo_curve_to(cr, w * 0.06, h * 0.18, w * 0.3, h * 0.02, w * 0.5, h * 0.02);
  cairo_curve_to(cr, w * 0.7, h * 0.02, w * 0.94, h * 0.18, w * 0.82, h * 0.35);
  cairo_close_path(cr);
  fillOutlined(cr, paint, 2);
  ellipse(cr, w * 0.4, h * 0.14, w * 0.1, h * 0.05);
  setColor(cr, pal::white, 0.5);
  cairo_fill(cr);
}

void pot(cairo_t* cr, double w, double h, Rgb paint) {
  roundRect(cr, w * 0.1, h * 0.3, w * 0.8, h * 0.62, w * 0.18);
  fillOutlined(cr, pal::bone, 2);
  ellipse(cr, w / 2, h * 0.3, w * 0.4, h * 0.13);
  fillOutlined(cr, paint, 2);
  ellipse(cr, w * 0.38, h * 0.28, w * 0.1, h * 0.04);
  setColor(cr, pal::white, 0.6);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, w / 2, h * 0.64);
  pumpkin(cr, 0, 0, w * 0.28, true, 1.5);
  cairo_restore(cr);
}

// A towel folded in three, its folded edge rounded towards us, a striped band across and a
// fringe at the end: a towel at a glance, even dimmed while it waits for its turn.
void foldedTowel(cairo_t* cr, double w, double h) {
  const Rgb cloth = pal::pink.mix(pal::pinkLight, 0.45);
  const double x0 = w * 0.06, x1 = w * 0.94, lw = 2;
  for (int layer = 2; layer >= 0; --layer) {  // three folds, stacked
    const double top = h * (0.16 + layer * 0.2), bottom = top + h * 0.32;
    cairo_new_path(cr);
    roundRect(cr, x0 + layer * w * 0.015, top, x1 - x0 - layer * w * 0.03, bottom - top, h * 0.14);
    fillOutlined(cr, layer == 0 ? cloth : cloth.darker(0.08 * layer), lw);
  }
  // The band, across every fold.
  setColor(cr, pal::cream);
  cairo_rectangle(cr, w * 0.62, h * 0.17, w * 0.1, h * 0.72);
  cairo_fill(cr);
  setColor(cr, pal::violet);
  cairo_rectangle(cr, w * 0.655, h * 0.17, w * 0.03, h * 0.72);
  cairo_fill(cr);
  // The fringe hanging from the top fold's end.
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 1.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 5; ++i) {
    const double y = h * (0.22 + i * 0.05);
    cairo_move_to(cr, x0 + 1, y);
    cairo_line_to(cr, x0 - w * 0.05, y + h * 0.02);
  }
  cairo_stroke(cr);
}

void showerHead(cairo_t* cr, double cx, double top, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, top + r, r, kPi, 2 * kPi);
  cairo_close_path(cr);
  fillOutlined(cr, pal::stone.lighter(0.3), 2);
  for (int i = -2; i <= 2; ++i) {
    ellipse(cr, cx + i * r * 0.35, top + r * 0.8, r * 0.08, r * 0.08);
    setColor(cr, pal::teal);
    cairo_fill(cr);
  }
}

void showerIcon(cairo_t* cr, double w, double h) {
  cairo_set_line_width(cr, w * 0.12);
  setColor(cr, pal::outline);
  cairo_move_to(cr, w * 0.5, h * 0.45);
  cairo_curve_to(cr, w * 0.5, h * 0.8, w * 0.2, h * 0.7, w * 0.2, h * 0.98);
  cairo_stroke(cr);
  cairo_set_line_width(cr, w * 0.07);
  setColor(cr, pal::stone);
  cairo_move_to(cr, w * 0.5, h * 0.45);
  cairo_curve_to(cr, w * 0.5, h * 0.8, w * 0.2, h * 0.7, w * 0.2, h * 0.98);
  cairo_stroke(cr);
  showerHead(cr, w * 0.5, h * 0.05, w * 0.4);
}

// The shower as the hand holds it, drawn around the scene's numbers: the finger at the foot
// of a short upright handle, the head on top of it, its nozzle on the spray. Nothing hangs
// below the hand or off to the side (no hose), so that held beside her eyes or above them,
// head and handle stay off them.
constexpr double kShowerPictureW = 40, kShowerPictureH = 64;

void showerInHand(cairo_t* cr, double w, double h) {
  // Points of the picture, y down, from the layout's design units.
  const double fx = w / 2 - spa::kShowerFollow.x * kSx, fy = h / 2 + spa::kShowerFollow.y * kSy;
  const double nx = fx + spa::kSprayFollow.x * kSx, ny = fy - spa::kSprayFollow.y * kSy;
  const double r = w * 0.25, hx = nx, hy = ny - r * 0.8;  // the head's centre, its face down
  roundRect(cr, fx - w * 0.08, hy, w * 0.16, fy - hy, w * 0.08);
  fillOutlined(cr, pal::teal, 1.8);
  roundRect(cr, fx - w * 0.05, ny + (fy - ny) * 0.35, w * 0.1, (fy - ny) * 0.45, w * 0.05);
  fillOutlined(cr, pal::slime, 1, false);
  cairo_new_path(cr);
  cairo_arc(cr, hx, hy, r, 0, 2 * kPi);
  fillOutlined(cr, pal::teal, 1.8);
  // The face across its bottom, with the holes the water leaves by.
  ellipse(cr, hx, ny - r * 0.15, r * 0.85, r * 0.3);
  fillOutlined(cr, pal::stone.lighter(0.3), 1.2);
  setColor(cr, pal::outline);
  for (int i = -2; i <= 2; ++i) {
    ellipse(cr, hx + i * r * 0.3, ny - r * 0.15, 0.9, 0.9);
    cairo_fill(cr);
  }
  ellipse(cr, hx - r * 0.35, hy - r * 0.35, r * 0.22, r * 0.15);
  setColor(cr, pal::white, 0.6);
  cairo_fill(cr);
}

// Solid steel of a deep violet, outlined dark with a light edge, so that they stand out on
// pale, green and tan skin alike; the tips meet in one solid point where they grip.
void tweezers(cairo_t* cr, double w, double h) {
  const Rgb steel = pal::violet.darker(0.35);
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2 + side * w * 0.04, h * 0.97);
    cairo_line_to(cr, w / 2 + side * w * 0.42, h * 0.32);
    cairo_line_to(cr, w / 2 + side * w * 0.1, h * 0.04);
    cairo_line_to(cr, w / 2, h * 0.04);
    cairo_line_to(cr, w / 2, h * 0.14);
    cairo_line_to(cr, w / 2 + side * w * 0.12, h * 0.34);
    cairo_close_path(cr);
    fillOutlined(cr, steel, 2);
    cairo_move_to(cr, w / 2 + side * w * 0.3, h * 0.36);
    cairo_line_to(cr, w / 2 + side * w * 0.1, h * 0.85);
    setColor(cr, pal::white, 0.55);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  roundRect(cr, w / 2 - w * 0.14, h * 0.01, w * 0.28, h * 0.1, w * 0.06);
  fillOutlined(cr, steel, 1.5);
}

void pimpleRemover(cairo_t* cr, double w, double h) {
  roundRect(cr, w * 0.4, h * 0.2, w * 0.2, h * 0.78, w * 0.08);
  fillOutlined(cr, pal::teal, 1.5);
  ellipse(cr, w / 2, h * 0.12, w * 0.2, w * 0.2);
  fillOutlined(cr, pal::stone.lighter(0.4), 1.5);
  ellipse(cr, w / 2, h * 0.12, w * 0.08, w * 0.08);
  setColor(cr, pal::outline);
  cairo_fill(cr);
}

void roller(cairo_t* cr, double w, double h) {
  roundRect(cr, w * 0.15, h * 0.05, w * 0.7, h * 0.3, h * 0.12);
  fillOutlined(cr, pal::slime.mix(pal::teal, 0.4), 2);
  cairo_set_line_width(cr, w * 0.08);
  setColor(cr, pal::stone);
  cairo_move_to(cr, w / 2, h * 0.35);
  cairo_line_to(cr, w / 2, h * 0.6);
  cairo_stroke(cr);
  roundRect(cr, w * 0.4, h * 0.55, w * 0.2, h * 0.43, w * 0.08);
  fillOutlined(cr, pal::violet, 2);
}

void cucumberSlice(cairo_t* cr, double w, double h) {
  ellipse(cr, w / 2, h / 2, w * 0.46, h * 0.46);
  fillOutlined(cr, pal::slimeDark, 2, false);
  ellipse(cr, w / 2, h / 2, w * 0.38, h * 0.38);
  setColor(cr, pal::slime.lighter(0.4));
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3;
    ellipse(cr, w / 2 + std::cos(a) * w * 0.2, h / 2 + std::sin(a) * h * 0.2, w * 0.04, h * 0.06);
    setColor(cr, pal::cream);
    cairo_fill(cr);
  }
}

void steamer(cairo_t* cr, double w, double h) {
  roundRect(cr, w * 0.15, h * 0.45, w * 0.7, h * 0.5, w * 0.15);
  fillOutlined(cr, pal::lavender, 2);
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.35, h * 0.47);
  cairo_line_to(cr, w * 0.2, h * 0.08);
  cairo_line_to(cr, w * 0.8, h * 0.08);
  cairo_line_to(cr, w * 0.65, h * 0.47);
  cairo_close_path(cr);
  fillOutlined(cr, pal::teal, 2);
  ellipse(cr, w / 2, h * 0.7, w * 0.1, w * 0.1);
  fillOutlined(cr, pal::pumpkin, 1.5);
}

void drop(cairo_t* cr, double w, double h) {
  cairo_new_path(cr);
  cairo_move_to(cr, w / 2, h * 0.04);
  cairo_curve_to(cr, w * 0.55, h * 0.3, w * 0.92, h * 0.5, w * 0.9, h * 0.68);
  cairo_arc(cr, w / 2, h * 0.66, w * 0.4, 0, kPi);
  cairo_curve_to(cr, w * 0.08, h * 0.5, w * 0.45, h * 0.3, w / 2, h * 0.04);
  cairo_close_path(cr);
  fillOutlined(cr, pal::teal.lighter(0.45), 1.5);
  ellipse(cr, w * 0.38, h * 0.62, w * 0.08, h * 0.1);
  setColor(cr, pal::white, 0.8);
  cairo_fill(cr);
}

void softDot(cairo_t* cr, double w, double h) {
  cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

void pimple(cairo_t* cr, double w, double h) {
  glow(cr, w / 2, h / 2, w / 2, pal::red, 0.5);
  ellipse(cr, w / 2, h / 2, w * 0.26, h * 0.26);
  fillOutlined(cr, pal::red.lighter(0.2), 1.2);
  ellipse(cr, w * 0.45, h * 0.42, w * 0.1, h * 0.1);
  setColor(cr, pal::cream);
  cairo_fill(cr);
}

void indication(cairo_t* cr, double w, double h) {
  for (int i = 0; i < 2; ++i) {
    ellipse(cr, w / 2, h / 2, w * (0.44 - i * 0.14), h * (0.44 - i * 0.14));
    cairo_set_line_width(cr, w * 0.07);
    setColor(cr, pal::outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, w * 0.04);
    setColor(cr, i ? pal::pumpkinLight : pal::gold);
    cairo_stroke(cr);
  }
}

void plainEllipse(cairo_t* cr, double w, double h, Rgb c, double alpha) {
  ellipse(cr, w / 2, h / 2, w * 0.48, h * 0.48);
  setColor(cr, c, alpha);
  cairo_fill(cr);
}

}  // namespace

void addSpaPictures(Pictures& out) {
  out.push_back(withBleed(plain("halloween_spa_i-phone.png", 320, 568, roomBackground)));
  out.push_back(withBleed(plain("halloween_panel-i-phone.png", 320, 90, panelStrip), screen_bleed::kBelow));
  out.push_back(atS("halloween_blue_face_mask.png", {390, 522}, 440, 460,
                    [](cairo_t* cr) { mask(cr, pal::teal.mix(pal::night, 0.15), pal::slime.lighter(0.3), 11); }));
  out.push_back(atS("halloween_pink_face_mask.png", {390, 528}, 440, 470,
                    [](cairo_t* cr) { mask(cr, pal::pinkLight, pal::pink, 12); }));
  out.push_back(atS("halloween_orange_face_mask.png", {390, 528}, 440, 470,
                    [](cairo_t* cr) { mask(cr, pal::pumpkinLight, pal::pumpkinDark, 13); }));
  out.push_back(atS("halloween_dirty-mask.png", {379, 499}, 440, 440,
                    [](cairo_t* cr) { marks(cr, hex(0x7a6a58), 21, 22, 8, 20, 0.3); }));
  out.push_back(atS("halloween_dot_mask.png", {370, 510}, 460, 440,
                    [](cairo_t* cr) { marks(cr, pal::red.mix(pal::pink, 0.3), 22, 45, 3, 6, 0.8); }));
  out.push_back(atS("halloween_face_durt.png", {387, 490}, 440, 440,
                    [](cairo_t* cr) { marks(cr, hex(0x5a4a32), 23, 14, 5, 12, 0.45); }));
  const double ex = 320.0 / 768;  // x sx, y 0.85 sy
  out.push_back(onFace("halloween_eye_dirt_left.png", {270, 483}, 130, 70, ex, 0.85 * kSy,
                       [](cairo_t* cr) { darkCircle(cr, face().eyeL); }));
  out.push_back(onFace("halloween_eye_dirt_right.png", {524, 491}, 130, 70, ex, 0.85 * kSy,
                       [](cairo_t* cr) { darkCircle(cr, face().eyeR); }));
  out.push_back(stretched("durt right.png", 40, 26,
                          [](cairo_t* cr, double w, double h) { plainEllipse(cr, w, h, pal::violet, 0.4); }));
  out.push_back(atS("Spa_towel.png", {392, 739}, 520, 320, towelTurban));
  out.push_back(uniform("face_hidden.png", 165, 185,
                        [](cairo_t* cr, double w, double h) { plainEllipse(cr, w, h, pal::white, 1); }));
  // Sized so that a stroke along the face touches most of the path's markers (probe at 1.2 S,
  // markers at 1.5 S) and the eraser (3 S) leaves a broad, soft-edged trail.
  out.push_back(plain("Brush.png", 25, 25, softDot));
  out.push_back(plain("halloween__pimple.png", 24, 24, pimple));
  out.push_back(plain("Indication.png", 100, 100, indication));
  out.push_back(plain("Phase1_water-drop.png", 26, 36, drop));
  for (const char* name : {"prev_dummy.png", "next_dummy.png"}) {
    const bool next = name[0] == 'n';
    // Flat arrows on the panel: they turn its pages (the make-up table's too), and look nothing
    // like the door that leaves the activity.
    out.push_back(
        uniform(name, 34, 40, [next](cairo_t* cr, double w, double h) { pageArrow(cr, w, h, next ? 1 : -1); }));
  }
  struct Paint {
    const char* colour;
    Rgb rgb;
  };
  for (const Paint& p : {Paint{"blue", pal::teal}, Paint{"pink", pal::pink}, Paint{"orange", pal::pumpkin}}) {
    const Rgb c = p.rgb;
    out.push_back(uniform(std::string("halloween_pannel_") + p.colour + "_mask.png", 40, 36,
                          [c](cairo_t* cr, double w, double h) { pot(cr, w, h, c); }));
    out.push_back(uniform(std::string("halloween_pannel_") + p.colour + "_brush.png", 26, 50,
                          [c](cairo_t* cr, double w, double h) { brush(cr, w, h, c); }));
    out.push_back(stretched(std::string("halloween_use_") + p.colour + "_brush.png", 22, 90,
                            [c](cairo_t* cr, double w, double h) { brush(cr, w, h, c); }));
  }
  out.push_back(uniform("halloween_pannel_towel.png", 46, 34, foldedTowel));
  out.push_back(stretched("halloween_use_towel.png", 60, 44, foldedTowel));
  out.push_back(uniform("halloween_pannel_shower.png", 34, 44, showerIcon));
  out.push_back(stretched("halloween_use_shower.png", kShowerPictureW, kShowerPictureH, showerInHand));
  out.push_back(uniform("halloween_pannel_plucker.png", 30, 50, tweezers));
  out.push_back(stretched("halloween_use_twizzer_1.png", 26, 64, tweezers));
  out.push_back(stretched("halloween_use_twizzer_2.png", 18, 64, tweezers));
  out.push_back(uniform("halloween_pannel_pimple-remover.png", 30, 50, pimpleRemover));
  out.push_back(stretched("halloween_use_pimple-remover.png", 20, 64, pimpleRemover));
  out.push_back(uniform("halloween_pannel_roller.png", 34, 44, roller));
  out.push_back(stretched("halloween_use_roller.png", 40, 56, roller));
  out.push_back(uniform("halloween_cucumber_plate.png", 60, 26, [](cairo_t* cr, double w, double h) {
    ellipse(cr, w / 2, h * 0.6, w * 0.47, h * 0.36);
    fillOutlined(cr, pal::bone, 2);
  }));
  out.push_back(stretched("halloween_pannel_cucumber.png", 32, 32, cucumberSlice));
  // The pads on the face: each covers its eye, lid and lashes; the eyes lie a little below and
  // outside the pads' sprites (design units from the sprite to the eye's centre).
  const struct {
    const char* name;
    double dx, dy;
  } pads[] = {{"halloween_use_cucumber_left.png", -20, -14}, {"halloween_use_cucumber_right.png", 15, -14}};
  for (const auto& pad : pads) {
    // On-screen points, y down: the slice is centred on the eye, the picture on the sprite.
    const double dx = pad.dx * kSx, dy = -pad.dy * kSy, d = 58;
    out.push_back(
        uniform(pad.name, d + 2 * std::abs(dx), d + 2 * std::abs(dy), [dx, dy, d](cairo_t* cr, double w, double h) {
          cairo_save(cr);
          cairo_translate(cr, w / 2 + dx - d / 2, h / 2 + dy - d / 2);
          cucumberSlice(cr, d, d);
          cairo_restore(cr);
        }));
  }
  out.push_back(uniform("halloween_pannel_steamer.png", 40, 54, steamer));
  out.push_back(stretched("halloween_use_steamer.png", 50, 66, steamer));
}

}  // namespace art
