// The pictures of the hair salon: the room, the chair, the girls' bodies and cape, the tool
// panel and its page buttons (tools, strands and effects in their own files).

#include <cmath>

#include "Girl.h"
#include "Icons.h"
#include "SalonArt.h"

namespace art {

using namespace draw;
using salonart::kLine;
using salonart::kPi;
using salonart::onSalon;

namespace {

// The salon at night: damask wall, a moonlit window, shelves of potions, a checked floor. The
// wall is a dark slate, well away from every girl's hair (pink-red, green, purple) in tone.
void room(cairo_t* cr, double w, double h) {
  // Past the design area where drawn with bleed: more wall above and beside, more floor below.
  const Area area = drawnArea(cr);
  const Rgb top = hex(0x0e1626), bottom = hex(0x1c2c3c);
  verticalGradient(cr, area, {{0, top}, {h * 0.7, bottom}}, -0.3, 0.1);
  // wallpaper stripes with little diamonds
  for (int col = static_cast<int>(std::floor(area.x0 / 32)); col * 32 < area.x1; ++col) {
    const double x = col * 32;
    setColor(cr, hex(0x2f4a5e), 0.35);
    cairo_rectangle(cr, x, area.y0, 12, h * 0.74 - area.y0);
    cairo_fill(cr);
    for (int row = static_cast<int>(std::floor((area.y0 - 20) / 40)); 20 + row * 40 < h * 0.72; ++row) {
      const double y = 20 + row * 40;
      setColor(cr, pal::pumpkinDark, 0.3);
      cairo_move_to(cr, x + 22, y - 6);
      cairo_line_to(cr, x + 27, y);
      cairo_line_to(cr, x + 22, y + 6);
      cairo_line_to(cr, x + 17, y);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
  }
  // window with the moon, top left
  roundRect(cr, 14, 40, 78, 110, 38);
  setColor(cr, hex(0x241347));
  cairo_fill_preserve(cr);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  moon(cr, 52, 82, 20);
  bat(cr, 36, 120, 16, 0.3, 1.2);
  setColor(cr, pal::stoneDark);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, 53, 42);
  cairo_line_to(cr, 53, 150);
  cairo_move_to(cr, 14, 100);
  cairo_line_to(cr, 92, 100);
  cairo_stroke(cr);
  // shelf with potions, right
  for (double y : {120.0, 210.0}) {
    roundRect(cr, w - 92, y, 88, 8, 3);
    fillOutlined(cr, pal::pumpkinDark, kLine);
  }
  const Rgb potions[] = {pal::slime, pal::pink, pal::teal, pal::gold, pal::violet, pal::pumpkin};
  for (int i = 0; i < 6; ++i) {
    const double x = w - 80 + (i % 3) * 28, y = (i < 3 ? 120.0 : 210.0);
    const double bh = 22 + (i * 7) % 12;
    roundRect(cr, x - 8, y - bh, 16, bh, 6);
    fillOutlined(cr, potions[i], kLine);
    roundRect(cr, x - 4, y - bh - 7, 8, 8, 2);
    fillOutlined(cr, pal::bone, kLine);
  }
  pumpkin(cr, w - 40, 262, 30, true, kLine);
  // a hanging jack-o'-lantern on the left, and beyond the design area another each side
  const auto lantern = [&](double x, double y, double size) {
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, x, std::min(0.0, area.y0));
    cairo_line_to(cr, x, y - size * 0.45);
    cairo_stroke(cr);
    glow(cr, x, y, size * 1.25, pal::pumpkinLight, 0.35);
    pumpkin(cr, x, y, size, true, kLine);
  };
  lantern(44, 215, 32);
  lantern(-70, 160, 28);
  lantern(w + 80, 190, 30);
  // a mirror and a shelf of towels beyond the design area's sides
  roundRect(cr, -150, 60, 70, 120, 30);
  fillOutlined(cr, pal::gold.darker(0.2), kLine);
  roundRect(cr, -143, 67, 56, 106, 24);
  setColor(cr, hex(0x3a5a7a));
  cairo_fill(cr);
  roundRect(cr, w + 40, 250, 96, 8, 3);
  fillOutlined(cr, pal::pumpkinDark, kLine);
  for (int i = 0; i < 3; ++i) {
    roundRect(cr, w + 48 + i * 28, 226, 24, 24, 5);
    fillOutlined(cr, i == 1 ? pal::teal : pal::pinkLight, kLine);
  }
  // skirting and checked floor
  const double floorY = h * 0.74;
  roundRect(cr, area.x0 - 4, floorY - 10, area.width() + 8, 12, 2);
  fillOutlined(cr, pal::pumpkinDark, kLine);
  for (int row = 0; floorY + row * 14 < area.y1; ++row) {
    for (int col = static_cast<int>(std::floor(area.x0 / 32)) - 1; col * 32 - 16 < area.x1; ++col) {
      const double y0 = floorY + row * 14, x0 = col * 32 - (row % 2) * 16;
      setColor(cr, (row + col) % 2 ? hex(0x1a0e2e) : hex(0x4a2b7a));
      cairo_rectangle(cr, x0, y0 + 2, 32, 14);
      cairo_fill(cr);
    }
  }
}

// The salon chair: a tall tufted back, round headrest and arms.
void chair(cairo_t* cr, double w, double h) {
  const double cx = w / 2;
  // the back
  roundRect(cr, cx - w * 0.36, h * 0.1, w * 0.72, h * 0.62, w * 0.18);
  fillOutlined(cr, hex(0x7a1f4a), kLine * 1.5);
  setColor(cr, hex(0x4e0f2e), 0.8);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 3; ++j) {
      ellipse(cr, cx - w * 0.2 + j * w * 0.2, h * 0.22 + i * h * 0.12, 3, 3);
      cairo_fill(cr);
    }
  }
  // gold trim
  roundRect(cr, cx - w * 0.36, h * 0.1, w * 0.72, h * 0.62, w * 0.18);
  setColor(cr, pal::gold);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // the arms
  for (int side : {-1, 1}) {
    const double ax = cx + side * w * 0.4;
    roundRect(cr, ax - w * 0.09, h * 0.6, w * 0.18, h * 0.08, 10);
    fillOutlined(cr, hex(0x7a1f4a), kLine * 1.5);
    roundRect(cr, ax - w * 0.03, h * 0.68, w * 0.06, h * 0.3, 4);
    fillOutlined(cr, pal::stone, kLine);
  }
  // seat and the pump underneath
  roundRect(cr, cx - w * 0.38, h * 0.7, w * 0.76, h * 0.12, 14);
  fillOutlined(cr, hex(0x8c2a58), kLine * 1.5);
  roundRect(cr, cx - w * 0.06, h * 0.82, w * 0.12, h * 0.14, 4);
  fillOutlined(cr, pal::stone, kLine);
  ellipse(cr, cx, h * 0.96, w * 0.2, h * 0.025);
  fillOutlined(cr, pal::stoneDark, kLine);
}

