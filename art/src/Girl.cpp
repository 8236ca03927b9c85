#include "Girl.h"

#include <cmath>

#include "Draw.h"

namespace art {
namespace {

using namespace draw;
constexpr double kPi = 3.14159265358979323846;

void hairBack(cairo_t* cr, double cx, double cy, double r, int kind, Rgb hair, double lw) {
  cairo_new_path(cr);
  if (kind == 1) {  // twin tails
    for (int side : {-1, 1}) {
      cairo_move_to(cr, cx + side * r * 0.8, cy - r * 0.4);
      cairo_curve_to(cr, cx + side * r * 1.9, cy - r * 0.2, cx + side * r * 1.7, cy + r * 1.6, cx + side * r * 1.25,
                     cy + r * 2.5);
      cairo_curve_to(cr, cx + side * r * 1.1, cy + r * 1.7, cx + side * r * 0.9, cy + r * 0.8, cx + side * r * 0.6,
                     cy + r * 0.3);
      cairo_close_path(cr);
    }
    fillOutlined(cr, hair, lw);
    ellipse(cr, cx, cy - r * 0.05, r * 1.08, r * 1.08);
    fillOutlined(cr, hair, lw);
  } else if (kind == 2) {  // messy bob with spikes
    cairo_move_to(cr, cx - r * 1.12, cy + r * 0.1);
    for (int i = 0; i <= 8; ++i) {
      const double a = kPi + i * kPi / 8;
      const double rr = r * (i % 2 ? 1.32 : 1.1);
      cairo_line_to(cr, cx + rr * std::cos(a), cy - r * 0.05 + rr * std::sin(a));
    }
    cairo_line_to(cr, cx + r * 1.15, cy + r * 0.9);
    cairo_line_to(cr, cx + r * 0.9, cy + r * 0.75);
    cairo_line_to(cr, cx + r * 0.95, cy + r * 1.05);
    cairo_line_to(cr, cx - r * 0.95, cy + r * 1.05);
    cairo_line_to(cr, cx - r * 0.9, cy + r * 0.75);
    cairo_line_to(cr, cx - r * 1.15, cy + r * 0.9);
    cairo_close_path(cr);
    fillOutlined(cr, hair, lw);
  } else {  // long waves
    cairo_move_to(cr, cx - r * 1.05, cy - r * 0.3);
    cairo_curve_to(cr, cx - r * 1.2, cy - r * 1.5, cx + r * 1.2, cy - r * 1.5, cx + r * 1.05, cy - r * 0.3);
    for (int i = 0; i < 4; ++i) {
      const double y = cy + r * (0.2 + i * 0.55);
      cairo_curve_to(cr, cx + r * 1.45, y, cx + r * 1.0, y + r * 0.25, cx + r * 1.3, y + r * 0.55);
    }
    cairo_line_to(cr, cx - r * 1.3, cy + r * 2.4);
    for (int i = 3; i >= 0; --i) {
      const double y = cy + r * (0.2 + i * 0.55);
      cairo_curve_to(cr, cx - r * 1.0, y + r * 0.25, cx - r * 1.45, y, cx - r * 1.05, y - r * 0.3);
    }
    cairo_close_path(cr);
    fillOutlined(cr, hair, lw);
  }
}

void hairFront(cairo_t* cr, double cx, double cy, double r, int kind, Rgb hair, double lw) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r * 1.02, cy - r * 0.05);
  cairo_curve_to(cr, cx - r * 1.05, cy - r * 1.2, cx + r * 1.05, cy - r * 1.2, cx + r * 1.02, cy - r * 0.05);
  const int locks = kind == 2 ? 5 : 4;
  for (int i = 0; i < locks; ++i) {
    const double x1 = cx + r * 1.02 - (i + 1) * 2.04 * r / locks;
    const double dip = kind == 3 ? 0.25 : 0.45;
    cairo_curve_to(cr, cx + r * 1.02 - (i + 0.3) * 2.04 * r / locks, cy - r * dip, x1 + r * 0.15, cy - r * (dip + 0.15),
                   x1, cy - r * (i % 2 ? 0.55 : 0.3));
  }
  cairo_close_path(cr);
  fillOutlined(cr, hair, lw);
  // A glossy streak.
  setColor(cr, pal::white, 0.3);
  cairo_set_line_width(cr, r * 0.08);
  cairo_arc(cr, cx, cy - r * 0.15, r * 0.85, kPi * 1.15, kPi * 1.4);
  cairo_stroke(cr);
}

