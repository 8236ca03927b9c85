/*
 * Draws the white glyphs and the round buttons that carry them, as cairo paths measured from a
 * centre in shares of the requested size, so one set of numbers serves at any size. drawIcon
 * appends the chosen shape to the current path and hands it to glyph or strokeGlyph, which paint
 * dark first and white over it and leave the path empty for the next part. roundIconButton lays
 * down a shadow, a coloured disc and a highlight before it calls drawIcon; pageArrow works on its
 * own.
 */
#include "Icons.h"

#include <algorithm>
#include <cmath>

#include "Draw.h"

namespace art {
namespace {

using namespace draw;
constexpr double kPi = 3.14159265358979323846;

// Paints the current path, which may hold several closed shapes. The whole stroke goes down before
// the fill, so where shapes overlap the white hides their seams and they read as one piece.
void glyph(cairo_t* cr, double lw) {
  // White body over a dark outline, so that glyphs read on any button colour.
  setColor(cr, pal::outline);
  // The stroke straddles the path and the fill then covers its inner half, leaving 1.1 lw of dark
  // outside. For a size of 100, lw is 6, the stroke is 13.2 wide and the visible edge 6.6.
  cairo_set_line_width(cr, lw * 2.2);
  cairo_stroke_preserve(cr);
  setColor(cr, pal::white);
  cairo_fill(cr);
}

// For lines rather than filled shapes: the same path is stroked twice, and the narrower white
// leaves 0.6 lw of dark along either side.
void strokeGlyph(cairo_t* cr, double lw) {
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, lw * 2.2);
  cairo_stroke_preserve(cr);
  setColor(cr, pal::white);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
}

}  // namespace

