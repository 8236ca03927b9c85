// The twelve tools of the salon's panel and the colour bottle.

#include <cmath>

#include "SalonArt.h"

namespace art::salonart {

using namespace draw;

namespace {

// Declared ahead of its body because bottleSpraying draws a whole bottle inside its own picture.
void bottle(cairo_t* cr, double w, double h);

// Sizes are fractions of w and h with y running down, so h * 0.02 is near the top. Corner radii of
// 3 to 5, line widths and bubble radii are plain units, so they do not grow with the picture.
void shampoo(cairo_t* cr, double w, double h) {
  roundRect(cr, w * 0.2, h * 0.25, w * 0.6, h * 0.72, w * 0.2);
  fillOutlined(cr, pal::pink, kLine);
  roundRect(cr, w * 0.28, h * 0.45, w * 0.44, h * 0.3, 5);
  fillOutlined(cr, pal::cream, 1.2, false);
  bat(cr, w * 0.5, h * 0.6, w * 0.3, 0.4, 1);
  roundRect(cr, w * 0.36, h * 0.12, w * 0.28, h * 0.15, 4);
  fillOutlined(cr, pal::slime, kLine);
  roundRect(cr, w * 0.44, h * 0.02, w * 0.3, h * 0.1, 3);
  fillOutlined(cr, pal::slime, kLine);
  // The bubbles shrink as they near the nozzle: radii 4, 3 and 2 at 0.2, 0.3 and 0.4 of the width.
  for (int i = 0; i < 3; ++i) {
    ellipse(cr, w * (0.2 + i * 0.1), h * (0.1 - i * 0.02), 4 - i, 4 - i);
    fillOutlined(cr, pal::white, 0.8, false);
  }
}

void towel(cairo_t* cr, double w, double h) {
  // Stacked from the bottom up. At h = 110 the tops lie at 60.5, 38.5 and 16.5 and each fold is
  // 30.8 high, so a fold covers the upper 8.8 of the one below. Shifting by 3 and narrowing by 6
  // per fold leaves the pile centred.
  for (int i = 0; i < 3; ++i) {
    roundRect(cr, w * 0.08 + i * 3, h * (0.55 - i * 0.2), w * 0.84 - i * 6, h * 0.28, 8);
    fillOutlined(cr, i == 1 ? pal::slime : pal::lavender, kLine);
    setColor(cr, pal::white, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, w * 0.15 + i * 3, h * (0.62 - i * 0.2));
    cairo_line_to(cr, w * 0.85 - i * 3, h * (0.62 - i * 0.2));
    cairo_stroke(cr);
  }
}

void shower(cairo_t* cr, double w, double h) {
  // handle and hose
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 5);
  cairo_move_to(cr, w * 0.55, h * 0.55);
  cairo_curve_to(cr, w * 0.7, h * 0.95, w * 0.95, h * 0.8, w * 0.92, h * 0.98);
  cairo_stroke(cr);
  // The same curve again, narrower: 3 over 5 leaves a dark edge of 1 on either side. cairo_stroke
  // clears the path, so it has to be built twice, and the two copies must stay equal.
  setColor(cr, pal::stone);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, w * 0.55, h * 0.55);
  cairo_curve_to(cr, w * 0.7, h * 0.95, w * 0.95, h * 0.8, w * 0.92, h * 0.98);
  cairo_stroke(cr);
  cairo_save(cr);
  // The origin becomes the middle of the shower head. The turn of -0.6 swings the handle down to
  // the right, over the start of the hose, and points the face with its holes up to the left.
  cairo_translate(cr, w * 0.45, h * 0.4);
  cairo_rotate(cr, -0.6);
  roundRect(cr, -w * 0.08, 0, w * 0.16, h * 0.4, 5);
  fillOutlined(cr, pal::teal, kLine);
  ellipse(cr, 0, 0, w * 0.26, h * 0.14);
  fillOutlined(cr, pal::teal, kLine);
  ellipse(cr, 0, -h * 0.02, w * 0.2, h * 0.09);
  fillOutlined(cr, pal::stone, 1);
  for (int i = -2; i <= 2; ++i) {
    ellipse(cr, i * w * 0.06, -h * 0.02, 1.3, 1.3);
    setColor(cr, pal::outline);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Drawn after the restore, so the drops are placed in upright picture coordinates, on the side
  // the head faces.
  for (int i = 0; i < 3; ++i) {
    ellipse(cr, w * (0.12 + i * 0.08), h * (0.18 + i * 0.03), 2.5, 3.5);
    fillOutlined(cr, hex(0x9fe3ff), 0.8, false);
  }
}

void hairOil(cairo_t* cr, double w, double h) {
  cairo_move_to(cr, w * 0.35, h * 0.35);
  cairo_curve_to(cr, w * 0.1, h * 0.45, w * 0.12, h * 0.97, w * 0.5, h * 0.97);
  cairo_curve_to(cr, w * 0.88, h * 0.97, w * 0.9, h * 0.45, w * 0.65, h * 0.35);
  cairo_close_path(cr);
  fillOutlined(cr, pal::gold, kLine);
  // The neck goes on after the body and hides its straight closing edge at 0.35 h; the cap in turn
  // overlaps the top of the neck.
  roundRect(cr, w * 0.36, h * 0.18, w * 0.28, h * 0.18, 3);
  fillOutlined(cr, pal::pumpkinDark, kLine);
  ellipse(cr, w * 0.5, h * 0.12, w * 0.16, h * 0.08);
  fillOutlined(cr, pal::slime, kLine);
  sparkle(cr, w * 0.4, h * 0.62, 6, pal::white);
  sparkle(cr, w * 0.62, h * 0.78, 4, pal::white);
}

void comb(cairo_t* cr, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_rotate(cr, -0.25);
  roundRect(cr, -w * 0.45, -h * 0.35, w * 0.9, h * 0.3, 6);
  fillOutlined(cr, pal::pumpkin, kLine);
  // At w = 170 the teeth are 5.95 wide and start every 10.2, leaving gaps of 4.25; the last ends
  // at 0.395 w, short of the back's end at 0.45 w. They begin 0.03 h inside the back so that no
  // gap shows at the joint.
  for (int i = 0; i < 14; ++i) {
    roundRect(cr, -w * 0.42 + i * w * 0.06, -h * 0.08, w * 0.035, h * 0.42, 1.5);
    fillOutlined(cr, pal::pumpkin, 1, false);
  }
  cairo_restore(cr);
}

void dryer(cairo_t* cr, double w, double h) {
  roundRect(cr, w * 0.4, h * 0.45, w * 0.2, h * 0.5, 6);
  fillOutlined(cr, pal::violet, kLine);
  // The corner radius is half the barrel's height, which makes both ends fully round. Handle
  // first, nozzle last: the barrel covers the handle's top and the nozzle covers the barrel's end.
  roundRect(cr, w * 0.08, h * 0.12, w * 0.7, h * 0.38, h * 0.19);
  fillOutlined(cr, pal::violet, kLine);
  roundRect(cr, w * 0.72, h * 0.15, w * 0.2, h * 0.32, 5);
  fillOutlined(cr, pal::stoneDark, kLine);
  ellipse(cr, w * 0.3, h * 0.31, w * 0.1, h * 0.1);
  fillOutlined(cr, pal::pumpkin, 1);
  roundRect(cr, w * 0.44, h * 0.6, w * 0.12, h * 0.08, 2);
  fillOutlined(cr, pal::slime, 1, false);
}

// Blades up from the pivot at the centre, opened by `open` radians each side.
void scissorsOpenBy(cairo_t* cr, double w, double h, double open) {
  // Each pass draws one blade with its finger ring on the opposite side of the pivot, so one
  // rotation sends tip and ring to opposite sides and the halves cross. At h = 140 and open = 0.5
  // a tip lies about 30 from the middle and its ring about 19 the other way.
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.5);
    cairo_rotate(cr, side * open);
    cairo_move_to(cr, -3, 0);
    cairo_line_to(cr, 0, -h * 0.45);
    cairo_line_to(cr, 4, 0);
    cairo_close_path(cr);
    fillOutlined(cr, pal::stone.lighter(0.4), kLine);
    ellipse(cr, 0, h * 0.28, w * 0.14, h * 0.16);
    // Both ellipses belong to one path, and the even-odd rule turns the inner one into a hole.
    // Under the winding rule two ellipses running the same way round would fill solid. The rule is
    // read at fill time, so it must be set before fillOutlined.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ellipse(cr, 0, h * 0.28, w * 0.07, h * 0.08);
    fillOutlined(cr, pal::pink, kLine);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_restore(cr);
  }
  // The pin comes last, outside the rotated frames, so that it covers the crossing of both halves.
  ellipse(cr, w / 2, h * 0.5, 3, 3);
  fillOutlined(cr, pal::gold, 1);
}

