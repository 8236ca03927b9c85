// The make-up overlays laid on the face (eye colours, eye shadows, eyelashes, lips, blushes,
// earrings) and the panel thumbnails that show each of them.

#include <cmath>
#include <string>

#include "Draw.h"
#include "MakeUpArt.h"
#include "MakeUpItems.h"

namespace art::makeup {
namespace {

using MakeUpLayout::faceSprite;
using MakeUpLayout::Role;

using namespace makeup_items;

constexpr double kPi = 3.14159265358979323846;
// Outline width shared by the irises, the lips and the thumbnails' plain eyes. The smaller shapes,
// such as the blush motifs and the earrings, pass finer widths of their own.
constexpr double kLine = 1.3;
// Skin for the thumbnails' patches. The overlays paint no skin, since they are laid over the
// girl's own face.
constexpr Rgb kSkin = hex(0xf3dcd0);

// Joins prefix, item number and suffix into a picture's file name: "makeup_lips_" with 3 gives
// "makeup_lips_3.png".
std::string named(const char* prefix, int k, const char* suffix = ".png") {
  return prefix + std::to_string(k) + suffix;
}

// ---- eye colours ----

// The iris at the eyeball sprite's build scale, in screen points: the plain eyeball's size.
constexpr double kIrisR = 11.3;

// Draws one complete iris centred on c, in layers from back to front: shaded disc, outline, specks
// for number 9, pupil, catch lights. k counts from 1 and is used unchecked as an index into
// kIrises, so it must stay within that table.
void drawIris(cairo_t* cr, P c, int k) {
  const Iris& iris = kIrises[k - 1];
  const double r = kIrisR;
  // The gradient's small starting circle sits a fifth of the radius above the centre, so the pale
  // spot lies high in the iris and the rim darkens more quickly at the top than at the bottom.
  cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y - r * 0.2, r * 0.1, c.x, c.y, r);
  const Rgb in = iris.colour.lighter(0.35), out = iris.colour.darker(0.3);
  cairo_pattern_add_color_stop_rgb(g, 0, in.r, in.g, in.b);
  cairo_pattern_add_color_stop_rgb(g, 0.7, iris.colour.r, iris.colour.g, iris.colour.b);
  cairo_pattern_add_color_stop_rgb(g, 1, out.r, out.g, out.b);
  draw::ellipse(cr, c.x, c.y, r, r);
  cairo_set_source(cr, g);
  // The path is kept after the fill so that the stroke below can outline the same circle.
  cairo_fill_preserve(cr);
  // The context holds its own reference to its source, so the pattern can be released here without
  // upsetting later drawing.
  cairo_pattern_destroy(g);
  draw::setColor(cr, pal::outline);
  cairo_set_line_width(cr, kLine);
  cairo_stroke(cr);
  if (k == 9) {  // a galaxy: specks of stars in a night iris
    draw::Scatter sc(7);
    for (int i = 0; i < 14; ++i) {
      // Distances run from 3 to 9.3 points. A speck of radius 0.8 therefore ends by 10.1, inside
      // the outline, whose inner edge lies at 11.3 - 0.65 = 10.65.
      const double a = sc.range(0, 2 * kPi), d = sc.range(3, r - 2);
      draw::ellipse(cr, c.x + std::cos(a) * d, c.y + std::sin(a) * d, 0.8, 0.8);
      draw::setColor(cr, i % 2 ? pal::pinkLight : pal::moon);
      cairo_fill(cr);
    }
  }
  // One colour serves all the pupils, stroked or filled. The path has to be empty here, because
  // the spiral begins with cairo_line_to, which would otherwise join on to whatever point was
  // left.
  draw::setColor(cr, pal::outline);
  cairo_new_path(cr);
  switch (iris.pupil) {
    case Iris::kRound: draw::ellipse(cr, c.x, c.y, r * 0.45, r * 0.45); break;
    case Iris::kSlit: draw::ellipse(cr, c.x, c.y, r * 0.16, r * 0.72); break;
    case Iris::kHeart:
      cairo_move_to(cr, c.x, c.y + r * 0.45);
      cairo_curve_to(cr, c.x - r * 0.75, c.y - r * 0.05, c.x - r * 0.35, c.y - r * 0.65, c.x, c.y - r * 0.2);
      cairo_curve_to(cr, c.x + r * 0.35, c.y - r * 0.65, c.x + r * 0.75, c.y - r * 0.05, c.x, c.y + r * 0.45);
      break;
    case Iris::kStar: draw::starPath(cr, c.x, c.y, r * 0.55, r * 0.24, 5); break;
    case Iris::kSpiral:
      // The angle t grows by 0.2 up to 12.4, just short of two full turns, while the distance from
      // the centre grows from 0.9 to about 8.6 points, so the spiral stays inside the iris.
      for (int i = 0; i * 0.2 < 4 * kPi; ++i) {
        const double t = i * 0.2;
        const double d = r * 0.08 + t * r * 0.055;
        cairo_line_to(cr, c.x + std::cos(t) * d, c.y + std::sin(t) * d);
      }
      cairo_set_line_width(cr, 1.6);
      // This pupil is a line, not an area. Stroking also empties the path, so the shared fill
      // after the switch finds nothing to paint and does not flood the spiral.
      cairo_stroke(cr);
      break;
    case Iris::kPumpkin:
      // Two triangles for eyes and a curved mouth. The triangles are left open because filling
      // closes each subpath by itself.
      cairo_move_to(cr, c.x - r * 0.3, c.y - r * 0.05);
      cairo_line_to(cr, c.x - r * 0.15, c.y - r * 0.35);
      cairo_line_to(cr, c.x, c.y - r * 0.05);
      cairo_move_to(cr, c.x, c.y - r * 0.05);
      cairo_line_to(cr, c.x + r * 0.15, c.y - r * 0.35);
      cairo_line_to(cr, c.x + r * 0.3, c.y - r * 0.05);
      cairo_move_to(cr, c.x - r * 0.4, c.y + r * 0.15);
      cairo_curve_to(cr, c.x - r * 0.2, c.y + r * 0.5, c.x + r * 0.2, c.y + r * 0.5, c.x + r * 0.4, c.y + r * 0.15);
      cairo_close_path(cr);
      break;
  }
  cairo_fill(cr);
  // The catch lights that make an eye look alive.
  draw::ellipse(cr, c.x + r * 0.35, c.y - r * 0.38, r * 0.24, r * 0.2);
  // Set once for both catch lights. They come last so that they lie over the pupil as well as the
  // iris.
  draw::setColor(cr, pal::white, 0.95);
  cairo_fill(cr);
  draw::ellipse(cr, c.x - r * 0.35, c.y + r * 0.35, r * 0.1, r * 0.1);
  cairo_fill(cr);
}

// ---- eye shadows ----

void eyeOval(cairo_t* cr, P e, double grow = 0) {
  // Adds the eye's oval to the path and leaves the painting to the caller. grow is in points and
  // widens both radii alike, so 0.5 makes the oval one point wider and one point taller overall.
  const Face& f = face();
  draw::ellipse(cr, e.x, e.y, f.eyeRx + grow, f.eyeRy + grow);
}

// Paints the shadow of one eye centred on e. side is -1 for the left eye and 1 for the right, and
// multiplies the horizontal offsets so that the shape stretches away from the nose on both.
void drawShadow(cairo_t* cr, int k, P e, double side) {
  const Face& f = face();
  const Shadow& s = kShadows[k - 1];
  // The left brow's height is used for both eyes, so the two shadows end at the same level.
  const double top = f.browL.y + 3;  // just under the brow
  // The shadow is built in a group of its own because the eye is taken out of it below with
  // DEST_OUT. Done straight on the canvas, that would also erase whatever had been drawn there
  // before.
  cairo_push_group(cr);
  // The colours run from the eye's vertical radius to 4 points above top, where they have faded to
  // nothing. s.outer colours the ring next to the eye and s.inner takes over further out.
  cairo_pattern_t* g = cairo_pattern_create_radial(e.x, e.y, f.eyeRy, e.x, e.y, e.y - top + 4);
  cairo_pattern_add_color_stop_rgba(g, 0, s.outer.r, s.outer.g, s.outer.b, 0.95);
  cairo_pattern_add_color_stop_rgba(g, 0.5, s.inner.r, s.inner.g, s.inner.b, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 0.85, s.inner.r, s.inner.g, s.inner.b, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 1, s.inner.r, s.inner.g, s.inner.b, 0);
  cairo_new_path(cr);
  cairo_move_to(cr, e.x - side * (f.eyeRx + 4), e.y + 2);
  // A winged shadow ends 14 points beyond the eye's radius and 6 above its centre. Without a wing
  // it ends 7 beyond and 2 below, since subtracting -2 moves down the canvas.
  cairo_curve_to(cr, e.x - side * (f.eyeRx + 6), top - 2, e.x + side * (f.eyeRx + 2), top - 6,
                 e.x + side * (f.eyeRx + (s.wing ? 14 : 7)), e.y - (s.wing ? 6 : -2));
  cairo_close_path(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  if (s.glitter) {
    // The number given to Scatter differs by shade and by eye: shade 3 passes 93 for the left eye
    // and 94 for the right.
    draw::Scatter sc(static_cast<uint32_t>(k * 31 + (side > 0 ? 1 : 0)));
    for (int i = 0; i < 16; ++i) {
      // The lowest specks can fall within the eye's oval near its middle, which is why the glitter
      // has to be drawn before the eye is taken out.
      const double x = e.x + sc.range(-f.eyeRx, f.eyeRx), y = sc.range(top + 2, e.y - f.eyeRy * 0.6);
      draw::ellipse(cr, x, y, 0.7, 0.7);
      draw::setColor(cr, pal::white, 0.9);
      cairo_fill(cr);
    }
  }
  // The eye itself stays clear.
  eyeOval(cr, e, 0.5);
  // DEST_OUT takes paint away where the oval is filled, rather than adding any. The oval is half a
  // point larger than the eye, so the shadow's edge does not creep on to it.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// ---- eyelashes ----

void drawLashes(cairo_t* cr, int k, P e, double side) {
  // side is -1 for the left eye and 1 for the right, as in drawShadow, and k again counts from 1.
  const Face& f = face();
  const Lashes& l = kLashes[k - 1];
  // The lashes grow from an oval half a point outside the eye, so the lid line straddles the eye's
  // edge.
  const double rx = f.eyeRx + 0.5, ry = f.eyeRy + 0.5;
  // The upper lid line, thicker at the outer corner.
  cairo_new_path(cr);
  // Angles from pi to two pi give the upper half of the oval, because y grows downwards here. The
  // 25 points follow it from left to right.
  for (int i = 0; i <= 24; ++i) {
    const double a = kPi + kPi * i / 24;
    cairo_line_to(cr, e.x + std::cos(a) * rx, e.y + std::sin(a) * ry);
  }
  draw::setColor(cr, l.colour);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  if (l.wing) {
    // The outer corner, from which the wing rises to a tip 9 points further out and 9 above the
    // eye's centre. It is filled in the lash colour that was set for the lid line.
    const double ox = e.x + side * rx;
    cairo_move_to(cr, ox - side * 6, e.y - 3);
    cairo_line_to(cr, ox + side * 9, e.y - 9);
    cairo_line_to(cr, ox - side * 1, e.y + 1);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // The lashes, longer towards the outer corner.
  cairo_set_line_width(cr, 1.3);
  for (int i = 0; i < l.count; ++i) {
    const double t = (i + 0.5) / l.count;  // inner to outer
    // The left eye's angles mirror the right eye's, so t runs from the nose outwards on both. At t
    // = 0 the right eye starts at 1.12 pi and the left at 1.88 pi, the same height on opposite
    // sides.
    const double a = side > 0 ? kPi * (1.12 + 0.8 * t) : kPi * (1.88 - 0.8 * t);
    const double bx = e.x + std::cos(a) * rx, by = e.y + std::sin(a) * ry;
    // With five lashes t goes from 0.1 to 0.9, so the lengths go from 0.61 to 1.09 times l.length.
    const double len = l.length * (0.55 + 0.6 * t);
    const double dx = std::cos(a), dy = std::sin(a);
    // Curl moves the tip sideways away from the nose and a little up. A lash 10 points long with a
    // curl of 0.5 has its tip shifted 3 points out and 1 point up.
    const double tx = bx + dx * len + side * l.curl * len * 0.6, ty = by + dy * len - l.curl * len * 0.2;
    cairo_move_to(cr, bx, by);
    cairo_curve_to(cr, bx + dx * len * 0.6, by + dy * len * 0.6, tx - side * 1, ty + 1, tx, ty);
    // Set again for each lash, because the bead on the previous tip may have changed the colour.
    draw::setColor(cr, l.colour);
    cairo_stroke(cr);
    if (l.tips) {
      draw::ellipse(cr, tx, ty, 1.1, 1.1);
      draw::setColor(cr, i % 2 ? pal::pink : pal::gold);
      cairo_fill(cr);
    }
  }
  if (l.lower) {
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 5; ++i) {
      const double t = (i + 0.5) / 5;
      // Five short lashes cover the outer half of the lower lid. On the right eye they run from
      // about 0.5 pi, the lowest point, to 0.145 pi near the outer corner, and the left eye
      // mirrors them.
      const double a = side > 0 ? kPi * (0.1 + 0.45 * (1 - t)) : kPi * (0.9 - 0.45 * (1 - t));
      const double bx = e.x + std::cos(a) * rx, by = e.y + std::sin(a) * ry;
      cairo_move_to(cr, bx, by);
      cairo_line_to(cr, bx + std::cos(a) * 3.5, by + std::sin(a) * 3.5);
      draw::setColor(cr, l.colour);
      cairo_stroke(cr);
    }
  }
}

// ---- lips ----

void lipsPath(cairo_t* cr, bool heart) {
  // Lays down the outline of the lips without painting it, replacing any path already there.
  // drawLips uses it for the colour and again as the clip for glitter, so both follow the same
  // shape.
  const Face& f = face();
  const double cx = f.mouth.x, cy = f.mouth.y, w = f.mouthHalfW, h = f.mouthHalfH;
  cairo_new_path(cr);
  if (heart) {
    // The heart starts at its bottom point, climbs the left side to the notch in the top edge and
    // returns down the right.
    cairo_move_to(cr, cx, cy + h * 1.1);
    cairo_curve_to(cr, cx - w * 1.2, cy, cx - w * 0.6, cy - h * 1.5, cx, cy - h * 0.55);
    cairo_curve_to(cr, cx + w * 0.6, cy - h * 1.5, cx + w * 1.2, cy, cx, cy + h * 1.1);
    cairo_close_path(cr);
    return;
  }
  cairo_move_to(cr, cx - w, cy);
  cairo_curve_to(cr, cx - w * 0.6, cy - h * 0.9, cx - w * 0.25, cy - h * 1.05, cx, cy - h * 0.55);
  cairo_curve_to(cr, cx + w * 0.25, cy - h * 1.05, cx + w * 0.6, cy - h * 0.9, cx + w, cy);
  cairo_curve_to(cr, cx + w * 0.6, cy + h * 1.15, cx - w * 0.6, cy + h * 1.15, cx - w, cy);
  cairo_close_path(cr);
}

// Draws the lips in layers: colour and outline, the line between them, then gloss and glitter
// where the entry in kLips asks for them. k counts from 1.
void drawLips(cairo_t* cr, int k) {
  const Face& f = face();
  const Lip& l = kLips[k - 1];
  lipsPath(cr, l.heart);
  if (l.ombre) {
    // Pale in the middle and darker than the named colour at the corners. The fill and outline are
    // done by hand here because fillOutlined is given a single flat colour.
    cairo_pattern_t* g = cairo_pattern_create_radial(f.mouth.x, f.mouth.y, 1, f.mouth.x, f.mouth.y, f.mouthHalfW);
    const Rgb in = l.colour.lighter(0.5);
    cairo_pattern_add_color_stop_rgb(g, 0, in.r, in.g, in.b);
    cairo_pattern_add_color_stop_rgb(g, 1, l.colour.darker(0.2).r, l.colour.darker(0.2).g, l.colour.darker(0.2).b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    draw::setColor(cr, pal::outline);
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
  } else {
    draw::fillOutlined(cr, l.colour, kLine);
  }
  // Where the lips meet.
  const double w = f.mouthHalfW * (l.heart ? 0.55 : 0.92);
  cairo_move_to(cr, f.mouth.x - w, f.mouth.y);
  cairo_curve_to(cr, f.mouth.x - w / 2, f.mouth.y + 1.5, f.mouth.x + w / 2, f.mouth.y + 1.5, f.mouth.x + w, f.mouth.y);
  draw::setColor(cr, l.colour.darker(0.55));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  if (l.gloss) {
    draw::ellipse(cr, f.mouth.x + f.mouthHalfW * 0.3, f.mouth.y + f.mouthHalfH * 0.5, f.mouthHalfW * 0.22,
                  f.mouthHalfH * 0.18);
    draw::setColor(cr, pal::white, 0.75);
    cairo_fill(cr);
  }
  if (l.glitter) {
    draw::Scatter sc(static_cast<uint32_t>(k));
    cairo_save(cr);
    // The specks are picked from a rectangle around the mouth, whose corners lie outside the lips,
    // so they are clipped to the shape. The path is laid again because the earlier strokes used it
    // up.
    lipsPath(cr, l.heart);
    cairo_clip(cr);
    for (int i = 0; i < 18; ++i) {
      draw::ellipse(cr, f.mouth.x + sc.range(-f.mouthHalfW, f.mouthHalfW),
                    f.mouth.y + sc.range(-f.mouthHalfH, f.mouthHalfH), 0.6, 0.6);
      draw::setColor(cr, pal::white, 0.9);
      cairo_fill(cr);
    }
    // Lifts the clip, which would otherwise cut off anything drawn afterwards.
    cairo_restore(cr);
  }
}

// ---- blushes ----

void drawBlush(cairo_t* cr, int k, P c) {
  // Paints one cheek: a soft patch of colour first, then the motif over it. The motifs are not
  // mirrored, so both cheeks show them facing the same way.
  const Face& f = face();
  const Blush& b = kBlushes[k - 1];
  cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, f.cheekRx);
  cairo_pattern_add_color_stop_rgba(g, 0, b.colour.r, b.colour.g, b.colour.b, 0.75);
  cairo_pattern_add_color_stop_rgba(g, 0.6, b.colour.r, b.colour.g, b.colour.b, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 1, b.colour.r, b.colour.g, b.colour.b, 0);
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  // Squashes the round patch into an oval. The moves before and after keep its centre at c. With
  // radii of 14 and 8 the scale is about 0.74, which makes the patch 10.4 points high from its
  // centre, 1.3 times cheekRy.
  cairo_scale(cr, 1, f.cheekRy / f.cheekRx * 1.3);
  cairo_translate(cr, -c.x, -c.y);
  cairo_arc(cr, c.x, c.y, f.cheekRx, 0, 2 * kPi);
  // The gradient is set while the scale is in force, so it is squashed together with the circle
  // and fades out exactly at the oval's edge.
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // Back to even scaling before the motif, which would otherwise be flattened too.
  cairo_restore(cr);
  cairo_pattern_destroy(g);
  const Rgb mark = b.colour.darker(0.25);
  switch (b.motif) {
    case Blush::kHearts:
      for (double dx : {-4.0, 4.0}) {
        // The hearts sit 4 points either side of the centre, the left one a point higher and the
        // right one a point lower.
        const double x = c.x + dx, y = c.y + (dx > 0 ? 1 : -1);
        cairo_move_to(cr, x, y + 2.5);
        cairo_curve_to(cr, x - 4, y, x - 2, y - 3, x, y - 1);
        cairo_curve_to(cr, x + 2, y - 3, x + 4, y, x, y + 2.5);
        draw::setColor(cr, mark);
        cairo_fill(cr);
      }
      break;
    case Blush::kFreckles: {
      // The cheek's x, cut to a whole number, is handed to Scatter. The thumbnail draws the left
      // cheek at the same place as the overlay and so passes the same number.
      draw::Scatter sc(static_cast<uint32_t>(c.x));
      for (int i = 0; i < 7; ++i) {
        draw::ellipse(cr, c.x + sc.range(-7, 7), c.y + sc.range(-3, 3), 0.8, 0.8);
        // Freckles keep this colour whatever the shade of the blush.
        draw::setColor(cr, hex(0xa0522d), 0.8);
        cairo_fill(cr);
      }
      break;
    }
    case Blush::kStars:
      cairo_new_path(cr);
      draw::starPath(cr, c.x, c.y, 3.6, 1.5, 5);
      draw::fillOutlined(cr, b.colour.lighter(0.3), 0.6, false);
      break;
    case Blush::kSwirl:
      cairo_new_path(cr);
      // t reaches 10, about 1.6 turns, which carries the swirl 6 points sideways and 4.5 up and
      // down.
      for (int i = 0; i * 0.2 < 3.2 * kPi; ++i) {
        const double t = i * 0.2;
        cairo_line_to(cr, c.x + std::cos(t) * t * 0.6, c.y + std::sin(t) * t * 0.45);
      }
      draw::setColor(cr, mark);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      break;
    case Blush::kBat: draw::bat(cr, c.x, c.y, 9, 0.3, 0.5); break;
    case Blush::kNone: break;
  }
}

// ---- earrings ----

void drawEarring(cairo_t* cr, int k, P lobe) {
  // Draws one earring hanging from the lobe, with its measures in points below it. There is no
  // side to pass, so both ears get the same drawing, not a mirrored pair.
  const double x = lobe.x, y = lobe.y;
  const double line = 1;
  auto stud = [&](Rgb c) {
    draw::ellipse(cr, x, y, 2.2, 2.2);
    draw::fillOutlined(cr, c, line);
  };
  // The wire from the lobe to a hanging piece. Its stroke empties the path, so the piece drawn
  // next starts afresh.
  auto hook = [&](double len) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + len);
    draw::setColor(cr, pal::gold.darker(0.2));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  };
  cairo_new_path(cr);
  switch (k) {
    case 1:  // gold hoop
      // The centre is one radius below the lobe, so the top of the hoop touches it.
      cairo_arc(cr, x, y + 8, 8, 0, 2 * kPi);
      draw::setColor(cr, pal::outline);
      cairo_set_line_width(cr, 3.4);
      // The wide dark stroke keeps the path for a narrower gold one on top, which leaves 0.8
      // points of outline showing on either side.
      cairo_stroke_preserve(cr);
      draw::setColor(cr, pal::gold);
      cairo_set_line_width(cr, 1.8);
      cairo_stroke(cr);
      break;
    case 2:  // pumpkin drop
      hook(5);
      draw::pumpkin(cr, x, y + 10, 10, true, line);
      break;
    case 3:  // skull stud
      draw::ellipse(cr, x, y + 1, 4.2, 4);
      draw::fillOutlined(cr, pal::bone, line);
      draw::ellipse(cr, x - 1.5, y + 0.5, 1, 1.2);
      draw::ellipse(cr, x + 1.5, y + 0.5, 1, 1.2);
      draw::setColor(cr, pal::outline);
      cairo_fill(cr);
      break;
    case 4:  // bat dangle
      hook(6);
      draw::bat(cr, x, y + 10, 14, 0.2, line);
      break;
    case 5:  // spider on its thread
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y + 10);
      draw::setColor(cr, pal::lavender);
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
      // Eight legs gathered into one path and stroked together. The body is drawn after them and
      // hides the point where they meet.
      for (int i = 0; i < 4; ++i) {
        for (double s : {-1.0, 1.0}) {
          cairo_move_to(cr, x, y + 13);
          cairo_curve_to(cr, x + s * 3, y + 9 + i * 2, x + s * 5, y + 10 + i * 2.5, x + s * 6, y + 12 + i * 2.5);
        }
      }
      draw::setColor(cr, pal::outline);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      draw::ellipse(cr, x, y + 13, 3, 3.5);
      draw::fillOutlined(cr, hex(0x3b1f66), 0.8);
      break;
    case 6:  // moon and star
      stud(pal::gold);
      hook(7);
      cairo_new_path(cr);
      cairo_arc(cr, x, y + 12, 5, 0, 2 * kPi);
      // Starts a separate subpath. Without it cairo would draw a line from the end of the first
      // circle to the start of the second.
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, x + 2.5, y + 11, 4.2, 2 * kPi, 0);
      draw::fillOutlined(cr, pal::moon, line);
      draw::starPath(cr, x + 3, y + 18, 2.4, 1, 5);
      draw::fillOutlined(cr, pal::gold, 0.6);
      break;
    case 7:  // pearls
      for (int i = 0; i < 3; ++i) {
        // The pearls are 4.2 points apart but at least 4.8 high, so each overlaps the one above.
        // The last is a point larger in both radii.
        draw::ellipse(cr, x, y + i * 4.2, 2.4 - i * 0.2 + (i == 2 ? 1 : 0), 2.4 + (i == 2 ? 1 : 0));
        draw::fillOutlined(cr, hex(0xf5f0ff), 0.8);
      }
      break;
    case 8:  // ghost
      hook(5);
      draw::ghost(cr, x, y + 11, 10, line);
      break;
    case 9: {  // candy corn
      hook(4);
      const double top = y + 4, h = 12, w = 5;
      const Rgb bands[3] = {pal::cream, pal::pumpkin, pal::gold};
      // Three triangles share the top point and are painted from the largest to the smallest. Each
      // smaller one covers the upper part of the last, leaving gold at the bottom, orange in the
      // middle and a cream tip. Counting upwards would leave gold over everything.
      for (int i = 2; i >= 0; --i) {
        const double t = (i + 1) / 3.0;
        cairo_move_to(cr, x - w * t, top + h * t);
        cairo_line_to(cr, x + w * t, top + h * t);
        cairo_line_to(cr, x, top);
        cairo_close_path(cr);
        draw::setColor(cr, bands[i]);
        cairo_fill(cr);
      }
      cairo_move_to(cr, x - w, top + h);
      cairo_line_to(cr, x + w, top + h);
      cairo_line_to(cr, x, top);
      cairo_close_path(cr);
      draw::setColor(cr, pal::outline);
      cairo_set_line_width(cr, line);
      cairo_stroke(cr);
      break;
    }
    // Number 10, and also what any number without a case of its own would get.
    default: {  // crystal drop
      stud(pal::gold);
      cairo_new_path(cr);
      cairo_move_to(cr, x, y + 3);
      cairo_curve_to(cr, x + 6, y + 11, x + 5, y + 17, x, y + 17);
      cairo_curve_to(cr, x - 5, y + 17, x - 6, y + 11, x, y + 3);
      draw::fillOutlined(cr, pal::teal.lighter(0.3), line);
      draw::sparkle(cr, x - 1.5, y + 12, 2.5, pal::white);
      break;
    }
  }
}