void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size, bool off) {
  // As s is half the size, lw equals 0.12 s and the edge that glyph leaves is 0.132 s wide. Gaps
  // narrower than two such edges, 0.264 s, close up into solid dark, which several icons rely on
  // for their inner lines.
  const double s = size / 2, lw = size * 0.06;
  // The cases only append, so a path left over from the caller would otherwise be painted as part
  // of the icon.
  cairo_new_path(cr);
  switch (icon) {
    case Icon::Play:
      cairo_move_to(cr, cx - s * 0.45, cy - s * 0.6);
      cairo_line_to(cr, cx + s * 0.65, cy);
      cairo_line_to(cr, cx - s * 0.45, cy + s * 0.6);
      cairo_close_path(cr);
      glyph(cr, lw);
      break;
    case Icon::Globe:
      cairo_arc(cr, cx, cy, s * 0.7, 0, 2 * kPi);
      setColor(cr, pal::teal);
      // Preserved because the same circle is stroked next as the rim.
      cairo_fill_preserve(cr);
      strokeGlyph(cr, lw);
      ellipse(cr, cx, cy, s * 0.3, s * 0.7);
      cairo_move_to(cr, cx - s * 0.7, cy);
      cairo_line_to(cr, cx + s * 0.7, cy);
      // At 0.35 s above the centre a circle of radius 0.7 s is 0.606 s wide to either side, so
      // lines of 0.6 s end on the rim.
      cairo_move_to(cr, cx - s * 0.6, cy - s * 0.35);
      cairo_line_to(cr, cx + s * 0.6, cy - s * 0.35);
      cairo_move_to(cr, cx - s * 0.6, cy + s * 0.35);
      cairo_line_to(cr, cx + s * 0.6, cy + s * 0.35);
      setColor(cr, pal::white);
      cairo_set_line_width(cr, lw * 0.8);
      cairo_stroke(cr);
      break;
    case Icon::Music:
      ellipse(cr, cx - s * 0.35, cy + s * 0.4, s * 0.22, s * 0.17);
      ellipse(cr, cx + s * 0.35, cy + s * 0.28, s * 0.22, s * 0.17);
      // Each stem ends at the height of its note head's centre: -0.55 + 0.95 = 0.40 for the left
      // one, -0.67 + 0.95 = 0.28 for the right. Moving a head means moving its stem too.
      cairo_rectangle(cr, cx - s * 0.19, cy - s * 0.55, s * 0.1, s * 0.95);
      cairo_rectangle(cr, cx + s * 0.51, cy - s * 0.67, s * 0.1, s * 0.95);
      cairo_move_to(cr, cx - s * 0.19, cy - s * 0.55);
      cairo_line_to(cr, cx + s * 0.61, cy - s * 0.7);
      cairo_line_to(cr, cx + s * 0.61, cy - s * 0.45);
      cairo_line_to(cr, cx - s * 0.19, cy - s * 0.3);
      cairo_close_path(cr);
      glyph(cr, lw);
      break;
    case Icon::Mic:
      roundRect(cr, cx - s * 0.22, cy - s * 0.7, s * 0.44, s * 0.8, s * 0.22);
      glyph(cr, lw);
      // With y pointing down, angles 0 to pi sweep the lower half, giving the cradle under the
      // microphone. Its lowest point is at -0.15 + 0.38 = 0.23 s, where the stand begins.
      cairo_arc(cr, cx, cy - s * 0.15, s * 0.38, 0, kPi);
      cairo_move_to(cr, cx, cy + s * 0.23);
      cairo_line_to(cr, cx, cy + s * 0.5);
      cairo_move_to(cr, cx - s * 0.25, cy + s * 0.55);
      cairo_line_to(cr, cx + s * 0.25, cy + s * 0.55);
      strokeGlyph(cr, lw * 1.2);
      break;
    case Icon::Gear:
      for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        // A tooth reaches from 0.72 s in to 0.42 s, so its root lies under the disc of radius 0.5
        // s. cairo_restore undoes the rotation but not the path, so all eight teeth stay in place
        // for the one glyph call.
        cairo_rectangle(cr, -s * 0.13, -s * 0.72, s * 0.26, s * 0.3);
        cairo_restore(cr);
      }
      // Without a new sub-path the arc would be joined by a line to the last tooth.
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy, s * 0.5, 0, 2 * kPi);
      glyph(cr, lw);
      cairo_arc(cr, cx, cy, s * 0.2, 0, 2 * kPi);
      setColor(cr, pal::outline);
      cairo_fill(cr);
      break;
    case Icon::Menu:
      // Bars start every 0.38 s and are 0.22 s high; the 0.16 s between them is filled by their
      // dark edges.
      for (int i = 0; i < 3; ++i)
        roundRect(cr, cx - s * 0.55, cy - s * 0.5 + i * s * 0.38, s * 1.1, s * 0.22, s * 0.11);
      glyph(cr, lw);
      break;
    case Icon::Share:
      for (auto [x, y] : {std::pair{-0.45, 0.0}, {0.4, -0.45}, {0.4, 0.45}}) {
        // Keeps the three dots from being joined to each other by stray lines.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + x * s, cy + y * s, s * 0.2, 0, 2 * kPi);
      }
      glyph(cr, lw);
      cairo_move_to(cr, cx - s * 0.45, cy);
      cairo_line_to(cr, cx + s * 0.4, cy - s * 0.45);
      cairo_move_to(cr, cx - s * 0.45, cy);
      cairo_line_to(cr, cx + s * 0.4, cy + s * 0.45);
      strokeGlyph(cr, lw * 1.1);
      break;
    case Icon::Next:
    case Icon::Previous: {
      // Mirrors every x offset, so one set of points serves both directions: the tip lies at cx +
      // 0.6 s for Next and cx - 0.6 s for Previous.
      const double d = icon == Icon::Next ? 1 : -1;
      cairo_move_to(cr, cx - d * s * 0.55, cy - s * 0.18);
      cairo_line_to(cr, cx + d * s * 0.05, cy - s * 0.18);
      cairo_line_to(cr, cx + d * s * 0.05, cy - s * 0.5);
      cairo_line_to(cr, cx + d * s * 0.6, cy);
      cairo_line_to(cr, cx + d * s * 0.05, cy + s * 0.5);
      cairo_line_to(cr, cx + d * s * 0.05, cy + s * 0.18);
      cairo_line_to(cr, cx - d * s * 0.55, cy + s * 0.18);
      cairo_close_path(cr);
      glyph(cr, lw);
      break;
    }
    case Icon::Home:
      cairo_move_to(cr, cx, cy - s * 0.65);
      cairo_line_to(cr, cx + s * 0.65, cy - s * 0.05);
      cairo_line_to(cr, cx + s * 0.45, cy - s * 0.05);
      cairo_line_to(cr, cx + s * 0.45, cy + s * 0.55);
      // The doorway is a notch in the outline, 0.24 s wide. The dark edges from its two sides
      // cover 0.264 s, so it shows as a solid dark door.
      cairo_line_to(cr, cx + s * 0.12, cy + s * 0.55);
      cairo_line_to(cr, cx + s * 0.12, cy + s * 0.2);
      cairo_line_to(cr, cx - s * 0.12, cy + s * 0.2);
      cairo_line_to(cr, cx - s * 0.12, cy + s * 0.55);
      cairo_line_to(cr, cx - s * 0.45, cy + s * 0.55);
      cairo_line_to(cr, cx - s * 0.45, cy - s * 0.05);
      cairo_line_to(cr, cx - s * 0.65, cy - s * 0.05);
      cairo_close_path(cr);
      glyph(cr, lw);
      break;
    case Icon::DoorOut:
    case Icon::DoorBack: {
      // An open door, light beyond it, and an arrow leaving through it: out of this room.
      const double d = icon == Icon::DoorOut ? 1 : -1;
      // Shifts the door back to make room for the arrow, whose tip at fx + 0.85 s d comes out at
      // cx + 0.65 s d.
      const double fx = cx - d * s * 0.2;
      cairo_move_to(cr, fx - s * 0.42, cy + s * 0.7);
      cairo_line_to(cr, fx - s * 0.42, cy - s * 0.45);
      // The arch peaks a quarter of the way from its control points to its ends: 0.25 * 0.45 +
      // 0.75 * 0.8, about 0.71 s above cy.
      cairo_curve_to(cr, fx - s * 0.42, cy - s * 0.8, fx + s * 0.42, cy - s * 0.8, fx + s * 0.42, cy - s * 0.45);
      cairo_line_to(cr, fx + s * 0.42, cy + s * 0.7);
      cairo_close_path(cr);
      setColor(cr, pal::outline);
      cairo_set_line_width(cr, lw * 2.2);
      cairo_stroke_preserve(cr);
      setColor(cr, pal::moon);
      cairo_fill(cr);
      // The door leaf swung open towards the viewer, on the side the arrow leaves by.
      cairo_move_to(cr, fx - d * s * 0.42, cy + s * 0.7);
      // The leaf hangs from the side of the frame at the arrow's tail, opposite to where the tip
      // points.
      cairo_line_to(cr, fx - d * s * 0.42, cy - s * 0.5);
      cairo_line_to(cr, fx - d * s * 0.78, cy - s * 0.62);
      cairo_line_to(cr, fx - d * s * 0.78, cy + s * 0.85);
      cairo_close_path(cr);
      glyph(cr, lw);
      ellipse(cr, fx - d * s * 0.68, cy + s * 0.12, s * 0.05, s * 0.05);
      setColor(cr, pal::outline);
      cairo_fill(cr);
      cairo_new_path(cr);
      cairo_move_to(cr, fx - d * s * 0.15, cy + s * 0.25);
      cairo_line_to(cr, fx + d * s * 0.45, cy + s * 0.25);
      cairo_line_to(cr, fx + d * s * 0.45, cy + s * 0.02);
      cairo_line_to(cr, fx + d * s * 0.85, cy + s * 0.36);
      cairo_line_to(cr, fx + d * s * 0.45, cy + s * 0.7);
      cairo_line_to(cr, fx + d * s * 0.45, cy + s * 0.47);
      cairo_line_to(cr, fx - d * s * 0.15, cy + s * 0.47);
      cairo_close_path(cr);
      glyph(cr, lw * 0.8);
      break;
    }
    case Icon::Close:
      cairo_move_to(cr, cx - s * 0.4, cy - s * 0.4);
      cairo_line_to(cr, cx + s * 0.4, cy + s * 0.4);
      cairo_move_to(cr, cx + s * 0.4, cy - s * 0.4);
      cairo_line_to(cr, cx - s * 0.4, cy + s * 0.4);
      // Both bars share one path, so all the dark is laid before any white and no dark line cuts
      // through the crossing.
      strokeGlyph(cr, lw * 2.2);
      break;
    case Icon::Book:
      // An open book: two pages curving down to the spine, with lines of writing.
      for (double d : {-1.0, 1.0}) {
        cairo_move_to(cr, cx, cy - s * 0.38);
        cairo_curve_to(cr, cx + d * s * 0.25, cy - s * 0.55, cx + d * s * 0.55, cy - s * 0.55, cx + d * s * 0.72,
                       cy - s * 0.45);
        cairo_line_to(cr, cx + d * s * 0.72, cy + s * 0.5);
        cairo_curve_to(cr, cx + d * s * 0.55, cy + s * 0.4, cx + d * s * 0.25, cy + s * 0.4, cx, cy + s * 0.58);
        cairo_close_path(cr);
      }
      glyph(cr, lw);
      for (double d : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) {
          const double y = cy - s * 0.2 + i * s * 0.22;
          cairo_move_to(cr, cx + d * s * 0.15, y);
          cairo_line_to(cr, cx + d * s * 0.55, y - s * 0.04);
        }
      }
      setColor(cr, pal::stone);
      cairo_set_line_width(cr, lw * 0.8);
      cairo_stroke(cr);
      break;
    case Icon::Hanger:
      // The hook runs from the left over the top and round to the bottom, since 2.5 pi is the same
      // direction as pi / 2. The stretch between bottom and left stays open.
      cairo_arc(cr, cx, cy - s * 0.45, s * 0.16, kPi * 0.9, kPi * 2.5);
      cairo_line_to(cr, cx, cy - s * 0.12);
      // Starts a new sub-path, so that closing the triangle returns to the neck and not to the tip
      // of the hook.
      cairo_move_to(cr, cx, cy - s * 0.12);
      cairo_line_to(cr, cx + s * 0.75, cy + s * 0.42);
      cairo_line_to(cr, cx - s * 0.75, cy + s * 0.42);
      cairo_close_path(cr);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      strokeGlyph(cr, lw * 1.3);
      break;
    case Icon::Bin:
      // The lid ends at -0.32 s and the body starts at -0.26 s; their dark edges fill that gap and
      // draw the line between them.
      roundRect(cr, cx - s * 0.58, cy - s * 0.5, s * 1.16, s * 0.18, s * 0.06);
      roundRect(cr, cx - s * 0.18, cy - s * 0.66, s * 0.36, s * 0.2, s * 0.06);
      cairo_move_to(cr, cx - s * 0.45, cy - s * 0.26);
      cairo_line_to(cr, cx + s * 0.45, cy - s * 0.26);
      cairo_line_to(cr, cx + s * 0.36, cy + s * 0.62);
      cairo_line_to(cr, cx - s * 0.36, cy + s * 0.62);
      cairo_close_path(cr);
      glyph(cr, lw);
      for (int i = -1; i <= 1; ++i) {
        // The ribs lean in from 0.2 s to 0.17 s to follow the taper of the sides.
        cairo_move_to(cr, cx + i * s * 0.2, cy - s * 0.1);
        cairo_line_to(cr, cx + i * s * 0.17, cy + s * 0.48);
      }
      setColor(cr, pal::stone);
      cairo_set_line_width(cr, lw);
      cairo_stroke(cr);
      break;
    case Icon::Check:
      cairo_move_to(cr, cx - s * 0.5, cy);
      cairo_line_to(cr, cx - s * 0.12, cy + s * 0.4);
      cairo_line_to(cr, cx + s * 0.55, cy - s * 0.45);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      strokeGlyph(cr, lw * 2.2);
      break;
  }
  // Comes last so that the slash crosses over the finished icon. It starts with no new path, which
  // works because each case above ends in a fill or stroke that clears it; a new case has to do
  // the same.
  if (off) {
    cairo_move_to(cr, cx - s * 0.7, cy - s * 0.7);
    cairo_line_to(cr, cx + s * 0.7, cy + s * 0.7);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, lw * 4);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::red);
    cairo_set_line_width(cr, lw * 2);
    cairo_stroke(cr);
  }
}

