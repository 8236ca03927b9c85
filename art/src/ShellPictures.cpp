// The splash, the main screen and the round-fade mask.

#include <cmath>

#include "Classes/menus/MainScreenLayout.h"
#include "Draw.h"
#include "Girl.h"
#include "Icons.h"
#include "Pictures.h"

namespace art {
namespace {

using namespace draw;
constexpr double kPi = 3.14159265358979323846;

// A bare tree on a hill, its branches reaching away from the middle (`side` -1 or 1).
void hauntedTree(cairo_t* cr, double x, double baseY, double size, int side) {
  setColor(cr, pal::nightDeep, 0.9);
  // Round caps soften the trunk's and the branches' ends. The cap stays set in the context, so it
  // is put back at the end for whoever draws next.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, size * 0.07);
  cairo_move_to(cr, x, baseY);
  cairo_curve_to(cr, x - side * size * 0.05, baseY - size * 0.3, x + side * size * 0.04, baseY - size * 0.5, x,
                 baseY - size * 0.75);
  cairo_stroke(cr);
  cairo_set_line_width(cr, size * 0.035);
  // Each row holds the height where a branch leaves the trunk, its sideways reach, the height of
  // its tip and the lift of its bend, as fractions of size. For size 100 and side 1, the first
  // starts 45 up and ends 33 to the right and 62 up. The second's negative reach sends it to the
  // other side.
  const double branches[][4] = {{0.45, 0.3, 0.62, 0.12}, {0.6, -0.25, 0.8, 0.1}, {0.72, 0.2, 0.95, 0.05}};
  for (const auto& b : branches) {
    const double y0 = baseY - size * b[0];
    cairo_move_to(cr, x, y0);
    cairo_curve_to(cr, x + side * size * b[1] * 0.5, y0 - size * b[3], x + side * size * b[1], y0 - size * b[3] * 2,
                   x + side * size * b[1] * 1.1, baseY - size * b[2]);
  }
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// The scene behind both the splash and the main screen, which differ in their seed. It is painted
// from far to near, so the order of the calls decides what hides what.
void graveyard(cairo_t* cr, double w, double h, uint32_t seed) {
  nightSkyWithBleed(cr, w, h, seed, 60);
  moon(cr, w * 0.78, h * 0.12, w * 0.09);
  hauntedHouse(cr, w * 0.25, h * 0.62, w * 0.42);
  hills(cr, w, h, h * 0.6, pal::night.mix(pal::nightDeep, 0.4));
  hills(cr, w, h, h * 0.7, pal::nightLight.darker(0.35));
  const double lw = w * 0.008;
  tombstone(cr, w * 0.12, h * 0.74, w * 0.09, w * 0.13, lw);
  tombstone(cr, w * 0.88, h * 0.72, w * 0.08, w * 0.12, lw);
  tombstone(cr, w * 0.66, h * 0.69, w * 0.06, w * 0.09, lw);
  pumpkin(cr, w * 0.2, h * 0.8, w * 0.13, true, lw);
  pumpkin(cr, w * 0.84, h * 0.79, w * 0.11, true, lw);
  pumpkin(cr, w * 0.52, h * 0.73, w * 0.07, false, lw);
  // More of the graveyard either side, seen on wider screens.
  for (int side : {-1, 1}) {
    // Adding side times a length moves outward from the design area's edge: for w = 320 the nearer
    // tombstones stand at about -51 and 371. A canvas without bleed leaves them out of view.
    const double edge = side < 0 ? 0 : w;
    tombstone(cr, edge + side * w * 0.16, h * 0.73, w * 0.08, w * 0.12, lw);
    tombstone(cr, edge + side * w * 0.38, h * 0.715, w * 0.07, w * 0.1, lw);
    pumpkin(cr, edge + side * w * 0.27, h * 0.8, w * 0.1, side > 0, lw);
    hauntedTree(cr, edge + side * w * 0.3, h * 0.64, w * 0.3, side);
  }
  Scatter rnd(seed + 5);
  for (int i = 0; i < 6; ++i) sparkle(cr, rnd.range(0, w), rnd.range(h * 0.2, h * 0.9), w * 0.02, pal::gold, 0.8);
}

void splash(cairo_t* cr, double w, double h) {
  graveyard(cr, w, h, 11);
  glow(cr, w / 2, h * 0.62, w * 0.6, pal::pink, 0.25);
  // The two outer girls come first, as the middle one overlaps both: she spans 0.25 to 0.75 of the
  // width, they end at 0.42 and begin at 0.58. Her feet are also lower, at 0.94 of the height
  // against 0.9, which puts her in front.
  drawGirlStanding(cr, w * 0.02, h * 0.5, w * 0.4, h * 0.4, {2, false});
  drawGirlStanding(cr, w * 0.58, h * 0.5, w * 0.4, h * 0.4, {3, false});
  drawGirlStanding(cr, w * 0.25, h * 0.46, w * 0.5, h * 0.48, {1, false});
  text(cr, "Ghoul Glam\nParlor", "Comic Neue Bold 60", w / 2, h * 0.3, pal::pumpkinLight, w * 0.012, w * 0.9);
  bat(cr, w * 0.2, h * 0.16, w * 0.14, 0.2, w * 0.006);
  bat(cr, w * 0.83, h * 0.33, w * 0.1, 0.7, w * 0.006);
}

void mainBackground(cairo_t* cr, double w, double h) { graveyard(cr, w, h, 23); }

void mainPanel(cairo_t* cr, double w, double h) {
  // A slime-green ledge under the buttons, dripping at its top edge, on to the canvas's edges
  // and down past its bottom where the picture is drawn with bleed.
  const Area area = drawnArea(cr);
  // Never less than the design area, whatever the canvas holds.
  const double left = std::min(0.0, area.x0), right = std::max(w, area.x1), bottom = std::max(h, area.y1);
  const double lw = 2.2;
  const int drips = 9;
  const double step = w / drips;
  // Drips are numbered from the design area's left edge, so bleed adds some at either end without
  // moving the nine inside. With w = 320 a step is about 35.6, and a canvas from -100 to 420 takes
  // drips -3 to 11.
  const int first = static_cast<int>(std::floor(left / step)), last = static_cast<int>(std::ceil(right / step));
  cairo_new_path(cr);
  // The shape goes 10 past the canvas at the sides and the bottom, so its outline shows only along
  // the dripping edge.
  cairo_move_to(cr, first * step - 10, bottom + 10);
  cairo_line_to(cr, first * step - 10, h * 0.3);
  for (int i = first; i < last; ++i) {
    const double x0 = step * i, x1 = step * (i + 1), xm = (x0 + x1) / 2;
    // Every third drip is a long one. In C++ the remainder of a negative number is negative, so 3
    // is added to keep the pattern going to the left of zero: i = -2 gives 1, a long drip, just as
    // i = 1 does.
    const int k = ((i % 3) + 3) % 3;
    const double depth = h * (k == 1 ? 0.42 : 0.22);
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, h * 0.3, xm - 4, h * 0.3 + depth, xm, h * 0.3 + depth);
    cairo_curve_to(cr, xm + 4, h * 0.3 + depth, x1 - (x1 - x0) * 0.3, h * 0.3, x1, h * 0.3);
  }
  cairo_line_to(cr, last * step + 10, h * 0.3);
  cairo_line_to(cr, last * step + 10, bottom + 10);
  cairo_close_path(cr);
  fillOutlined(cr, pal::slime, lw);
  const double inset = area.x0 < 0 ? 20 : 0;  // the rounded ends off the widest screen
  roundRect(cr, left - inset, h * 0.05, right - left + 2 * inset, h * 0.28, h * 0.12);
  fillOutlined(cr, pal::slimeDark.mix(pal::slime, 0.4), lw);
  // These bubbles depend only on w and h and have their own sequence, so the design area looks the
  // same with or without bleed.
  Scatter rnd(3);
  for (int i = 0; i < 14; ++i) {
    cairo_arc(cr, rnd.range(0, w), rnd.range(h * 0.55, h), rnd.range(1.5, 4), 0, 2 * kPi);
    setColor(cr, pal::white, 0.25);
    cairo_fill(cr);
  }
  // Bubbles in the slime beyond the design area, as many to the point.
  Scatter more(4);
  // Fourteen bubbles to the design area's strip of w by 0.45h, scaled up to the whole strip on the
  // canvas. That count includes the design area, whose share is thrown away below: a canvas twice
  // as wide makes 28 tries and drops about half.
  const int beyond = static_cast<int>(14 * (right - left) * (bottom - h * 0.55) / (w * h * 0.45));
  for (int i = 0; i < beyond; ++i) {
    // All three numbers are taken before the test, so a dropped bubble uses up as many as a kept
    // one.
    const double x = more.range(left, right), y = more.range(h * 0.55, bottom), r = more.range(1.5, 4);
    if (!area.beyond(x, y, w, h)) continue;
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    setColor(cr, pal::white, 0.25);
    cairo_fill(cr);
  }
}

void mainGirl(cairo_t* cr, double w, double h, int kind, bool closed) {
  glow(cr, w / 2, h * 0.55, w * 0.55, pal::lavender, 0.18);
  drawGirlStanding(cr, 0, 2, w, h - 4, {kind, closed});
}

// File name and words for each language, a line break where the title takes two lines. The row's
// index also picks the language code below, so both lists must keep the same order. English is
// added apart, in addShellPictures, because it has shimmer frames as well.
const char* const kTitles[10][2] = {
    {"Main_Chinese(Simplified).png", "鬼怪美容院"},  {"Main_French.png", "Salon Glam\ndes Goules"},
    {"Main_German.png", "Ghul Glamour\nSalon"},      {"Main_Spanish.png", "Salón Glam\nde Monstruos"},
    {"Main_Russian.png", "Салон Красоты\nГулей"},    {"Main_Korean.png", "구울 글램 살롱"},
    {"Main_Japanese.png", "グール・グラム\nサロン"}, {"Main_Dutch.png", "Ghoul Glam\nSalon"},
    {"Main_Arabic.png", "صالون تجميل\nالغيلان"},     {"Main_Hindi.png", "भूतिया ग्लैम\nपार्लर"},
};
const char* const kTitleLanguages[10] = {"zh-cn", "fr", "de", "es", "ru", "ko", "ja", "nl", "ar", "hi"};

void title(cairo_t* cr, double w, double h, const char* words, const char* language, int shimmer) {
  // A ribbon with stars behind big outlined letters.
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.04, h * 0.3);
  cairo_curve_to(cr, w * 0.3, h * 0.18, w * 0.7, h * 0.18, w * 0.96, h * 0.3);
  cairo_line_to(cr, w * 0.92, h * 0.86);
  cairo_curve_to(cr, w * 0.7, h * 0.76, w * 0.3, h * 0.76, w * 0.08, h * 0.86);
  cairo_close_path(cr);
  fillOutlined(cr, pal::night, 2.2);
  // The letters stay inside the ribbon, whose lower edge is the shorter: every language's words
  // fit between its edges.
  text(cr, words, "Comic Neue,Comfortaa Bold 34", w / 2, h * 0.52, pal::pumpkinLight, 3.2, w * 0.8, pal::outline,
       language, h * 0.55);
  const double sx[3] = {0.1, 0.5, 0.9};
  for (int i = 0; i < 3; ++i) {
    // A negative shimmer gives all three stars the same middling size, 9 * 0.8 = 7.2. From 0 to 2
    // it names the star that grows to 11.7 while the others shrink to 5.4.
    const double k = shimmer < 0 ? 0.8 : (i == shimmer ? 1.3 : 0.6);
    sparkle(cr, w * sx[i], h * (i == 1 ? 0.12 : 0.2), 9 * k, pal::gold, 0.9);
  }
  bat(cr, w * 0.08, h * 0.82, 22, 0.3, 1.2);
  bat(cr, w * 0.93, h * 0.78, 18, 0.8, 1.2);
}

void roundFadeMask(cairo_t* cr, double w, double h) {
  // Opaque black with a small round opening: closed at scale 1, the whole screen seen at 17.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, 0, 0, w, h);
  // At scale 17 the radius is 22 * 17 = 374 points, more than the 326 from the middle of a 320 x
  // 568 screen to its corner.
  cairo_arc(cr, w / 2, h / 2, 22, 0, 2 * kPi);
  setColor(cr, pal::black);
  cairo_fill(cr);
}

}  // namespace