// The three openings share one pivot, so changing from one to another moves the blades but not the
// pin. At h = 140 the tips stand about 43, 60 and 13 apart.
void scissors(cairo_t* cr, double w, double h) { scissorsOpenBy(cr, w, h, 0.35); }
void scissorsWide(cairo_t* cr, double w, double h) { scissorsOpenBy(cr, w, h, 0.5); }
void scissorsShut(cairo_t* cr, double w, double h) { scissorsOpenBy(cr, w, h, 0.1); }

// The dryer in the hand, its nozzle up at the working point (the scene turns it along its air).
void dryerInHand(cairo_t* cr, double w, double h) {
  // The anchor counts y from the bottom while cairo counts from the top, hence 1 - y: an anchor at
  // 0.9 would land at 0.1 h. The parts below hang off nx and ny and follow the anchor, but the
  // handle reaches nx + 0.42 w, so an anchor beyond 0.58 w would push it out of the picture.
  const double nx = salon::kDryerNozzle.x * w, ny = (1 - salon::kDryerNozzle.y) * h;
  roundRect(cr, nx - w * 0.17, ny + h * 0.08, w * 0.34, h * 0.52, w * 0.17);  // the barrel
  fillOutlined(cr, pal::violet, kLine);
  // Starts one unit above the working point and overlaps the barrel's top, so it has to be drawn
  // after the barrel.
  roundRect(cr, nx - w * 0.13, ny - 1, w * 0.26, h * 0.12, 3);  // the nozzle
  fillOutlined(cr, pal::stoneDark, kLine);
  roundRect(cr, nx + w * 0.1, ny + h * 0.5, w * 0.32, h * 0.14, 5);  // the handle, out to the side
  fillOutlined(cr, pal::violet, kLine);
  ellipse(cr, nx, ny + h * 0.62, w * 0.12, w * 0.12);  // the fan at the back
  fillOutlined(cr, pal::pumpkin, 1);
  for (int i = -1; i <= 1; ++i) {
    // Subtracting 1.5, half the slot's width, centres each slot on its position.
    roundRect(cr, nx + i * w * 0.08 - 1.5, ny + h * 0.18, 3, h * 0.22, 1.5);
    setColor(cr, pal::lavender, 0.8);
    cairo_fill(cr);
  }
}