// Neck and shoulders of each girl; the cape covers the rest.
void body(cairo_t* cr, double w, double h, int girl) {
  const GirlLook& look = girlLook(girl);
  const double cx = w / 2;
  // shoulders and dress under the cape
  cairo_move_to(cr, cx - w * 0.46, h);
  cairo_curve_to(cr, cx - w * 0.46, h * 0.45, cx - w * 0.3, h * 0.36, cx - w * 0.1, h * 0.34);
  cairo_line_to(cr, cx + w * 0.1, h * 0.34);
  cairo_curve_to(cr, cx + w * 0.3, h * 0.36, cx + w * 0.46, h * 0.45, cx + w * 0.46, h);
  cairo_close_path(cr);
  fillOutlined(cr, look.skin, kLine);
  // the neck up to behind the chin
  roundRect(cr, cx - w * 0.08, 0, w * 0.16, h * 0.42, w * 0.05);
  fillOutlined(cr, look.skin, kLine);
  setColor(cr, look.skin.darker(0.15), 0.7);
  ellipse(cr, cx, h * 0.08, w * 0.08, h * 0.05);
  cairo_fill(cr);
  if (look.neckBolts) {  // a stitched seam round the neck, a bolt either side
    for (int side : {-1, 1}) {
      roundRect(cr, cx + side * w * 0.085 - 5, h * 0.22, 10, 12, 2.5);
      fillOutlined(cr, pal::stone, 1.6);
    }
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, cx - w * 0.075, h * 0.3);
    cairo_line_to(cr, cx + w * 0.075, h * 0.28);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
      const double x = cx - w * 0.06 + i * w * 0.03;
      cairo_move_to(cr, x, h * 0.27);
      cairo_line_to(cr, x + 1, h * 0.32);
    }
    cairo_stroke(cr);
  } else if (girl == 1) {  // two little bite marks
    for (int i = 0; i < 2; ++i) {
      ellipse(cr, cx + w * 0.03 + i * w * 0.025, h * 0.26, 1.2, 1.2);
      setColor(cr, pal::red);
      cairo_fill(cr);
    }
  } else {  // a ruff of fur
    for (int i = 0; i < 7; ++i) {
      const double x = cx - w * 0.09 + i * w * 0.03;
      cairo_move_to(cr, x - 4, h * 0.36);
      cairo_line_to(cr, x, h * 0.3);
      cairo_line_to(cr, x + 4, h * 0.36);
      cairo_close_path(cr);
    }
    fillOutlined(cr, pal::wolfFur, 1);
  }
}

