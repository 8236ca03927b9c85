// The pictures of the make-up table: its room, the side panel, the category buttons, and
// (in the files beside this one) the hairdos, the face make-up and their thumbnails.

#include <cmath>

#include "Draw.h"
#include "MakeUpArt.h"
#include "Pictures.h"

namespace art {
namespace {

// Paints the make-up screen's surroundings with cairo and appends each picture to a list the
// caller owns. addMakeUpPictures is the way in: it pairs a file name and a size with a drawing
// function, then passes the same list on for the hair and face make-up pictures. The drawing
// functions get the size as w and h and place things from it or in fixed points. They hold no data
// between calls; what they share is the cairo context, where later shapes cover earlier ones, so
// the order of statements is the order of layers.
constexpr double kPi = 3.14159265358979323846;

// A dressing room at night: a window with the moon, a big mirror behind the girl, candles.
void room(cairo_t* cr, double w, double h) {
  // Past the design area where drawn with bleed: more wall, another window, more table.
  const draw::Area area = draw::drawnArea(cr);
  draw::verticalGradient(cr, area, {{0, pal::night}, {h, pal::nightDeep}}, -0.3, -0.2);
  // Wallpaper stripes and little bats.
  for (int i = static_cast<int>(std::floor(area.x0 / (w / 9))); i * w / 9 < area.x1; ++i) {
    // Stripe i starts at i * w / 9 + 8 whatever the drawn area, so stripes in the bleed continue
    // the same spacing. With w = 320 and area.x0 = -100 the loop begins at i = -3, whose stripe
    // starts near x = -98.7.
    cairo_rectangle(cr, i * w / 9 + 8, area.y0, 6, area.height());
    draw::setColor(cr, pal::nightLight, 0.18);
    cairo_fill(cr);
  }
  draw::Scatter sc(5);
  for (int i = 0; i < 8; ++i) draw::bat(cr, sc.range(10, w - 10), sc.range(20, 200), 12, sc.next(), 0.8);
  // The bleed's bats draw from a second Scatter, so adding or removing them leaves the design
  // area's eight where they are.
  draw::Scatter more(6);
  for (int i = 0; i < 24; ++i) {
    const double x = more.range(area.x0, area.x1), y = more.range(area.y0, h - 200);
    if (area.beyond(x, y, w, h)) draw::bat(cr, x, y, 12, more.next(), 0.8);
  }
  // The mirror: a gold oval frame round where the face is.
  const double cx = 140, cy = 250;
  // The glass is 12 points smaller than the gold oval in both half sizes, and that difference is
  // the visible frame.
  draw::ellipse(cr, cx, cy, 126, 176);
  draw::fillOutlined(cr, pal::gold, 3);
  draw::ellipse(cr, cx, cy, 114, 164);
  cairo_pattern_t* glass = cairo_pattern_create_radial(cx - 30, cy - 60, 10, cx, cy, 170);
  cairo_pattern_add_color_stop_rgb(glass, 0, pal::lavender.r, pal::lavender.g, pal::lavender.b);
  cairo_pattern_add_color_stop_rgb(glass, 1, pal::violet.r, pal::violet.g, pal::violet.b);
  cairo_set_source(cr, glass);
  // The path is kept so that the outline below can stroke the same oval; the source holds its own
  // reference to the pattern, which may therefore be destroyed before the stroke.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(glass);
  draw::setColor(cr, pal::outline);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (int i = 0; i < 12; ++i) {
    // Bulbs stand 30 degrees apart on half sizes 120 and 170, midway across the frame. As y runs
    // down, i = 3 is the lowest one, at (140, 420).
    const double a = 2 * kPi * i / 12;
    draw::ellipse(cr, cx + std::cos(a) * 120, cy + std::sin(a) * 170, 5, 5);
    draw::fillOutlined(cr, pal::pumpkinLight, 1.5);
  }
  draw::starPath(cr, cx, cy - 178, 13, 6, 5);
  draw::fillOutlined(cr, pal::pumpkin, 2);
  // A window with the moon over the side panel's corner, and a dark one on the far left.
  draw::roundRect(cr, 248, 26, 62, 80, 30);
  draw::fillOutlined(cr, pal::nightDeep, 3, false);
  draw::moon(cr, 284, 56, 14);
  // This window spans x from -120 to -58, so it shows only when the drawn area reaches left of the
  // design area.
  draw::roundRect(cr, -120, 60, 62, 80, 30);
  draw::fillOutlined(cr, pal::nightDeep, 3, false);
  draw::sparkle(cr, -95, 90, 6, pal::moon, 0.8);
  // The table top and candles, on to the canvas's edges and down to its bottom.
  const double left = std::min(0.0, area.x0), right = std::max(w, area.x1);
  cairo_rectangle(cr, left, h - 120, right - left, std::max(h, area.y1) - (h - 120));
  draw::fillOutlined(cr, hex(0x5a2f6e), 0, true);
  draw::setColor(cr, pal::outline, 0.3);
  cairo_set_line_width(cr, 1.5);
  // Starts below h, so nothing is added without bleed; with area.y1 = 620 and h = 568 the lines
  // fall at 582 and 604.
  for (double y = h + 14; y < area.y1; y += 22) {
    cairo_move_to(cr, left, y);
    cairo_line_to(cr, right, y);
  }
  cairo_stroke(cr);
  for (double x : {24.0, 262.0, -60.0, -140.0, 350.0, 430.0}) {
    if (x < area.x0 - 20 || x > area.x1) continue;
    // The candle's foot is at h - 120, exactly the table's top edge. The glow goes on before the
    // flame so that the flame stays crisp.
    draw::roundRect(cr, x, h - 170, 16, 50, 4);
    draw::fillOutlined(cr, pal::cream, 2);
    draw::glow(cr, x + 8, h - 180, 22, pal::pumpkinLight, 0.5);
    draw::ellipse(cr, x + 8, h - 180, 4, 8);
    draw::fillOutlined(cr, pal::gold, 1.2, false);
  }
}

void sidePanel(cairo_t* cr, double w, double h) {
  // The inset of 3 leaves room for the outline, half of whose width of 3 falls outside the path.
  draw::roundRect(cr, 3, 3, w - 6, h - 6, 18);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, pal::nightLight.r, pal::nightLight.g, pal::nightLight.b, 0.92);
  cairo_pattern_add_color_stop_rgba(g, 1, pal::night.r, pal::night.g, pal::night.b, 0.92);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  draw::setColor(cr, pal::outline);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  draw::roundRect(cr, 8, 8, w - 16, h - 16, 14);
  draw::setColor(cr, pal::pumpkinLight, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (double y : {8.0, h - 8.0}) draw::sparkle(cr, w / 2, y, 7, pal::gold);
}

// The category icons, centred on (cx, cy) about `s` across.
void comb(cairo_t* cr, double cx, double cy, double s) {
  draw::roundRect(cr, cx - s * 0.45, cy - s * 0.22, s * 0.9, s * 0.18, s * 0.08);
  draw::fillOutlined(cr, pal::pink, 2);
  for (int i = 0; i < 9; ++i) {
    // All nine teeth go into one path and are painted together below. They start 0.01 s above the
    // spine's lower edge, so no gap shows.
    cairo_rectangle(cr, cx - s * 0.4 + i * s * 0.1, cy - s * 0.05, s * 0.05, s * 0.32);
  }
  draw::fillOutlined(cr, pal::pink, 1.5);
}

void eye(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx - s * 0.45, cy);
  // A curve reaches only three quarters of its control points' height: 0.225 s here, which leaves
  // white above and below the iris of radius 0.16 s.
  cairo_curve_to(cr, cx - s * 0.2, cy - s * 0.3, cx + s * 0.2, cy - s * 0.3, cx + s * 0.45, cy);
  cairo_curve_to(cr, cx + s * 0.2, cy + s * 0.3, cx - s * 0.2, cy + s * 0.3, cx - s * 0.45, cy);
  draw::fillOutlined(cr, pal::white, 2, false);
  draw::ellipse(cr, cx, cy, s * 0.16, s * 0.16);
  draw::fillOutlined(cr, pal::slime, 1.5);
  draw::ellipse(cr, cx, cy, s * 0.07, s * 0.07);
  draw::setColor(cr, pal::outline);
  cairo_fill(cr);
}

void lipsIcon(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx - s * 0.42, cy);
  cairo_curve_to(cr, cx - s * 0.25, cy - s * 0.22, cx - s * 0.1, cy - s * 0.22, cx, cy - s * 0.1);
  cairo_curve_to(cr, cx + s * 0.1, cy - s * 0.22, cx + s * 0.25, cy - s * 0.22, cx + s * 0.42, cy);
  cairo_curve_to(cr, cx + s * 0.25, cy + s * 0.28, cx - s * 0.25, cy + s * 0.28, cx - s * 0.42, cy);
  draw::fillOutlined(cr, pal::red, 2);
  draw::ellipse(cr, cx + s * 0.12, cy + s * 0.1, s * 0.08, s * 0.04);
  draw::setColor(cr, pal::white, 0.8);
  cairo_fill(cr);
}

