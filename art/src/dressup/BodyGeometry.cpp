/*
 * Holds the shapes of the shared body and wraps drawings of it as pictures. bodyPicture keeps a
 * part at its place on the body, while fittedPicture goes through drawFitted, which records a
 * drawing, measures the pixels it covers and scales it into a box. The path functions only build a
 * path for the caller to paint; armPath also sets the line width that strokeTube reads, so nothing
 * may change that width between the two.
 */
#include "BodyGeometry.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "Draw.h"

namespace art::dressup_body {

Picture bodyPicture(std::string name, ::dressup::Point centre, double w, double h, std::function<void(cairo_t*)> fn) {
  // The top left corner of the picture in body coordinates. With centre.x = 188 and w = 100, left
  // is 138, and after the shift below a point drawn at x = 188 lands at 50, the middle of the
  // picture.
  const double left = centre.x - w / 2, top = down(centre.y) - h / 2;
  return shownAt(plain(std::move(name), w, h,
                       [left, top, fn = std::move(fn)](cairo_t* cr, double, double) {
                         cairo_translate(cr, -left, -top);
                         fn(cr);
                       }),
                 kS, kS);
}

namespace {

// The box of what a recording really covers. Its ink extents will not do: a group painted
// into it counts as covering everything.
bool coveredBox(cairo_surface_t* recording, double& x, double& y, double& w, double& h) {
  // Drawings may reach 100 points beyond the body box on each side; what lies further out is cut
  // off and not measured. At a scale of 1 the box is exact to a whole point.
  constexpr int kMargin = 100, kScale = 1;
  const int width = static_cast<int>(kBodyW) + 2 * kMargin, height = static_cast<int>(kBodyH) + 2 * kMargin;
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * kScale, height * kScale);
  cairo_t* cr = cairo_create(image);
  cairo_scale(cr, kScale, kScale);
  cairo_set_source_surface(cr, recording, kMargin, kMargin);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  // The box starts inside out, so x1 is still -1 if no pixel is covered, and the function then
  // returns false without setting the outputs.
  int x0 = width * kScale, y0 = height * kScale, x1 = -1, y1 = -1;
  for (int py = 0; py < height * kScale; ++py) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(py) * stride);
    for (int px = 0; px < width * kScale; ++px) {
      if ((row[px] >> 24) == 0) continue;
      x0 = std::min(x0, px);
      x1 = std::max(x1, px);
      y0 = std::min(y0, py);
      y1 = std::max(y1, py);
    }
  }
  cairo_surface_destroy(image);
  if (x1 < 0) return false;
  x = static_cast<double>(x0) / kScale - kMargin;
  y = static_cast<double>(y0) / kScale - kMargin;
  // Both end pixels belong to the box, hence the 1: columns 110 to 119 give a width of 10,
  // starting at x = 10 once the margin is taken off.
  w = static_cast<double>(x1 - x0 + 1) / kScale;
  h = static_cast<double>(y1 - y0 + 1) / kScale;
  return true;
}

}  // namespace

