/*
 * Places the shared doll by its head: one entry takes the head's centre and radius, the other
 * derives them from a rectangle.
 */
#include "Girl.h"

#include "dressup/DollFit.h"
#include "dressup/DressUpArt.h"

namespace art {

namespace fit = doll_fit;

void drawGirl(cairo_t* cr, double cx, double headY, double r, const GirlPose& pose) {
  const double k = r / fit::kHeadRx;
  cairo_save(cr);
  cairo_translate(cr, cx, headY);
  cairo_scale(cr, k, k);
  // Applies to the doll first: its head moves to the origin, then is scaled and placed.
  cairo_translate(cr, -fit::kHeadX, -fit::kHeadY);
  dressup_art::doll(cr, pose.kind, pose.eyesClosed);
  cairo_restore(cr);
}

void drawGirlStanding(cairo_t* cr, double x, double y, double w, double h, const GirlPose& pose) {
  const fit::Fit f = fit::fitIn({x, y, w, h});
  drawGirl(cr, f.x(fit::kHeadX), f.y(fit::kHeadY), fit::kHeadRx * f.k, pose);
}

}  // namespace art