// Her work waits: a golden card whose window shows her picture of the activity (drawn under
// it by the scene), and the play button's badge on its corner.
void goOnCard(cairo_t* cr, double w, double h) {
  // Every measure is multiplied by s, which is 1 at the registered width, so the card keeps its
  // proportions at another size.
  const double s = w / mainscreen::kGoOnW, inset = mainscreen::kGoOnInset * s, lw = 2.5 * s;
  // Even-odd leaves the inner rectangle open as the window. The rule is set back before the badge,
  // whose shapes should fill normally.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  draw::roundRect(cr, lw, lw, w - 2 * lw, h - 2 * lw, 14 * s);
  draw::roundRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, 8 * s);
  draw::fillOutlined(cr, pal::gold, lw);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  const double d = 44 * s;
  cairo_save(cr);
  // The button is drawn from the origin, so the origin moves to where its 44 * s square ends 1 * s
  // short of the card's right and bottom edges.
  cairo_translate(cr, w - d - 1 * s, h - d - 1 * s);
  roundIconButton(cr, d, pal::pumpkin, Icon::Play);
  cairo_restore(cr);
}

void addShellPictures(Pictures& out) {
  // The last two arguments repeat the scale that stretched allowed for, because the bleed is given
  // in screen points and has to be turned into the picture's own. The main background below is
  // shown unscaled and leaves them at 1.
  out.push_back(
      withBleed(stretched("Splash_ipad_Potrait@Normal.png", 320, 568, splash), screen_bleed::kBackdrop, kSx, kSy));
  out.push_back(withBleed(plain("Main_i-phone.png", 320, 568, mainBackground)));
  out.push_back(withBleed(stretched("Main_panel.png", 320, 100, mainPanel), screen_bleed::kAlongBottom, kSx, kSy));
  // The phases are 0, 0.5 and 1, then 0.9, 0.5 and 0.1. The way back stops short of both ends, so
  // frames 4 and 6 don't repeat 3 and 1 when the flap loops.
  for (int f = 1; f <= 6; ++f) {
    // Six frames of one flap: wings up, down, and back up.
    const double phase = f <= 3 ? (f - 1) / 2.0 : (6 - f) / 2.0 * 0.8 + 0.1;
    out.push_back(uniform("Main_bat" + std::to_string(f) + ".png", 52, 36, [phase](cairo_t* cr, double w, double h) {
      bat(cr, w / 2, h * 0.55, w * 0.96, phase, 1.3);
    }));
  }
  for (int girl = 1; girl <= 2; ++girl) {
    // The second frame is the same girl with closed set, for the scene to alternate with the
    // first.
    for (int frame = 1; frame <= 2; ++frame) {
      const int kind = girl == 1 ? 1 : 2;
      out.push_back(uniform("Main_girl_" + std::to_string(girl) + "_" + std::to_string(frame) + ".png", 130, 225,
                            [kind, frame](cairo_t* cr, double w, double h) { mainGirl(cr, w, h, kind, frame == 2); }));
    }
  }
  for (int i = 0; i < 10; ++i) {
    const char* words = kTitles[i][1];
    const char* lang = kTitleLanguages[i];
    // Drawn in 290 x 120 screen points and stored as 696 x about 216.3.
    out.push_back(stretched(kTitles[i][0], 290, 120,
                            [words, lang](cairo_t* cr, double w, double h) { title(cr, w, h, words, lang, -1); }));
  }
  out.push_back(stretched("Main_English.png", 290, 120,
                          [](cairo_t* cr, double w, double h) { title(cr, w, h, "Ghoul Glam\nParlor", "en", -1); }));
  // Frame f enlarges star f - 1, so the three pictures in turn pass the shimmer from left to
  // right.
  for (int f = 1; f <= 3; ++f) {
    out.push_back(
        stretched("Main_English" + std::to_string(f) + ".png", 290, 120,
                  [f](cairo_t* cr, double w, double h) { title(cr, w, h, "Ghoul Glam\nParlor", "en", f - 1); }));
  }
  out.push_back(uniform("Main_play.png", 84, 84,
                        [](cairo_t* cr, double w, double) { roundIconButton(cr, w, pal::pumpkin, Icon::Play); }));
  out.push_back(uniform("Main_multi.png", 54, 54,
                        [](cairo_t* cr, double w, double) { roundIconButton(cr, w, pal::violet, Icon::Globe); }));
  for (bool off : {false, true}) {
    out.push_back(uniform(off ? "Main_soudnof.png" : "Main_soudnon.png", 54, 54, [off](cairo_t* cr, double w, double) {
      roundIconButton(cr, w, pal::slime, Icon::Music, off);
    }));
    out.push_back(uniform(off ? "Main_micof.png" : "Main_micon.png", 54, 54,
                          [off](cairo_t* cr, double w, double) { roundIconButton(cr, w, pal::pink, Icon::Mic, off); }));
  }
  out.push_back(plain("RoundFadeMask.png", 420, 660, roundFadeMask));
  // Name and size come from the layout header that goOnCard measures by, so the drawing and its
  // registered size can't drift apart.
  out.push_back(uniform(mainscreen::kGoOnPicture, mainscreen::kGoOnW, mainscreen::kGoOnH, goOnCard));
  // The cobweb every scene hangs in the screen's corners (CornerWeb), its corner top-left.
  out.push_back(
      plain("Corner_web.png", 100, 100, [](cairo_t* cr, double w, double) { cobweb(cr, 1, 1, w - 2, 1, 1, 1); }));
}

}  // namespace art