// The salon cape, with a collar round the neck and little bats on it.
void cape(cairo_t* cr, double w, double h) {
  const double cx = w / 2;
  cairo_move_to(cr, cx - w * 0.12, h * 0.06);
  cairo_curve_to(cr, cx - w * 0.3, h * 0.1, cx - w * 0.47, h * 0.22, cx - w * 0.49, h * 0.5);
  cairo_line_to(cr, cx - w * 0.5, h);
  cairo_line_to(cr, cx + w * 0.5, h);
  cairo_line_to(cr, cx + w * 0.49, h * 0.5);
  cairo_curve_to(cr, cx + w * 0.47, h * 0.22, cx + w * 0.3, h * 0.1, cx + w * 0.12, h * 0.06);
  cairo_close_path(cr);
  // Pale, so that every girl's hair stands out against it.
  fillOutlined(cr, pal::bone, kLine * 1.4);
  // folds
  setColor(cr, pal::stone, 0.5);
  cairo_set_line_width(cr, 2);
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, cx + i * w * 0.12, h * 0.35);
    cairo_curve_to(cr, cx + i * w * 0.14, h * 0.6, cx + i * w * 0.17, h * 0.8, cx + i * w * 0.19, h);
  }
  cairo_stroke(cr);
  Scatter sc(5);
  for (int i = 0; i < 9; ++i) bat(cr, cx + sc.range(-0.38, 0.38) * w, h * sc.range(0.3, 0.8), 12, sc.next(), 1);
  // collar
  cairo_move_to(cr, cx - w * 0.15, h * 0.05);
  cairo_curve_to(cr, cx - w * 0.1, h * 0.16, cx + w * 0.1, h * 0.16, cx + w * 0.15, h * 0.05);
  cairo_curve_to(cr, cx + w * 0.1, h * 0.1, cx - w * 0.1, h * 0.1, cx - w * 0.15, h * 0.05);
  cairo_close_path(cr);
  fillOutlined(cr, pal::slime, kLine);
}

// The shelf along the bottom where the tools lie.
void toolPanel(cairo_t* cr, double w, double h) {
  // A counter: where drawn with bleed, its body runs on down past the design area's bottom.
  const double bottom = std::max(h, drawnArea(cr).y1);
  const bool runsOn = bottom > h;
  roundRect(cr, 3, h * 0.12, w - 6, (runsOn ? bottom + 30 : h * 0.97) - h * 0.12, 18);
  fillOutlined(cr, hex(0x4a2b7a), kLine * 1.5);
  roundRect(cr, 9, h * 0.18, w - 18, h * 0.73, 13);
  setColor(cr, pal::nightDeep, 0.45);
  cairo_fill(cr);
  roundRect(cr, 3, h * 0.12, w - 6, h * 0.1, 8);
  fillOutlined(cr, pal::pumpkin, kLine);
  Scatter sc(11);
  for (int i = 0; i < 14; ++i) sparkle(cr, sc.range(15, w - 15), h * sc.range(0.3, 0.9), 2.2, pal::lavender, 0.5);
  for (int side : {0, 1}) pumpkin(cr, side ? w - 12 : 12, h * 0.14, 16, true, 1.2);
  // The counter's front below: panels with a trim, and more of its sparkle.
  for (double y = h * 0.97; runsOn && y < bottom; y += h * 0.5) {
    roundRect(cr, 12, y + 4, w - 24, h * 0.42, 10);
    setColor(cr, pal::nightDeep, 0.4);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) sparkle(cr, sc.range(20, w - 20), y + h * sc.range(0.1, 0.4), 2, pal::lavender, 0.45);
  }
}

// A flat arrow on the shelf: it turns the shelf's pages, unlike the door that leaves the salon.
void pageButton(cairo_t* cr, double w, double h, bool next) { pageArrow(cr, w, h, next ? 1 : -1); }

}  // namespace

void addSalonPictures(Pictures& out) {
  // The phone background stands unscaled in a layer at 84 % that stretches it by 1.26.
  const double roomStretch = salon::kPhoneLayerScaleY * salon::kPhoneBackgroundScaleY;
  out.push_back(withBleed({"Playarea_Background-i-phone-5.png", 320, 568, 320, 568 * roomStretch, room},
                          screen_bleed::kBackdrop, 1, roomStretch));
  out.push_back(withBleed(stretched("Background.png", 320, 568, room), screen_bleed::kBackdrop, kSx, kSy));
  out.push_back(onSalon("Playarea_chair.png", 600, 640, chair));
  for (int girl = 1; girl <= 3; ++girl) {
    out.push_back(onSalon("Character" + std::to_string(girl) + "_Body.png", 520, 440,
                          [girl](cairo_t* cr, double w, double h) { body(cr, w, h, girl); }));
  }
  out.push_back(onSalon("Playarea_salon_character_cloth.png", 560, 420, cape));
  out.push_back(withBleed(onSalon("Tool_Panel.png", 768, 210, toolPanel), screen_bleed::kBelow, kSx,
                          kSy * salon::kPhoneLayerScaleY));
  out.push_back(onSalon("Nxt_Button.png", 64, 76, [](cairo_t* cr, double w, double h) { pageButton(cr, w, h, true); }));
  out.push_back(
      onSalon("Prev_Button.png", 64, 76, [](cairo_t* cr, double w, double h) { pageButton(cr, w, h, false); }));
  salonart::addStrandPictures(out);
  salonart::addToolPictures(out);
  salonart::addEffectPictures(out);
}

}  // namespace art
