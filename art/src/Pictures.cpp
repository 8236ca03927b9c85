/*
 * Builds Picture records from an on-screen size, which stays the draw size and is divided by the
 * scene's scale to give points: uniform at 84 units makes about 173 points, as kS is about 0.486.
 */
#include "Pictures.h"

namespace art {

Picture uniformScaled(std::string name, double k, double w, double h,
                      std::function<void(cairo_t*, double, double)> fn) {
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

// Multiplies the factors already there, so nested calls add up to one combined scale.
Picture shownAt(Picture picture, double kx, double ky) {
  picture.shownX *= kx;
  picture.shownY *= ky;
  return picture;
}

}  // namespace art
