// Character selection, level selection and the language popup.

#include <cmath>

#include "Draw.h"
#include "Girl.h"
#include "Icons.h"
#include "Pictures.h"
#include "dressup/DollFit.h"

namespace art {
namespace {

using namespace draw;
constexpr double kPi = 3.14159265358979323846;

// Paints back to front: wallpaper, glow, floor, stage, curtains, pelmet, pumpkins, so a later
// shape covers an earlier one. Sizes and places come from w and h, the design area, while loops
// and edges run to drawnArea, so a canvas with bleed gains more of the room without moving what
// the design area shows.
void boutique(cairo_t* cr, double w, double h) {
  // Wallpaper with a bat pattern, a curtain on each side and a spotlit stage in the middle; on a
  // screen of another shape, more wallpaper, curtain, pelmet and floor.
  const Area area = drawnArea(cr);
  setColor(cr, pal::night);
  cairo_paint(cr);
  const double across = w / 5, down = h / 13;
  // Rows and columns count from the design area's corner, so they go negative on a canvas with
  // bleed. Odd rows shift half a column, and the test holds for them too, as -1 % 2 is -1 and not
  // zero. Columns start one early so that the shift leaves no gap at the left edge.
  for (int row = static_cast<int>(std::floor(area.y0 / down)); row * down < area.y1 + down; ++row) {
    for (int col = static_cast<int>(std::floor(area.x0 / across)) - 1; col * across < area.x1 + across; ++col) {
      const double x = (col + (row % 2 ? 0.5 : 0)) * across, y = row * down;
      cairo_save(cr);
      // The bat is drawn whole into a group and then faded once; fading its parts one by one would
      // let overlapping shapes show through each other. The save and restore keep the group from
      // staying on as the source.
      cairo_push_group(cr);
      bat(cr, x, y, 24, 0.3, 0);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, 0.18);
      cairo_restore(cr);
    }
  }
  glow(cr, w / 2, h * 0.42, w * 0.75, pal::lavender, 0.3);
  // Floor, boards running away from the stage.
  cairo_rectangle(cr, area.x0, h * 0.74, area.width(), area.y1 - h * 0.74);
  setColor(cr, pal::nightDeep);
  cairo_fill(cr);
  setColor(cr, pal::night, 0.5);
  cairo_set_line_width(cr, 1.2);
  // The gaps widen towards the viewer, by 12% of the distance below the floor's top edge. The
  // first line is 18 below it, the next comes 14 + 18 * 0.12 = 16.16 further on, the one after
  // about 18.1.
  for (double y = h * 0.74 + 18; y < area.y1; y += 14 + (y - h * 0.74) * 0.12) {
    cairo_move_to(cr, area.x0, y);
    cairo_line_to(cr, area.x1, y);
  }
  cairo_stroke(cr);
  ellipse(cr, w / 2, h * 0.79, w * 0.42, h * 0.05);
  fillOutlined(cr, pal::violet, 2);
  ellipse(cr, w / 2, h * 0.785, w * 0.34, h * 0.034);
  setColor(cr, pal::lavender, 0.5);
  cairo_fill(cr);
  // Curtains, from the canvas's edges in.
  for (int side : {-1, 1}) {
    // x is the design area's edge and outer the canvas's. Subtracting side times a length moves
    // inward on both sides: with w = 320, x - side * w * 0.2 is 64 on the left and 256 on the
    // right.
    const double x = side < 0 ? 0 : w, outer = side < 0 ? std::min(0.0, area.x0) : std::max(w, area.x1);
    cairo_new_path(cr);
    cairo_move_to(cr, outer, std::min(0.0, area.y0));
    cairo_line_to(cr, x - side * w * 0.2, std::min(0.0, area.y0));
    // The curve begins at y = 0 however far the cloth goes on above, so its shape doesn't depend
    // on the bleed.
    cairo_line_to(cr, x - side * w * 0.2, 0);
    cairo_curve_to(cr, x - side * w * 0.12, h * 0.3, x - side * w * 0.2, h * 0.55, x - side * w * 0.07, h * 0.78);
    cairo_line_to(cr, outer, h * 0.78);
    cairo_close_path(cr);
    fillOutlined(cr, pal::red.darker(0.2), 2);
    setColor(cr, pal::outline, 0.25);
    cairo_set_line_width(cr, 2);
    // Three folds inside the design area, as ever, and more on out to the canvas's edge.
    for (int k = 3; x - side * w * 0.05 * k >= std::min(0.0, area.x0) && x - side * w * 0.05 * k <= area.x1; --k) {
      // k = 0 is the curtain's line on the design area's own edge, which gets no fold.
      if (k == 0) continue;
      const double fold = x - side * w * 0.05 * k;
      // Folds in the design area start just below its top; those outside start at the canvas's
      // top, as there is only more cloth above them.
      cairo_move_to(cr, fold, k > 0 ? 4.0 : area.y0);
      cairo_curve_to(cr, fold + side * w * 0.01, h * 0.3, fold, h * 0.55, fold + side * w * 0.03, h * 0.76);
    }
    cairo_stroke(cr);
  }
  // The pelmet: its scallops along the design area's top, its cloth on up to the canvas's top.
  if (area.y0 < 0) {
    cairo_rectangle(cr, area.x0, area.y0, area.width(), -area.y0);
    fillOutlined(cr, pal::red.darker(0.1), 0);
    setColor(cr, pal::outline, 0.2);
    cairo_set_line_width(cr, 2);
    // Starting from a multiple of 20 ties the creases to the design area's origin, so a different
    // bleed adds creases but doesn't shift them.
    for (double x = std::floor(area.x0 / 20) * 20; x < area.x1; x += 20) {
      cairo_move_to(cr, x, area.y0);
      cairo_line_to(cr, x + 3, 0);
    }
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  // In cairo y runs down, so an arc from 0 to pi is the lower half of a circle and hangs below y =
  // 0. Each is w / 8 wide, and the line cairo adds between one arc and the next runs along y = 0,
  // which closes the scallops at the top.
  for (int i = static_cast<int>(std::floor(area.x0 / (w / 8))); i * w / 8 < area.x1; ++i) {
    cairo_arc(cr, w * (i + 0.5) / 8, 0, w / 16, 0, kPi);
  }
  fillOutlined(cr, pal::red.darker(0.1), 2);
  pumpkin(cr, w * 0.1, h * 0.86, w * 0.12, true, 2);
  pumpkin(cr, w * 0.9, h * 0.87, w * 0.1, true, 2);
  // These two stand outside 0 to w, at -80 and 416 for w = 320, so they show only where the canvas
  // has bleed at its sides.
  pumpkin(cr, -w * 0.25, h * 0.85, w * 0.11, false, 2);
  pumpkin(cr, w * 1.3, h * 0.86, w * 0.12, true, 2);
}

void characterGirl(cairo_t* cr, double w, double h, int kind) {
  // Her feet at the picture's bottom edge, which the scene puts on the middle of the stage.
  const doll_fit::Box b = doll_fit::kMenuBox;
  // kMenuBox is measured in a picture of kMenuW x kMenuH, the size addMenuPictures registers, so
  // these factors are 1 there and merely keep her in proportion at another size.
  drawGirlStanding(cr, b.x * w / doll_fit::kMenuW, b.y * h / doll_fit::kMenuH, b.w * w / doll_fit::kMenuW,
                   b.h * h / doll_fit::kMenuH, {kind, false});
}

// Draws one activity's card: a coloured frame, a dark window with the activity's motif, and a
// banner below. The activity must be 1 to 4, as it indexes the frame colours before the switch is
// reached; the default case therefore stands for 4.
void tile(cairo_t* cr, double w, double h, int activity) {
  const Rgb frames[] = {pal::pink, pal::teal, pal::pumpkin, pal::slime};
  const Rgb frame = frames[activity - 1];
  const double lw = 2.2;
  cairo_new_path(cr);
  roundRect(cr, 4, 4, w - 8, h - 8, 16);
  fillOutlined(cr, frame, lw);
  roundRect(cr, 11, 11, w - 22, h * 0.66, 11);
  fillOutlined(cr, pal::nightDeep.mix(pal::night, 0.5), lw * 0.8, false);
  glow(cr, w / 2, h * 0.38, w * 0.45, frame, 0.35);
  // The motifs are laid out in u about (cx, cy), near the window's middle, so they scale with the
  // card's width. For a card of 128 x 222, u is 12.8 and cy about 82, while the window runs from
  // 11 to about 157.5.
  const double cx = w / 2, cy = h * 0.37, u = w / 10;
  switch (activity) {
    case 1: {  // a pair of open scissors beside a comb
      cairo_new_path(cr);
      roundRect(cr, cx - 3.6 * u, cy - 2.6 * u, 1.1 * u, 5.2 * u, 0.3 * u);
      fillOutlined(cr, pal::teal, lw);
      setColor(cr, pal::outline);
      cairo_set_line_width(cr, lw);
      // Eight teeth 0.6u apart, from 2.2u above the middle to 2.0u below, which stays within the
      // comb's 5.2u length. Each starts at the comb's right edge, cx - 2.5u.
      for (int i = 0; i < 8; ++i) {
        const double y = cy - 2.2 * u + i * 0.6 * u;
        cairo_move_to(cr, cx - 2.5 * u, y);
        cairo_line_to(cr, cx - 2.0 * u, y);
      }
      cairo_stroke(cr);
      const double px = cx + 0.9 * u, py = cy + 0.2 * u;  // the pivot
      // Both blades use the same outline, turned 0.38 radians either way about the pivot, which
      // the translation makes the origin. A positive angle turns clockwise here, so side 1 points
      // its blade up to the right and its handle down to the left.
      for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, side * 0.38);
        // The blade: long and pointed, above the pivot.
        cairo_new_path(cr);
        cairo_move_to(cr, -0.42 * u, 0.3 * u);
        cairo_curve_to(cr, -0.5 * u, -1.2 * u, -0.25 * u, -2.6 * u, 0, -3.2 * u);
        cairo_curve_to(cr, 0.2 * u, -2.4 * u, 0.35 * u, -1.2 * u, 0.32 * u, 0.3 * u);
        cairo_close_path(cr);
        fillOutlined(cr, pal::bone.mix(pal::stone, 0.2), lw);
        // The ring of its handle, below the pivot on the other side.
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0.2 * u);
        cairo_line_to(cr, -side * 0.2 * u, 1.2 * u);
        cairo_set_line_width(cr, 0.5 * u);
        setColor(cr, pal::outline);
        cairo_stroke(cr);
        cairo_restore(cr);
      }
      // The rings come after both blades, so neither blade covers one, and outside the rotation,
      // so their places are given straight from the pivot.
      for (int side : {-1, 1}) {
        // A new sub-path keeps cairo from joining the two circles with a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, px - side * 1.0 * u, py + 1.9 * u, 0.75 * u, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, px - side * 1.0 * u, py + 1.9 * u, 0.4 * u, 0, -2 * kPi);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fillOutlined(cr, pal::pink, lw);
        // The fill rule stays in the context until it is changed, so it goes back to winding for
        // the shapes that follow.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      }
      // Drawn last, so that the pin covers the place where the blades cross.
      cairo_arc(cr, px, py, 0.22 * u, 0, 2 * kPi);
      fillOutlined(cr, pal::gold, lw * 0.8);
      break;
    }
    case 2: {  // a face mask with cucumber slices
      ellipse(cr, cx, cy, 3.2 * u, 3.5 * u);
      fillOutlined(cr, pal::zombieSkin, lw);
      ellipse(cr, cx, cy + 0.4 * u, 2.7 * u, 2.6 * u);
      setColor(cr, pal::pinkLight, 0.8);
      cairo_fill(cr);
      for (int side : {-1, 1}) {
        cairo_arc(cr, cx + side * 1.2 * u, cy - 0.4 * u, 0.95 * u, 0, 2 * kPi);
        fillOutlined(cr, pal::slime, lw);
        cairo_arc(cr, cx + side * 1.2 * u, cy - 0.4 * u, 0.65 * u, 0, 2 * kPi);
        setColor(cr, pal::slime.lighter(0.5));
        cairo_fill(cr);
      }
      // With y running down, 0.15 to 0.85 pi is the bottom of the circle, which makes a smile.
      cairo_arc(cr, cx, cy + 1.6 * u, 0.8 * u, 0.15 * kPi, 0.85 * kPi);
      setColor(cr, pal::outline);
      cairo_set_line_width(cr, lw);
      cairo_stroke(cr);
      break;
    }
    case 3: {  // lipstick, a brush and a compact
      cairo_new_path(cr);
      roundRect(cr, cx - 2.6 * u, cy - 0.2 * u, 1.4 * u, 2.6 * u, 0.3 * u);
      fillOutlined(cr, pal::gold, lw);
      // The stick is 1.1u wide in a case of 1.4u, leaving 0.15u at each side. Its top slants from
      // 1.8u above the middle on the left to 2.4u on the right.
      cairo_move_to(cr, cx - 2.45 * u, cy - 0.2 * u);
      cairo_line_to(cr, cx - 2.45 * u, cy - 1.8 * u);
      cairo_line_to(cr, cx - 1.35 * u, cy - 2.4 * u);
      cairo_line_to(cr, cx - 1.35 * u, cy - 0.2 * u);
      cairo_close_path(cr);
      fillOutlined(cr, pal::red, lw);
      ellipse(cr, cx + 1.3 * u, cy + 1.2 * u, 1.9 * u, 1.3 * u);
      fillOutlined(cr, pal::pink, lw);
      ellipse(cr, cx + 1.3 * u, cy + 1.1 * u, 1.3 * u, 0.8 * u);
      setColor(cr, pal::pinkLight);
      cairo_fill(cr);
      // The brush is drawn upright about its own origin and then tilted by 0.6 radians, handle and
      // tip together.
      cairo_save(cr);
      cairo_translate(cr, cx + 1.2 * u, cy - 1.2 * u);
      cairo_rotate(cr, 0.6);
      cairo_new_path(cr);
      roundRect(cr, -0.25 * u, -1.8 * u, 0.5 * u, 2.6 * u, 0.25 * u);
      fillOutlined(cr, pal::night, lw);
      ellipse(cr, 0, -2.2 * u, 0.45 * u, 0.8 * u);
      fillOutlined(cr, pal::pinkLight, lw);
      cairo_restore(cr);
      break;
    }
    default: {  // a dress on a hanger
      // The hook and the hanger's shoulders.
      setColor(cr, pal::outline);
      cairo_set_line_width(cr, lw * 1.4);
      cairo_new_path(cr);
      // The hook starts at its left end, goes over the top and stops a little past the right side,
      // from where the line leads to the hanger's peak.
      cairo_arc(cr, cx, cy - 3.55 * u, 0.45 * u, kPi * 1.0, kPi * 2.3);
      cairo_line_to(cr, cx, cy - 2.9 * u);
      cairo_stroke(cr);
      cairo_new_path(cr);
      cairo_move_to(cr, cx, cy - 2.9 * u);
      cairo_line_to(cr, cx - 2.9 * u, cy - 1.9 * u);
      cairo_line_to(cr, cx + 2.9 * u, cy - 1.9 * u);
      cairo_close_path(cr);
      cairo_set_line_width(cr, lw * 1.6);
      // The path is kept for a second, thinner stroke. Gold at 0.7 over the outline at 1.6 leaves
      // 0.45 * lw of dark edge on each side, about 1 unit.
      cairo_stroke_preserve(cr);
      setColor(cr, pal::gold);
      cairo_set_line_width(cr, lw * 0.7);
      cairo_stroke(cr);
      // The dress: straps, a fitted bodice, a wide skirt with a scalloped hem.
      cairo_new_path(cr);
      cairo_move_to(cr, cx - 1.5 * u, cy - 2.0 * u);
      cairo_line_to(cr, cx - 0.7 * u, cy - 2.0 * u);
      cairo_curve_to(cr, cx - 0.5 * u, cy - 1.5 * u, cx + 0.5 * u, cy - 1.5 * u, cx + 0.7 * u, cy - 2.0 * u);
      cairo_line_to(cr, cx + 1.5 * u, cy - 2.0 * u);
      cairo_curve_to(cr, cx + 1.4 * u, cy - 1.0 * u, cx + 1.0 * u, cy - 0.4 * u, cx + 1.0 * u, cy + 0.1 * u);
      cairo_curve_to(cr, cx + 2.2 * u, cy + 1.0 * u, cx + 3.2 * u, cy + 2.3 * u, cx + 3.3 * u, cy + 3.0 * u);
      // Six scallops of 1.1u cover the 6.6u from the skirt's right corner at cx + 3.3u to its left
      // one, where the next curve takes over. A change to the count or the width has to keep that
      // sum.
      for (int i = 0; i < 6; ++i) {
        const double x0 = cx + 3.3 * u - i * 1.1 * u, x1 = x0 - 1.1 * u;
        cairo_curve_to(cr, x0 - 0.2 * u, cy + 3.6 * u, x1 + 0.2 * u, cy + 3.6 * u, x1, cy + 3.0 * u);
      }
      cairo_curve_to(cr, cx - 3.2 * u, cy + 2.3 * u, cx - 2.2 * u, cy + 1.0 * u, cx - 1.0 * u, cy + 0.1 * u);
      cairo_curve_to(cr, cx - 1.0 * u, cy - 0.4 * u, cx - 1.4 * u, cy - 1.0 * u, cx - 1.5 * u, cy - 2.0 * u);
      cairo_close_path(cr);
      fillOutlined(cr, pal::violet, lw);
      // A sash with a bow at the waist, stars on the skirt.
      cairo_new_path(cr);
      roundRect(cr, cx - 1.1 * u, cy - 0.2 * u, 2.2 * u, 0.5 * u, 0.2 * u);
      fillOutlined(cr, pal::pink, lw * 0.8);
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy + 0.05 * u);
        cairo_line_to(cr, cx + side * 0.8 * u, cy - 0.45 * u);
        cairo_line_to(cr, cx + side * 0.8 * u, cy + 0.55 * u);
        cairo_close_path(cr);
        fillOutlined(cr, pal::pink, lw * 0.8);
      }
      // The stars gather in one path and are filled together after the loop. Odd ones sit 0.7u
      // higher, which makes a zigzag.
      for (int i = 0; i < 5; ++i) {
        starPath(cr, cx - 2.0 * u + i * 1.0 * u, cy + 2.3 * u - (i % 2) * 0.7 * u, 0.35 * u, 0.15 * u, 5);
      }
      setColor(cr, pal::gold);
      cairo_fill(cr);
      break;
    }
  }
  // The banner the name label sits on.
  cairo_new_path(cr);
  roundRect(cr, 8, h * 0.75, w - 16, h * 0.2, 10);
  fillOutlined(cr, pal::nightDeep, lw * 0.8, false);
  sparkle(cr, 20, 20, 9, pal::gold);
  sparkle(cr, w - 22, h * 0.62, 7, pal::gold);
}