// The colour bottle tilted down to the left, its mist reaching the working point; pale, so the
// scene's tint colours bottle and mist alike. `puff` varies the mist between the two frames.
void bottleSpraying(cairo_t* cr, double w, double h, int puff) {
  const double mx = salon::kBottleMistEnd.x * w, my = (1 - salon::kBottleMistEnd.y) * h;
  const double bx = w * 0.66, by = h * 0.4;  // the bottle's middle
  const double nozzleX = w * 0.42, nozzleY = h * 0.52;
  // the mist: a cone of puffs from the nozzle to the working point
  for (int i = 0; i < 7; ++i) {
    // The second frame sits half a step further along: t runs from 0 to 0.92 with puff 0 and from
    // 0.08 to 1 with puff 1. Dividing by 6.5 holds the last puff at the working point instead of
    // past it.
    const double t = (i + 0.5 * puff) / 6.5;
    const double x = nozzleX + (mx - nozzleX) * t, y = nozzleY + (my - nozzleY) * t;
    const double r = w * (0.03 + 0.06 * t);
    // Zero in the first frame, whose puffs stay on the line. In the second they step off it by
    // half a radius in x and y, to alternate sides.
    const double side = (i % 2 ? 1 : -1) * r * 0.5 * puff;
    ellipse(cr, x + side, y - side, r, r);
    setColor(cr, {0.97, 0.97, 1}, 0.75);
    cairo_fill(cr);
  }
  // Drawn the same in both frames, so the mist's end stays put while the puffs behind it move.
  ellipse(cr, mx, my, w * 0.08, w * 0.08);
  setColor(cr, {0.97, 0.97, 1}, 0.85);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, bx, by);
  cairo_rotate(cr, -0.9);  // tilted, its top towards the hair
  const double bw = w * 0.42, bh = h * 0.56;
  // Points pass through the latest transform first: the bottle is shifted to centre on the origin,
  // then turned, then moved to (bx, by). Without this shift it would swing about its top left
  // corner.
  cairo_translate(cr, -bw / 2, -bh / 2);
  bottle(cr, bw, bh);
  cairo_restore(cr);
}
void bottleSpraying1(cairo_t* cr, double w, double h) { bottleSpraying(cr, w, h, 0); }
void bottleSpraying2(cairo_t* cr, double w, double h) { bottleSpraying(cr, w, h, 1); }