void eye(cairo_t* cr, double x, double y, double r, Rgb iris, bool closed, double lw) {
  if (closed) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y - r * 0.1, r * 0.22, kPi * 0.15, kPi * 0.85);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    return;
  }
  ellipse(cr, x, y, r * 0.23, r * 0.29);
  fillOutlined(cr, pal::white, lw * 0.8, false);
  ellipse(cr, x, y + r * 0.04, r * 0.17, r * 0.22);
  fillOutlined(cr, iris, 0);
  ellipse(cr, x, y + r * 0.06, r * 0.09, r * 0.12);
  setColor(cr, pal::outline);
  cairo_fill(cr);
  ellipse(cr, x - r * 0.06, y - r * 0.06, r * 0.06, r * 0.07);
  setColor(cr, pal::white);
  cairo_fill(cr);
  ellipse(cr, x + r * 0.06, y + r * 0.12, r * 0.03, r * 0.03);
  cairo_fill(cr);
  // Lashes.
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, lw * 0.9);
  cairo_arc(cr, x, y, r * 0.26, kPi * 1.1, kPi * 1.9);
  cairo_stroke(cr);
}

}  // namespace

GirlLook girlLook(int kind) {
  switch (kind) {
    case 2: return {pal::zombieSkin, pal::zombieHair, hex(0x8a5cc7), pal::pumpkin, hex(0xe8553a)};
    case 3: return {pal::wolfSkin, pal::wolfHair, hex(0x2f9e8f), pal::bone, pal::gold};
    default: return {pal::vampireSkin, pal::vampireHair, hex(0x2b1d3a), pal::red, hex(0xd6245a)};
  }
}