void lash(cairo_t* cr, double cx, double cy, double s) {
  // With y down, going from pi to 2 pi passes over the top, giving the upper lid's arch.
  cairo_arc(cr, cx, cy + s * 0.15, s * 0.35, kPi, 2 * kPi);
  draw::setColor(cr, pal::outline);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int i = 0; i < 7; ++i) {
    // Angles run from 198 to 342 degrees in steps of 24, so i = 3 points straight up; the same
    // angle sets both root and direction.
    const double a = kPi * (1.1 + 0.8 * i / 6);
    const double bx = cx + std::cos(a) * s * 0.35, by = cy + s * 0.15 + std::sin(a) * s * 0.35;
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, bx + std::cos(a) * s * 0.18, by + std::sin(a) * s * 0.18);
  }
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void palette(cairo_t* cr, double cx, double cy, double s) {
  draw::roundRect(cr, cx - s * 0.42, cy - s * 0.3, s * 0.84, s * 0.6, s * 0.12);
  draw::fillOutlined(cr, pal::cream, 2);
  const Rgb pans[6] = {pal::violet, pal::pink, pal::slime, pal::pumpkin, pal::teal, pal::gold};
  for (int i = 0; i < 6; ++i) {
    // The integer division picks the row and must happen before the cast: i = 4 gives column 1,
    // row 1.
    draw::ellipse(cr, cx - s * 0.26 + (i % 3) * s * 0.26, cy - s * 0.12 + static_cast<double>(i / 3) * s * 0.25,
                  s * 0.1, s * 0.09);
    draw::fillOutlined(cr, pans[i], 1.2);
  }
}

