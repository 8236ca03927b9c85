// What the salon's tools put on screen: foam, drops, the washing hand, the towel, the moving
// shower head, the hint hand, the probe and the colour sparkle.

#include <cmath>
#include <utility>

#include "SalonArt.h"

namespace art::salonart {

using namespace draw;

namespace {

void bubble(cairo_t* cr, double w, double h) {
  ellipse(cr, w / 2, h / 2, w * 0.44, h * 0.44);
  // The outer radius, 0.45 w, is just over the ellipse's 0.44 w, so the last stop falls at the
  // rim. Alpha dips to 0.75 at the 0.7 stop and rises again to 0.9, which makes the edge look
  // denser than the film inside.
  cairo_pattern_t* g = cairo_pattern_create_radial(w * 0.4, h * 0.4, 1, w / 2, h / 2, w * 0.45);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(g, 0.7, 0.85, 0.9, 1, 0.75);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.7, 0.6, 0.95, 0.9);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColor(cr, pal::nightLight, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  ellipse(cr, w * 0.36, h * 0.34, w * 0.1, h * 0.07);
  setColor(cr, pal::white);
  cairo_fill(cr);
}

void drop(cairo_t* cr, double w, double h) {
  cairo_move_to(cr, w / 2, h * 0.05);
  cairo_curve_to(cr, w * 0.55, h * 0.3, w * 0.92, h * 0.5, w * 0.92, h * 0.68);
  // The half circle passes through the bottom, from x = 0.92 w, where the first curve ended, to
  // 0.08 w, where the next begins. Its radius depends on w alone: at 12 x 16 it reaches 10.88 +
  // 5.04 = 15.92, just inside the canvas, so a flatter shape would cut it off.
  cairo_arc(cr, w / 2, h * 0.68, w * 0.42, 0, kPi);
  cairo_curve_to(cr, w * 0.08, h * 0.5, w * 0.45, h * 0.3, w / 2, h * 0.05);
  cairo_close_path(cr);
  fillOutlined(cr, hex(0x8fd8ff), 0.9);
  ellipse(cr, w * 0.38, h * 0.66, w * 0.1, h * 0.1);
  setColor(cr, pal::white, 0.9);
  cairo_fill(cr);
}

void hand(cairo_t* cr, double cx, double cy, double s, Rgb skin) {
  // palm and four fingers pointing up, thumb to the left
  for (int i = 0; i < 4; ++i) {
    roundRect(cr, cx - s * 0.32 + i * s * 0.17, cy - s * (0.75 - (i == 1 || i == 2 ? 0.06 : 0)), s * 0.15, s * 0.55,
              s * 0.075);
    fillOutlined(cr, skin, kLine);
  }
  // Painted after the fingers to hide their lower ends, which reach at least 0.1 s below the
  // palm's top edge.
  roundRect(cr, cx - s * 0.36, cy - s * 0.3, s * 0.72, s * 0.62, s * 0.22);
  fillOutlined(cr, skin, kLine);
  cairo_save(cr);
  // Moves the origin to the palm's left edge so that the thumb turns about its own base; the
  // negative angle leans it outwards to the left.
  cairo_translate(cr, cx - s * 0.36, cy);
  cairo_rotate(cr, -0.8);
  roundRect(cr, -s * 0.08, -s * 0.4, s * 0.16, s * 0.42, s * 0.08);
  fillOutlined(cr, skin, kLine);
  cairo_restore(cr);
}

void shampooHand(cairo_t* cr, double w, double h) {
  hand(cr, w * 0.5, h * 0.55, std::min(w, h) * 0.8, pal::vampireSkin.mix(pal::pinkLight, 0.3));
  Scatter sc(3);
  for (int i = 0; i < 9; ++i) {
    // Drawn once and used for both radii to keep the foam round. The 4 to 9 range is in canvas
    // points and doesn't grow with the picture.
    const double r = sc.range(4, 9);
    ellipse(cr, w * sc.range(0.15, 0.85), h * sc.range(0.05, 0.4), r, r);
    fillOutlined(cr, pal::white, 0.8, false);
  }
}

void towelOnFace(cairo_t* cr, double w, double h) {
  cairo_move_to(cr, w * 0.1, h * 0.2);
  cairo_curve_to(cr, w * 0.4, h * 0.05, w * 0.7, h * 0.1, w * 0.92, h * 0.18);
  cairo_curve_to(cr, w * 0.98, h * 0.5, w * 0.9, h * 0.8, w * 0.88, h * 0.92);
  cairo_curve_to(cr, w * 0.6, h * 0.98, w * 0.3, h * 0.9, w * 0.08, h * 0.95);
  // Ends at the starting point of the outline, so the towel closes without a straight edge.
  cairo_curve_to(cr, w * 0.02, h * 0.6, w * 0.12, h * 0.4, w * 0.1, h * 0.2);
  cairo_close_path(cr);
  fillOutlined(cr, pal::lavender, kLine * 1.2);
  setColor(cr, pal::violet, 0.6);
  cairo_set_line_width(cr, 3);
  // Both stripes go into one path and share the single stroke after the loop.
  for (double y : {0.3, 0.82}) {
    cairo_move_to(cr, w * 0.1, h * y);
    cairo_curve_to(cr, w * 0.4, h * (y - 0.05), w * 0.7, h * (y + 0.04), w * 0.92, h * y);
  }
  cairo_stroke(cr);
  bat(cr, w * 0.5, h * 0.56, w * 0.18, 0.5, 1);
}

// Drawn around the salon's numbers: the head's face where the spray starts, turned towards
// where it rinses, and the handle under the finger (the picture's anchor). No hose: one
// would hang across her face.
void movingShower(cairo_t* cr, double w, double h) {
  using namespace salon;
  auto at = [&](double fx, double fy) { return std::pair{fx * w, (1 - fy) * h}; };
  const auto [nx, ny] = at(kShowerNozzle.x, kShowerNozzle.y);
  const auto [fx, fy] = at(kShowerHeadAnchor.x, kShowerHeadAnchor.y);
  const auto [rx, ry] = at(kShowerHeadAnchor.x + kShowerRinseOffset.x * kSyOverSx / kShowerPicture.x,
                           kShowerHeadAnchor.y + kShowerRinseOffset.y / kShowerPicture.y);
  const double spray = std::atan2(ry - ny, rx - nx);  // the way the water leaves the face
  const double r = w * 0.2;                           // the rose's radius
  const double cx = nx - std::cos(spray) * r * 0.35, cy = ny - std::sin(spray) * r * 0.35;
  const double hx = fx + (fx - cx) * 0.35, hy = fy + (fy - cy) * 0.35;  // the handle's end
  // the handle, from the rose's back to below the finger
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, std::atan2(hy - cy, hx - cx));
  const double length = std::hypot(hx - cx, hy - cy);
  roundRect(cr, 0, -w * 0.055, length, w * 0.11, w * 0.05);
  fillOutlined(cr, pal::teal, kLine);
  roundRect(cr, length * 0.55, -w * 0.035, length * 0.3, w * 0.07, w * 0.03);
  fillOutlined(cr, pal::slime, 1, false);
  cairo_restore(cr);
  // the rose, its face across the spray, holes on the face
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, spray - kPi / 2);  // local +y is the spray's way
  ellipse(cr, 0, 0, r, r * 0.55);
  fillOutlined(cr, pal::teal, kLine);
  ellipse(cr, 0, r * 0.2, r * 0.82, r * 0.32);
  fillOutlined(cr, pal::stone.lighter(0.3), 1);
  setColor(cr, pal::outline);
  for (int i = -2; i <= 2; ++i) {
    ellipse(cr, i * r * 0.28, r * 0.2 + (i % 2) * r * 0.06, 1.2, 1.2);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void pointingHand(cairo_t* cr, double w, double h) {
  const Rgb skin = pal::bone;
  const double s = w;
  roundRect(cr, w * 0.38, h * 0.04, s * 0.2, h * 0.5, s * 0.1);  // the pointing finger
  fillOutlined(cr, skin, kLine);
  // Covers the base of the finger, which runs down to 0.54 h; the cuff in turn covers the palm's
  // lower edge.
  roundRect(cr, w * 0.2, h * 0.38, w * 0.62, h * 0.42, w * 0.2);
  fillOutlined(cr, skin, kLine);
  for (int i = 0; i < 3; ++i) {
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, w * (0.55 + i * 0.08), h * 0.45);
    cairo_line_to(cr, w * (0.55 + i * 0.08), h * 0.55);
    cairo_stroke(cr);
  }
  roundRect(cr, w * 0.26, h * 0.78, w * 0.5, h * 0.18, 4);  // a striped cuff
  fillOutlined(cr, pal::pumpkin, kLine);
}

void dot(cairo_t* cr, double w, double h) {
  ellipse(cr, w / 2, h / 2, w * 0.45, h * 0.45);
  setColor(cr, pal::black);
  cairo_fill(cr);
}

void hairSparkle(cairo_t* cr, double w, double h) { sparkle(cr, w / 2, h / 2, w * 0.45, pal::white); }

}  // namespace

void addEffectPictures(Pictures& out) {
  out.push_back(uniform("ShampooBubble.png", 26, 26, bubble));
  out.push_back(uniform("sprywater.png", 12, 16, drop));
  out.push_back(uniform("HairParticleImage.png", 22, 22, hairSparkle));
  out.push_back(onSalon("ShampooHand.png", 170, 160, shampooHand));
  out.push_back(onSalon("Towel_On_Face.png", 240, 200, towelOnFace));
  // The size must stay kShowerPicture, because movingShower divides the rinse offset by it.
  out.push_back(onSalon("Moving_Shower.png", salon::kShowerPicture.x, salon::kShowerPicture.y, movingShower));
  // The scale enlarges the sprite's own size to 110 / k by 140 / k, while the drawing function
  // still gets the on-screen size.
  out.push_back(onSalon("HairSalonHand.png", 110, 140, pointingHand, salon::kHintHandScale));
  out.push_back(onSalon("Black_Dot.png", 30, 30, dot));
}

}  // namespace art::salonart