void drawFitted(cairo_t* cr, double x, double y, double w, double h, const std::function<void(cairo_t*)>& fn) {
  // Without extents the recording is unbounded, so fn may draw at any coordinates, negative ones
  // too. The round joins and caps are set here because a new context does not take them over from
  // cr.
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* rc = cairo_create(recording);
  cairo_set_line_join(rc, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(rc, CAIRO_LINE_CAP_ROUND);
  fn(rc);
  cairo_destroy(rc);
  double ix, iy, iw, ih;
  if (coveredBox(recording, ix, iy, iw, ih)) {
    // The smaller ratio keeps the proportions and fits both sides. A 200 x 50 drawing in a 100 x
    // 100 box gets k = 0.5 and becomes 100 x 25, and the translation below centres it with 37.5
    // free above and below.
    const double k = std::min(w / iw, h / ih);
    cairo_save(cr);
    cairo_translate(cr, x + (w - iw * k) / 2, y + (h - ih * k) / 2);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, recording, -ix, -iy);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_surface_destroy(recording);
}

Picture fittedPicture(std::string name, double w, double h, double margin, std::function<void(cairo_t*)> fn) {
  return shownAt(plain(std::move(name), w, h,
                       [w, h, margin, fn = std::move(fn)](cairo_t* cr, double, double) {
                         // The margin comes off both sides, so it must stay below half of w and of
                         // h, or the scale would not be positive.
                         drawFitted(cr, margin, margin, w - 2 * margin, h - 2 * margin, fn);
                       }),
                 kS * ::dressup::kItemScale, kS * ::dressup::kItemScale);
}

void legPath(cairo_t* cr, int side, double top, double grow) {
  const double cx = side < 0 ? kLegLX : kLegRX;
  const double t = kThighHalf + grow, k = kKneeHalf + grow, a = kAnkleHalf + grow;
  // The full lean applies at the ankle and half of it at the knee: the left leg shifts by 1.5 at
  // the knee and 3 at the ankle.
  const double lean = side * 3.0;  // the feet stand a little apart
  // Adds to the current path instead of clearing it, unlike armPath and torsoPath, so both legs
  // can be painted as one shape; the caller clears older paths first.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - t, top);
  cairo_curve_to(cr, cx - t - 1, (top + kKneeY) / 2, cx - k, kKneeY - 40, cx - k + lean / 2, kKneeY);
  cairo_curve_to(cr, cx - k - 2 + lean / 2, kKneeY + 60, cx - a + lean, kAnkleY - 40, cx - a + lean, kAnkleY);
  cairo_line_to(cr, cx + a + lean, kAnkleY);
  cairo_curve_to(cr, cx + a + lean, kAnkleY - 50, cx + k + 1 + lean / 2, kKneeY + 50, cx + k + lean / 2, kKneeY);
  cairo_curve_to(cr, cx + k, kKneeY - 40, cx + t + 1, (top + kKneeY) / 2, cx + t, top);
  cairo_close_path(cr);
}

void armPath(cairo_t* cr, int side, double grow, double until) {
  const P s = side < 0 ? kShoulderL : kShoulderR;
  const P e = side < 0 ? kElbowL : kElbowR;
  const P w = side < 0 ? kWristL : kWristR;
  cairo_new_path(cr);
  cairo_move_to(cr, s.x, s.y);
  // Each half of `until` stands for one part of the arm, whatever its length. At 0.75 the left arm
  // ends halfway between elbow and wrist, at (117, 387).
  if (until <= 0.5) {
    const double u = until * 2;
    cairo_line_to(cr, s.x + (e.x - s.x) * u, s.y + (e.y - s.y) * u);
  } else {
    const double u = (until - 0.5) * 2;
    cairo_line_to(cr, e.x, e.y);
    cairo_line_to(cr, e.x + (w.x - e.x) * u, e.y + (w.y - e.y) * u);
  }
  cairo_set_line_width(cr, 2 * (kArmHalf + grow));
}

// Runs clockwise from the left shoulder and mirrors itself about kCx. `grow` widens the shape and
// raises the shoulder line, but the lower edge stays where it is.
void torsoPath(cairo_t* cr, double grow) {
  const double sh = kShoulderHalf + grow, wa = kWaistHalf + grow, hi = kHipHalf + grow;
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - sh + 8, kShoulderY - 6 - grow);
  cairo_curve_to(cr, kCx - 10, kShoulderY - 12 - grow, kCx + 10, kShoulderY - 12 - grow, kCx + sh - 8,
                 kShoulderY - 6 - grow);
  cairo_curve_to(cr, kCx + sh + 2, kShoulderY - 2, kCx + sh, kShoulderY + 30, kCx + wa, kWaistY);
  cairo_curve_to(cr, kCx + wa, kWaistY + 30, kCx + hi, kHipY - 30, kCx + hi, kHipY);
  cairo_curve_to(cr, kCx + hi - 10, kHipY + 12, kCx - hi + 10, kHipY + 12, kCx - hi, kHipY);
  cairo_curve_to(cr, kCx - hi, kHipY - 30, kCx - wa, kWaistY + 30, kCx - wa, kWaistY);
  cairo_curve_to(cr, kCx - sh, kShoulderY + 30, kCx - sh - 2, kShoulderY - 2, kCx - sh + 8, kShoulderY - 6 - grow);
  cairo_close_path(cr);
}

void strokeTube(cairo_t* cr, Rgb fill) {
  // The outline is a wider stroke under the fill: a width of 24 is first stroked at 33, then
  // covered at 24, leaving 4.5 on each side. The first stroke must preserve the path, as the
  // second uses it again.
  const double width = cairo_get_line_width(cr);
  draw::setColor(cr, pal::outline);
  cairo_set_line_width(cr, width + 2 * kLine);
  cairo_stroke_preserve(cr);
  draw::setColor(cr, fill);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

}  // namespace art::dressup_body