// Margins and the title button's height are fixed, so the layout suits the 284 x 420 it is
// registered with. The button comes after the box because it straddles the box's top edge: it
// spans 8 to 60 and the box begins at 30.
void popupBox(cairo_t* cr, double w, double h) {
  const double lw = 2.4;
  cairo_new_path(cr);
  roundRect(cr, 6, 30, w - 12, h - 36, 22);
  fillOutlined(cr, pal::night, lw);
  roundRect(cr, 16, 74, w - 32, h - 92, 14);
  fillOutlined(cr, pal::nightDeep.mix(pal::night, 0.4), lw * 0.7, false);
  candyButton(cr, w * 0.2, 8, w * 0.6, 52, pal::pumpkin, lw);
  drawIcon(cr, Icon::Globe, w * 0.5, 32, 34);
  // Placed in the inner panel's bottom left corner, which lies at 74 + (h - 92) = h - 18.
  cobweb(cr, 16, h - 18, 40, 1, -1, 0.35);
  bat(cr, w - 40, h - 36, 34, 0.3, 1.2);
}

// The index is also the number in the Language_ file names, so reordering the list changes which
// picture shows which language. A new entry needs its code at the same index below and a higher
// count in the loop of addMenuPictures.
const char* const kLanguageNames[11] = {"中文",   "Français",   "Deutsch", "Español", "Русский", "한국어",
                                        "日本語", "Nederlands", "العربية", "हिन्दी",   "English"};