void trimmer(cairo_t* cr, double w, double h) {
  roundRect(cr, w * 0.28, h * 0.16, w * 0.44, h * 0.8, w * 0.18);
  fillOutlined(cr, pal::slime, kLine);
  roundRect(cr, w * 0.24, h * 0.04, w * 0.52, h * 0.14, 3);
  fillOutlined(cr, pal::stone.lighter(0.3), kLine);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 1);
  // The eight teeth gather in one path, from 0.28 w to 0.7 w inside the head, and a single stroke
  // after the loop draws them.
  for (int i = 0; i < 8; ++i) {
    cairo_move_to(cr, w * (0.28 + i * 0.06), h * 0.04);
    cairo_line_to(cr, w * (0.28 + i * 0.06), h * 0.1);
  }
  cairo_stroke(cr);
  ellipse(cr, w * 0.5, h * 0.5, w * 0.08, w * 0.08);
  fillOutlined(cr, pal::pumpkin, 1);
}

void straightener(cairo_t* cr, double w, double h) {
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, w * 0.85, h * 0.6);
    // The half turn makes arms drawn along positive x point left from the hinge. The 0.12 either
    // way parts them: at w = 170 the ends are about 32 apart, the pink arm below and the red one
    // above, drawn over it at the hinge.
    cairo_rotate(cr, side * 0.12 + kPi);
    roundRect(cr, 0, -h * 0.09, w * 0.78, h * 0.18, 5);
    fillOutlined(cr, side < 0 ? pal::pink : pal::red, kLine);
    roundRect(cr, w * 0.42, -h * 0.06, w * 0.34, h * 0.12, 3);
    fillOutlined(cr, pal::stone.lighter(0.3), 1);
    cairo_restore(cr);
  }
}

void curlingIron(cairo_t* cr, double w, double h) {
  roundRect(cr, w * 0.55, h * 0.42, w * 0.4, h * 0.2, 6);
  fillOutlined(cr, pal::violet, kLine);
  roundRect(cr, w * 0.06, h * 0.44, w * 0.52, h * 0.16, h * 0.08);
  fillOutlined(cr, pal::stone.lighter(0.3), kLine);
  roundRect(cr, w * 0.12, h * 0.34, w * 0.4, h * 0.1, 3);
  fillOutlined(cr, pal::violet, kLine);
  setColor(cr, pal::pink);
  cairo_set_line_width(cr, 2);
  // Four open wisps starting on the barrel's lower edge (0.44 h + 0.16 h = 0.6 h). They are only
  // stroked, so the open curves need no closing.
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, w * (0.14 + i * 0.1), h * 0.6);
    cairo_curve_to(cr, w * (0.1 + i * 0.1), h * 0.75, w * (0.22 + i * 0.1), h * 0.75, w * (0.18 + i * 0.1), h * 0.85);
  }
  cairo_stroke(cr);
}

void curlers(cairo_t* cr, double w, double h) {
  const Rgb colours[] = {pal::pink, pal::slime, pal::pumpkin};
  for (int i = 0; i < 3; ++i) {
    // The middle curler is raised by 0.2 h. Centres are 0.28 w apart and bodies 0.24 w wide, so at
    // w = 150 neighbours are 6 apart.
    const double x = w * (0.22 + i * 0.28), y = h * (0.6 - (i % 2) * 0.2);
    roundRect(cr, x - w * 0.12, y - h * 0.25, w * 0.24, h * 0.5, w * 0.1);
    fillOutlined(cr, colours[i], kLine);
    setColor(cr, pal::outline, 0.6);
    cairo_set_line_width(cr, 1);
    // The ridges split the height of 0.5 h into five equal bands; j = 0 and j = 5 would fall on
    // the curler's own ends and are left out.
    for (int j = 1; j < 5; ++j) {
      cairo_move_to(cr, x - w * 0.1, y - h * 0.25 + j * h * 0.1);
      cairo_line_to(cr, x + w * 0.1, y - h * 0.25 + j * h * 0.1);
    }
    cairo_stroke(cr);
  }
}