// ---- thumbnails' backdrops ----

void skinPatch(cairo_t* cr, P c, double r) {
  // The disc is 1.4 times the radius asked for: 26 gives 36.4 points, reaching well past the eye
  // or mouth it lies behind.
  draw::ellipse(cr, c.x, c.y, r * 1.4, r * 1.4);
  draw::setColor(cr, kSkin);
  cairo_fill(cr);
}

void plainEye(cairo_t* cr, P e, bool iris) {
  eyeOval(cr, e);
  draw::fillOutlined(cr, pal::white, kLine, false);
  if (iris) {
    draw::ellipse(cr, e.x, e.y, kIrisR * 0.8, kIrisR * 0.8);
    draw::fillOutlined(cr, hex(0x6b4a3a), kLine, false);
    draw::ellipse(cr, e.x, e.y, 4, 4);
    draw::setColor(cr, pal::outline);
    cairo_fill(cr);
  }
}

}  // namespace

// Adds twelve pictures for each of the ten numbers: an overlay and a thumbnail for each of the six
// kinds of make-up. The drawing lambdas hold k by value and ask for face() when they run, so they
// do not depend on this function's variables still being there.
void addFaceMakeUpPictures(Pictures& out) {
  const Face& f = face();
  // These scales serve every overlay here except the eye colours, which take their sprite's own.
  const double sx = 1, sy = MakeUpLayout::kOverlayScaleY;
  const auto& eyeBall = faceSprite(Role::kLeftEyeBall);
  const auto& shadow = faceSprite(Role::kEyeShadow);
  const auto& lashes = faceSprite(Role::kEyeLashes);
  const auto& lips = faceSprite(Role::kLips);
  const auto& blush = faceSprite(Role::kBlush);
  const auto& earrings = faceSprite(Role::kEarrings);
  const double thumb = 54;
  // The same k picks the entry in every table, so the tables for irises, shadows, lashes, lips and
  // blushes each need at least ten entries.
  for (int k = 1; k <= 10; ++k) {
    // One picture serves both eyes: the iris sits where the eyes' centres are from their sprites.
    const auto& right = faceSprite(Role::kRightEyeBall);
    const girls::FaceLayout& g = girls::kMakeUp;
    // The two eyes may sit differently on their sprites, so the offsets are averaged. If one were
    // 3 and the other 5, the iris would be drawn at 4, one unit off in each eye rather than two in
    // one.
    const double dy = (g.eyeL.c.y - eyeBall.at.y + g.eyeR.c.y - right.at.y) / 2;
    const double dx = (g.eyeL.c.x - eyeBall.at.x + g.eyeR.c.x - right.at.x) / 2;
    const P centre = screen(eyeBall.at.x + dx, eyeBall.at.y + dy);
    // The plain eyeball's canvas (90 points at the sprites' scale), so that every eye colour
    // shows at the one size of her eyes.
    out.push_back(overlay(named("makeup_eyeball_", k), eyeBall.at, eyeBall.scaleX, eyeBall.scaleY, 36, 36,
                          [k, centre](cairo_t* cr) { drawIris(cr, centre, k); }));
    out.push_back(thumbnail(named("makeup_eyeBall_penal", k), 1, thumb, thumb, pal::lavender, nullptr, f.eyeL, 22,
                            [k](cairo_t* cr) {
                              // The white goes down first, since the iris is drawn over it.
                              plainEye(cr, face().eyeL, false);
                              drawIris(cr, face().eyeL, k);
                            }));

    out.push_back(overlay(named("makeup_eyeshadow_", k), shadow.at, sx, sy, 250, 90, [k](cairo_t* cr) {
      drawShadow(cr, k, face().eyeL, -1);
      drawShadow(cr, k, face().eyeR, 1);
    }));
    out.push_back(thumbnail(
        named("makeup_EyeShadow_penal", k), 1, thumb, thumb, pal::lavender,
        [](cairo_t* cr) { skinPatch(cr, face().eyeL, 26); }, {f.eyeL.x, f.eyeL.y - 6}, 26,
        [k](cairo_t* cr) {
          // The shadow comes before the eye here, so the eye's outline lies over its edge. The
          // eyelash thumbnail goes the other way round, because the lid line has to cover the edge
          // of the eye.
          drawShadow(cr, k, face().eyeL, -1);
          plainEye(cr, face().eyeL, true);
        }));

    out.push_back(overlay(named("makeup_eyelash_", k), lashes.at, sx, sy, 250, 90, [k](cairo_t* cr) {
      drawLashes(cr, k, face().eyeL, -1);
      drawLashes(cr, k, face().eyeR, 1);
    }));
    out.push_back(thumbnail(
        named("makeup_EyeLash_penal", k), 1, thumb, thumb, pal::lavender,
        [](cairo_t* cr) { skinPatch(cr, face().eyeL, 26); }, {f.eyeL.x, f.eyeL.y - 5}, 26,
        [k](cairo_t* cr) {
          plainEye(cr, face().eyeL, true);
          drawLashes(cr, k, face().eyeL, -1);
        }));

    out.push_back(overlay(named("makeup_lips_", k), lips.at, sx, sy, 80, 40, [k](cairo_t* cr) { drawLips(cr, k); }));
    out.push_back(thumbnail(
        named("makeup_lips_penal", k), 1, thumb, thumb, pal::lavender,
        [](cairo_t* cr) { skinPatch(cr, face().mouth, 18); }, f.mouth, 19, [k](cairo_t* cr) { drawLips(cr, k); }));

    out.push_back(overlay(named("makeup_blush_", k), blush.at, sx, sy, 200, 60, [k](cairo_t* cr) {
      drawBlush(cr, k, face().cheekL);
      drawBlush(cr, k, face().cheekR);
    }));
    // This name puts penal first, unlike the other five kinds of thumbnail, so it cannot be worked
    // out from their pattern.
    out.push_back(thumbnail(
        named("penalmakeup_blush_", k), 1, thumb, thumb, pal::lavender,
        [](cairo_t* cr) { skinPatch(cr, face().cheekL, 18); }, f.cheekL, 18,
        [k](cairo_t* cr) { drawBlush(cr, k, face().cheekL); }));

    out.push_back(overlay(named("makeup_earing_", k), earrings.at, sx, sy, 230, 140, [k](cairo_t* cr) {
      drawEarring(cr, k, face().lobeL);
      drawEarring(cr, k, face().lobeR);
    }));
    // The picture is aimed 9 points below the lobe because the earrings hang down from it: the
    // hoop, for one, is centred 8 points below.
    const P hang{f.lobeL.x, f.lobeL.y + 9};
    out.push_back(thumbnail(named("makeup_Earing_penal", k), 1, thumb, thumb, pal::lavender, nullptr, hang, 13,
                            [k](cairo_t* cr) { drawEarring(cr, k, face().lobeL); }));
  }
}

}  // namespace art::makeup