const char* const kLanguageCodes[11] = {"zh-cn", "fr", "de", "es", "ru", "ko", "ja", "nl", "ar", "hi", "en"};

}  // namespace

// The helper chosen for each picture has to match how its scene scales it, since the helper turns
// the on-screen size given here into the stored one. A button of 52 comes out at 52 / 0.4857,
// about 107 points, either way.
void addMenuPictures(Pictures& out) {
  out.push_back(withBleed(plain("Character_bg_i-phone.png", 320, 568, boutique)));
  // The draw functions run after this loop has ended, so they capture the number by value.
  for (int kind = 1; kind <= 3; ++kind) {
    // 428 points tall: her feet reach the stage's middle, 214 points below the sprite's centre.
    out.push_back(uniform("Character_girl" + std::to_string(kind) + ".png", doll_fit::kMenuW, doll_fit::kMenuH,
                          [kind](cairo_t* cr, double w, double h) { characterGirl(cr, w, h, kind); }));
  }
  out.push_back(uniform("Character_next.png", 52, 52,
                        [](cairo_t* cr, double w, double) { roundIconButton(cr, w, pal::pumpkin, Icon::Next); }));
  out.push_back(uniform("Character_pre.png", 52, 52,
                        [](cairo_t* cr, double w, double) { roundIconButton(cr, w, pal::pumpkin, Icon::Previous); }));
  out.push_back(uniform("home_button.png", 48, 48,
                        [](cairo_t* cr, double w, double) { roundIconButton(cr, w, pal::violet, Icon::Home); }));
  for (int a = 1; a <= 4; ++a) {
    // Stored at 128 / kSx by 222 / kSy, 307.2 x about 400.2 points, but drawn in the 128 x 222
    // that reach the screen, so circles look round once stretched.
    out.push_back(stretched("Level_" + std::to_string(a) + ".png", 128, 222,
                            [a](cairo_t* cr, double w, double h) { tile(cr, w, h, a); }));
  }
  out.push_back(uniform("Level_multi.png", 48, 48,
                        [](cairo_t* cr, double w, double) { roundIconButton(cr, w, pal::teal, Icon::Globe); }));
  // One translucent colour over the whole canvas: the size doesn't matter, and what lies behind
  // stays visible but dimmed.
  out.push_back(stretched("Complete_PopupBg.png", 320, 568, [](cairo_t* cr, double, double) {
    setColor(cr, pal::nightDeep, 0.72);
    cairo_paint(cr);
  }));
  out.push_back(stretched("PopUp_Box.png", 284, 420, popupBox));
  out.push_back(uniform("PopUp_Close.png", 40, 40,
                        [](cairo_t* cr, double w, double) { roundIconButton(cr, w, pal::red, Icon::Close); }));
  for (int i = 0; i < 11; ++i) {
    // Copied pointers are enough for the later call, as the strings they point to are literals
    // that last as long as the program.
    const char* name = kLanguageNames[i];
    const char* code = kLanguageCodes[i];
    out.push_back(uniformScaled("Language_" + std::to_string(i) + ".png", 0.6, 76, 38,
                                [name, code](cairo_t* cr, double w, double h) {
                                  candyButton(cr, 2, 2, w - 4, h - 4, pal::violet, h * 0.05);
                                  text(cr, name, "Comic Neue,Comfortaa Bold 30", w / 2, h * 0.46, pal::white, h * 0.035,
                                       w * 0.82, pal::outline, code);
                                }));
  }
}

}  // namespace art