void pageArrow(cairo_t* cr, double w, double h, int dir) {
  const double lw = std::min(w, h) * 0.08;
  // Half extents of the arrow, drawn in by 1.5 lw to leave room for the outline. In a 50 x 50
  // picture lw is 4 and a is 25 - 6 = 19.
  const double a = w / 2 - lw * 1.5, b = h / 2 - lw * 1.5;
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_new_path(cr);
  cairo_move_to(cr, -dir * a * 0.7, -b);
  cairo_line_to(cr, dir * a, 0);
  cairo_line_to(cr, -dir * a * 0.7, b);
  // Hollows the back of the arrow: at mid height the edge has moved from 0.7 a behind the centre
  // to about 0.44 a.
  cairo_curve_to(cr, -dir * a * 0.35, b * 0.4, -dir * a * 0.35, -b * 0.4, -dir * a * 0.7, -b);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  fillOutlined(cr, pal::cream, lw);
  cairo_restore(cr);
}

void roundIconButton(cairo_t* cr, double d, Rgb body, Icon icon, bool off) {
  const double lw = d * 0.06;
  cairo_new_path(cr);
  // The shadow sits lower than the disc by 0.04 d. With d = 100 both have a radius of 44, the
  // shadow reaches down to 97 and the disc to 93, so a dark rim shows below.
  cairo_arc(cr, d / 2, d / 2 + d * 0.03, d / 2 - lw, 0, 2 * kPi);
  setColor(cr, pal::outline, 0.7);
  cairo_fill(cr);
  cairo_arc(cr, d / 2, d / 2 - d * 0.01, d / 2 - lw, 0, 2 * kPi);
  // A button that is off loses most of its colour, going 60 % of the way to stone, besides having
  // its icon crossed out.
  fillOutlined(cr, off ? body.mix(pal::stone, 0.6) : body, lw);
  ellipse(cr, d / 2, d * 0.27, d * 0.28, d * 0.1);
  setColor(cr, pal::white, 0.35);
  cairo_fill(cr);
  drawIcon(cr, icon, d / 2, d / 2, d * 0.58, off);
}

}  // namespace art
