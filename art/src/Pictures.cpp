/*
 * Builds the records that pair a picture's name and sizes with its draw function, which is stored
 * and not called here. The first four helpers divide an on-screen size by the scale the scene
 * applies; the last two take a finished record and return it changed, so calls can be nested.
 */
#include "Pictures.h"

namespace art {

Picture uniformScaled(std::string name, double k, double w, double h,
                      std::function<void(cairo_t*, double, double)> fn) {
  // At k = 0.6, a width of 76 becomes 76 / (0.6 * 0.4857), about 260.8 points.
  return {std::move(name), w / (k * kS), h / (k * kS), w, h, std::move(fn)};
}

Picture uniform(std::string name, double w, double h, std::function<void(cairo_t*, double, double)> fn) {
  return uniformScaled(std::move(name), 1, w, h, std::move(fn));
}

Picture stretched(std::string name, double w, double h, std::function<void(cairo_t*, double, double)> fn) {
  return {std::move(name), w / kSx, h / kSy, w, h, std::move(fn)};
}

Picture plain(std::string name, double w, double h, std::function<void(cairo_t*, double, double)> fn) {
  return {std::move(name), w, h, w, h, std::move(fn)};
}

Picture withBleed(Picture picture, screen_bleed::Sides bleed, double shownX, double shownY) {
  // Points of the picture per unit its function draws in, across and down; cairo's y runs down.
  const double kx = picture.width / picture.drawW, ky = picture.height / picture.drawH;
  // Shown at kSx, 10 screen points are 24 of the picture's.
  const double left = bleed.left / shownX, right = bleed.right / shownX;  // in the picture's points
  const double top = bleed.top / shownY, bottom = bleed.bottom / shownY;
  const double w = picture.drawW, h = picture.drawH;
  auto inner = std::move(picture.draw);
  // Keeps the size from before the bleed, so the inner function still gets its own design area,
  // shifted to (ux, uy).
  picture.draw = [inner = std::move(inner), ux = left / kx, uy = top / ky, w, h](cairo_t* cr, double, double) {
    cairo_save(cr);
    cairo_translate(cr, ux, uy);
    inner(cr, w, h);
    cairo_restore(cr);
  };
  picture.width += left + right;
  picture.height += top + bottom;
  picture.drawW += (left + right) / kx;
  picture.drawH += (top + bottom) / ky;
  return picture;
}

Picture shownAt(Picture picture, double kx, double ky) {
  // Multiplied, so that nested calls combine.
  picture.shownX *= kx;
  picture.shownY *= ky;
  return picture;
}

}  // namespace art