void drawGirl(cairo_t* cr, double cx, double cy, double r, const GirlPose& pose) {
  const GirlLook look = girlLook(pose.kind);
  const double lw = r * 0.07;

  // Vampire cape behind everything.
  if (pose.kind == 1) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r * 0.6, cy + r * 0.95);
    cairo_curve_to(cr, cx - r * 1.6, cy + r * 2.2, cx - r * 1.7, cy + r * 3.6, cx - r * 1.5, cy + r * 4.1);
    cairo_line_to(cr, cx + r * 1.5, cy + r * 4.1);
    cairo_curve_to(cr, cx + r * 1.7, cy + r * 3.6, cx + r * 1.6, cy + r * 2.2, cx + r * 0.6, cy + r * 0.95);
    cairo_close_path(cr);
    fillOutlined(cr, pal::red.darker(0.1), lw);
  }
  // Werewolf tail.
  if (pose.kind == 3) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + r * 0.6, cy + r * 3.1);
    cairo_curve_to(cr, cx + r * 1.9, cy + r * 3.2, cx + r * 2.0, cy + r * 1.8, cx + r * 1.55, cy + r * 1.5);
    cairo_curve_to(cr, cx + r * 1.7, cy + r * 2.3, cx + r * 1.2, cy + r * 2.8, cx + r * 0.6, cy + r * 2.7);
    cairo_close_path(cr);
    fillOutlined(cr, pal::wolfFur, lw);
  }
  hairBack(cr, cx, cy, r, pose.kind, look.hair, lw);

  // Legs and shoes.
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    roundRect(cr, cx + side * r * 0.35 - r * 0.14, cy + r * 3.2, r * 0.28, r * 1.2, r * 0.12);
    fillOutlined(cr, pose.kind == 2 ? look.skin : hex(0x3a2350), lw);
    if (pose.kind == 2) {  // striped stockings
      setColor(cr, pal::outline, 0.5);
      cairo_set_line_width(cr, lw * 0.6);
      for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, cx + side * r * 0.35 - r * 0.13, cy + r * (3.5 + k * 0.25));
        cairo_line_to(cr, cx + side * r * 0.35 + r * 0.13, cy + r * (3.5 + k * 0.25));
      }
      cairo_stroke(cr);
    }
    ellipse(cr, cx + side * r * 0.42, cy + r * 4.45, r * 0.3, r * 0.17);
    fillOutlined(cr, look.dressTrim.darker(0.2), lw);
  }
  // Dress.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r * 0.5, cy + r * 1.0);
  cairo_line_to(cr, cx + r * 0.5, cy + r * 1.0);
  cairo_curve_to(cr, cx + r * 0.65, cy + r * 2.0, cx + r * 1.2, cy + r * 2.8, cx + r * 1.15, cy + r * 3.35);
  cairo_curve_to(cr, cx + r * 0.4, cy + r * 3.6, cx - r * 0.4, cy + r * 3.6, cx - r * 1.15, cy + r * 3.35);
  cairo_curve_to(cr, cx - r * 1.2, cy + r * 2.8, cx - r * 0.65, cy + r * 2.0, cx - r * 0.5, cy + r * 1.0);
  cairo_close_path(cr);
  fillOutlined(cr, look.dress, lw);
  // Hem trim and belt.
  setColor(cr, look.dressTrim);
  cairo_set_line_width(cr, r * 0.14);
  cairo_move_to(cr, cx - r * 1.08, cy + r * 3.25);
  cairo_curve_to(cr, cx - r * 0.4, cy + r * 3.48, cx + r * 0.4, cy + r * 3.48, cx + r * 1.08, cy + r * 3.25);
  cairo_stroke(cr);
  cairo_new_path(cr);
  roundRect(cr, cx - r * 0.62, cy + r * 1.9, r * 1.24, r * 0.22, r * 0.1);
  fillOutlined(cr, look.dressTrim, lw * 0.8);
  if (pose.kind == 2) {  // patch with stitches
    cairo_new_path(cr);
    cairo_rectangle(cr, cx + r * 0.15, cy + r * 2.5, r * 0.42, r * 0.36);
    fillOutlined(cr, pal::pumpkin, lw * 0.7);
  }
  if (pose.kind == 3) {  // fur collar
    for (int i = -2; i <= 2; ++i) {
      ellipse(cr, cx + i * r * 0.24, cy + r * 1.05, r * 0.2, r * 0.16);
      fillOutlined(cr, pal::wolfFur.lighter(0.25), lw * 0.7);
    }
  }
  if (pose.kind == 1) {  // collar points
    cairo_new_path(cr);
    for (int side : {-1, 1}) {
      cairo_move_to(cr, cx, cy + r * 1.0);
      cairo_line_to(cr, cx + side * r * 0.75, cy + r * 0.75);
      cairo_line_to(cr, cx + side * r * 0.45, cy + r * 1.3);
      cairo_close_path(cr);
    }
    fillOutlined(cr, pal::red, lw * 0.8);
  }

  // Arms.
  for (int side : {-1, 1}) {
    const bool up = pose.wave && side == 1;
    cairo_save(cr);
    cairo_translate(cr, cx + side * r * 0.62, cy + r * 1.35);
    cairo_rotate(cr, up ? -2.3 : -side * 0.3);  // hands a little away from the dress
    cairo_new_path(cr);
    roundRect(cr, -r * 0.13, 0, r * 0.26, r * 1.25, r * 0.13);
    fillOutlined(cr, look.skin, lw);
    ellipse(cr, 0, r * 1.3, r * 0.18, r * 0.18);
    fillOutlined(cr, look.skin, lw);
    if (pose.kind == 2 && side == -1) {  // bandage
      setColor(cr, pal::bone);
      cairo_rectangle(cr, -r * 0.13, r * 0.45, r * 0.26, r * 0.3);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
  // Ears.
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    if (pose.kind == 1) {
      cairo_move_to(cr, cx + side * r * 0.92, cy - r * 0.05);
      cairo_line_to(cr, cx + side * r * 1.35, cy - r * 0.35);
      cairo_line_to(cr, cx + side * r * 0.95, cy + r * 0.3);
    } else {
      ellipse(cr, cx + side * r * 0.98, cy + r * 0.08, r * 0.18, r * 0.24);
    }
    fillOutlined(cr, look.skin, lw);
  }
  // Head.
  ellipse(cr, cx, cy, r, r * 0.95);
  fillOutlined(cr, look.skin, lw);
  // Cheeks.
  for (int side : {-1, 1}) {
    ellipse(cr, cx + side * r * 0.58, cy + r * 0.38, r * 0.16, r * 0.09);
    setColor(cr, pal::pink, 0.45);
    cairo_fill(cr);
  }
  eye(cr, cx - r * 0.38, cy + r * 0.08, r, look.eyes, pose.eyesClosed, lw);
  eye(cr, cx + r * 0.38, cy + r * 0.08, r, look.eyes, pose.eyesClosed, lw);
  // Mouth.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - r * 0.2, cy + r * 0.5);
  cairo_curve_to(cr, cx - r * 0.1, cy + r * 0.68, cx + r * 0.1, cy + r * 0.68, cx + r * 0.2, cy + r * 0.5);
  cairo_close_path(cr);
  fillOutlined(cr, hex(0xb2304f), lw * 0.7, false);
  if (pose.kind != 2) {  // fangs
    cairo_new_path(cr);
    for (int side : {-1, 1}) {
      cairo_move_to(cr, cx + side * r * 0.15, cy + r * 0.53);
      cairo_line_to(cr, cx + side * r * 0.09, cy + r * 0.53);
      cairo_line_to(cr, cx + side * r * 0.12, cy + r * 0.64);
      cairo_close_path(cr);
    }
    setColor(cr, pal::white);
    cairo_fill(cr);
  }
  if (pose.kind == 2) {  // stitches across the cheek
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, lw * 0.6);
    cairo_move_to(cr, cx + r * 0.45, cy - r * 0.45);
    cairo_line_to(cr, cx + r * 0.8, cy - r * 0.15);
    for (int k = 0; k < 3; ++k) {
      const double t = (k + 0.5) / 3;
      const double x = cx + r * (0.45 + 0.35 * t), y = cy - r * (0.45 - 0.3 * t);
      cairo_move_to(cr, x - r * 0.06, y + r * 0.07);
      cairo_line_to(cr, x + r * 0.06, y - r * 0.07);
    }
    cairo_stroke(cr);
  }
  hairFront(cr, cx, cy, r, pose.kind, look.hair, lw);
  if (pose.kind == 3) {  // wolf ears on top
    for (int side : {-1, 1}) {
      cairo_new_path(cr);
      cairo_move_to(cr, cx + side * r * 0.25, cy - r * 0.85);
      cairo_line_to(cr, cx + side * r * 0.75, cy - r * 1.45);
      cairo_line_to(cr, cx + side * r * 0.85, cy - r * 0.6);
      cairo_close_path(cr);
      fillOutlined(cr, pal::wolfFur, lw);
      cairo_move_to(cr, cx + side * r * 0.42, cy - r * 0.85);
      cairo_line_to(cr, cx + side * r * 0.72, cy - r * 1.25);
      cairo_line_to(cr, cx + side * r * 0.76, cy - r * 0.75);
      cairo_close_path(cr);
      setColor(cr, pal::pinkLight);
      cairo_fill(cr);
    }
  }
  if (pose.kind == 1) {  // a bat hair clip
    bat(cr, cx + r * 0.55, cy - r * 0.8, r * 0.6, 0.2, lw * 0.6);
  }
  if (pose.kind == 2) {  // a bolt
    cairo_new_path(cr);
    roundRect(cr, cx - r * 1.28, cy - r * 0.1, r * 0.3, r * 0.18, r * 0.05);
    fillOutlined(cr, pal::stone, lw * 0.7);
  }
}

}  // namespace art
