#include "Girl.h"

#include <algorithm>

#include "dressup/BodyGeometry.h"
#include "dressup/DressUpArt.h"

namespace art {

namespace body = dressup_body;
namespace doll = dressup_art;

void drawGirl(cairo_t* cr, double cx, double headY, double r, const GirlPose& pose) {
  const double k = r / body::kHeadRx;
  cairo_save(cr);
  cairo_translate(cr, cx, headY);
  cairo_scale(cr, k, k);
  cairo_translate(cr, -body::kHead.x, -body::kHead.y);
  doll::doll(cr, pose.kind, pose.eyesClosed);
  cairo_restore(cr);
}

void drawGirlStanding(cairo_t* cr, double x, double y, double w, double h, const GirlPose& pose) {
  const double k = std::min(w / (doll::kDollRight - doll::kDollLeft), h / (doll::kDollBottom - doll::kDollTop));
  const double cx = x + w / 2, feet = y + h;
  drawGirl(cr, cx + (body::kHead.x - (doll::kDollLeft + doll::kDollRight) / 2) * k,
           feet - (doll::kDollBottom - body::kHead.y) * k, body::kHeadRx * k, pose);
}

}  // namespace art