void razor(cairo_t* cr, double w, double h) {
  roundRect(cr, w * 0.42, h * 0.35, w * 0.16, h * 0.62, 5);
  fillOutlined(cr, pal::pumpkin, kLine);
  roundRect(cr, w * 0.12, h * 0.08, w * 0.76, h * 0.26, 6);
  fillOutlined(cr, pal::teal, kLine);
  // Laid over the head's top edge, so that half of the blade, 0.04 h, sticks out above it.
  roundRect(cr, w * 0.16, h * 0.04, w * 0.68, h * 0.08, 2);
  fillOutlined(cr, pal::stone.lighter(0.4), 1.2);
}

// Pale all over: the scene tints each bottle with its colour.
void bottle(cairo_t* cr, double w, double h) {
  cairo_move_to(cr, w * 0.36, h * 0.3);
  cairo_curve_to(cr, w * 0.05, h * 0.4, w * 0.05, h * 0.97, w * 0.5, h * 0.97);
  cairo_curve_to(cr, w * 0.95, h * 0.97, w * 0.95, h * 0.4, w * 0.64, h * 0.3);
  cairo_close_path(cr);
  fillOutlined(cr, {0.95, 0.95, 0.95}, kLine);
  // Neck and cap are slightly darker greys, so the parts still differ once one tint covers them.
  // The neck also hides the body's closing edge at 0.3 h.
  roundRect(cr, w * 0.36, h * 0.14, w * 0.28, h * 0.18, 3);
  fillOutlined(cr, {0.8, 0.8, 0.82}, kLine);
  roundRect(cr, w * 0.3, h * 0.04, w * 0.4, h * 0.12, 4);
  fillOutlined(cr, {0.7, 0.7, 0.72}, kLine);
  setColor(cr, pal::white, 0.9);
  ellipse(cr, w * 0.35, h * 0.6, w * 0.07, h * 0.12);
  cairo_fill(cr);
  drawSkull(cr, w * 0.55, h * 0.72, w * 0.14);
}

}  // namespace

// Stands outside the unnamed namespace, so other source files can call it too. Everything scales
// with r except the outline: at r = 10 the face is 10 by 9 in radii and the eyes sit 3.8 either
// side of the middle.
void drawSkull(cairo_t* cr, double cx, double cy, double r) {
  ellipse(cr, cx, cy, r, r * 0.9);
  fillOutlined(cr, {1, 1, 1}, 1, false);
  setColor(cr, pal::outline);
  ellipse(cr, cx - r * 0.38, cy, r * 0.22, r * 0.26);
  ellipse(cr, cx + r * 0.38, cy, r * 0.22, r * 0.26);
  cairo_fill(cr);
}

void addToolPictures(Pictures& out) {
  struct Entry {
    const char* name;
    double w, h;
    // A plain function pointer, so a drawing that needs one more argument gets a small wrapper, as
    // scissorsWide and bottleSpraying1 do.
    void (*draw)(cairo_t*, double, double);
  };
  const Entry tools[] = {
      {"Panel_ShampooBottle.png", 100, 170, shampoo},
      {"Panel_Towel.png", 160, 110, towel},
      {"Panel_Shower.png", 140, 160, shower},
      {"Panel_Hairoil.png", 100, 140, hairOil},
      {"Panel_Comb.png", 170, 90, comb},
      {"Panel_Dryer.png", 160, 140, dryer},
      {"Panel_Scissor.png", 110, 140, scissors},
      {"Panel_Trimmer.png", 90, 150, trimmer},
      {"Panel_Straightner.png", 170, 110, straightener},
      {"Panel_Curlytool.png", 170, 110, curlingIron},
      {"Panel_SoftCurly.png", 150, 120, curlers},
      {"ToolRazor.png", 110, 140, razor},
  };
  for (const Entry& t : tools) out.push_back(onSalon(t.name, t.w, t.h, t.draw));
  // Added apart from the table because it passes a scale, for which Entry has no field.
  out.push_back(onSalon(salon::kBottleImage, 90, 140, bottle, salon::kBottleScale));
  // Pictures that alternate must agree in size and fixed point: the two scissors share size and
  // pivot, the two bottles size, bottle position and mist end. Changing one of a pair alone would
  // make it jump.
  const Entry inHand[] = {
      {"Hand_Scissor_Open.png", 110, 140, scissorsWide}, {"Hand_Scissor_Closed.png", 110, 140, scissorsShut},
      {"Hand_Dryer.png", 120, 170, dryerInHand},         {"Hand_Bottle_1.png", 170, 170, bottleSpraying1},
      {"Hand_Bottle_2.png", 170, 170, bottleSpraying2},
  };
  for (const Entry& t : inHand) out.push_back(onSalon(t.name, t.w, t.h, t.draw));
}

}  // namespace art::salonart