void earring(cairo_t* cr, double cx, double cy, double s) {
  draw::ellipse(cr, cx, cy - s * 0.32, s * 0.06, s * 0.06);
  draw::fillOutlined(cr, pal::gold, 1.5);
  cairo_arc(cr, cx, cy + s * 0.02, s * 0.28, 0, 2 * kPi);
  draw::setColor(cr, pal::outline);
  cairo_set_line_width(cr, s * 0.12);
  // The ring's path is stroked twice, dark at 0.12 s and then gold at 0.07 s, leaving a dark edge
  // of 0.025 s on either side.
  cairo_stroke_preserve(cr);
  draw::setColor(cr, pal::gold);
  cairo_set_line_width(cr, s * 0.07);
  cairo_stroke(cr);
  draw::pumpkin(cr, cx, cy + s * 0.3, s * 0.26, false, 1.2);
}

void brush(cairo_t* cr, double cx, double cy, double s) {
  draw::ellipse(cr, cx + s * 0.12, cy + s * 0.18, s * 0.28, s * 0.16);
  draw::setColor(cr, pal::pinkLight, 0.9);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A negative angle turns anticlockwise here, about 40 degrees, so the handle leans to the upper
  // left and the bristles land on the smear painted first.
  cairo_rotate(cr, -0.7);
  draw::roundRect(cr, -s * 0.06, -s * 0.45, s * 0.12, s * 0.5, s * 0.05);
  draw::fillOutlined(cr, pal::nightLight, 1.5);
  cairo_move_to(cr, -s * 0.07, 0.02 * s);
  cairo_curve_to(cr, -s * 0.16, s * 0.2, -s * 0.08, s * 0.32, 0, s * 0.32);
  cairo_curve_to(cr, s * 0.08, s * 0.32, s * 0.16, s * 0.2, s * 0.07, 0.02 * s);
  cairo_close_path(cr);
  draw::fillOutlined(cr, pal::pink, 1.5);
  cairo_restore(cr);
}

void categoryButton(cairo_t* cr, double w, double h, Rgb body, void (*icon)(cairo_t*, double, double, double)) {
  draw::candyButton(cr, 2, 2, w - 4, h - 4, body, 2.5);
  // The smaller side sets the icon's size, so it fits an oblong button too: 62 x 62 gives about
  // 38.4.
  icon(cr, w / 2, h / 2 + 1, std::min(w, h) * 0.62);
}

}  // namespace

void addMakeUpPictures(Pictures& out) {
  out.push_back(withBleed(plain("P3_background-phone.png", 320, 568, room)));
  out.push_back(stretched("side-panel.png", 66, 372, sidePanel));
  struct Button {
    const char* name;
    Rgb body;
    void (*icon)(cairo_t*, double, double, double);
  };
  const Button buttons[] = {
      {"makeup_1-Comb.png", pal::violet, comb},          {"makeup_2-Eye.png", pal::teal, eye},
      {"makeup_3-lips.png", pal::pinkLight, lipsIcon},   {"makeup_4-eyelash.png", pal::lavender, lash},
      {"makeup_5-eyeshadow.png", pal::pumpkin, palette}, {"makeup_6-ear-rings.png", pal::nightLight, earring},
      {"makeup_7-blusher.png", pal::slime, brush},
  };
  for (const Button& b : buttons) {
    // Each drawing function captures its own copy of the row, because the table is local and the
    // picture outlives this call.
    out.push_back(
        stretched(b.name, 62, 62, [b](cairo_t* cr, double w, double h) { categoryButton(cr, w, h, b.body, b.icon); }));
  }
  makeup::addHairPictures(out);
  makeup::addFaceMakeUpPictures(out);
}

}  // namespace art
