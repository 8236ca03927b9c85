// The girl whole, stacked as the dress-up room stacks her sprites, so that the menus show the
// same girl as the room does.

#include "BodyGeometry.h"
#include "Draw.h"
#include "DressUpArt.h"
#include "girls/GirlLook.h"

namespace art::dressup_art {
namespace {

using namespace draw;
using namespace dressup_body;
namespace layout = ::dressup;

// A part picture's drawing as the room places it (parts and outfits are drawn in body points).
void eyeBalls(cairo_t* cr, int girl) {
  for (const layout::Part* part : {&layout::kEyeBallLeft, &layout::kEyeBallRight}) {
    const P at = dressup_body::at(part->at);
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_scale(cr, part == &layout::kEyeBallRight ? -layout::kEyeBallScale : layout::kEyeBallScale,
                layout::kEyeBallScale);
    ownEyeBall(cr, girl);
    cairo_restore(cr);
  }
}

void closedLids(cairo_t* cr, int girl) {
  for (const P& e : {kEyeL, kEyeR}) {
    ellipse(cr, e.x, e.y, kSocketRx + 1.5, kSocketRy + 1.5);
    setColor(cr, skinOf(girl));
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipseArc(cr, e.x, e.y - 2, kSocketRx, kSocketRy * 0.6, 0.15 * 3.14159265, 0.85 * 3.14159265);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 3.2);
    cairo_stroke(cr);
  }
}

}  // namespace

void doll(cairo_t* cr, int girl, bool eyesClosed) {
  const Rgb hairColour = girlLook(girl).hair;
  eyeBack(cr);
  body(cr, girl);
  eyeBalls(cr, girl);
  // The face cuts its eye holes into its own picture only.
  cairo_push_group(cr);
  face(cr, girl);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  if (eyesClosed) closedLids(cr, girl);
  outfit(cr, 2, 0);  // socks
  outfit(cr, 6, 0);  // shoes
  makeUp(cr, 4, 0);
  teeth(cr, girl);
  makeUp(cr, 5, 0);
  if (!eyesClosed) eyeLine(cr);
  ownDress(cr, girl);
  ownHair(cr, girl, &hairColour);
  eyeBrows(cr);
  for (int side : {-1, 1}) ear(cr, girl, side);
  earrings(cr, 0);
}

}  // namespace art::dressup_art
