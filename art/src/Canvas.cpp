/*
 * Pairs a cairo image surface with a context scaled so that callers draw in points, and saves the
 * result as a PNG.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art {

Canvas::Canvas(double w, double h, double densityX, double densityY) : w_(w), h_(h) {
  // 10.3 points at density 2 round to 21 pixels; a tiny picture still gets one.
  const int pixelsX = std::max(1, static_cast<int>(std::lround(w * densityX)));
  const int pixelsY = std::max(1, static_cast<int>(std::lround(h * densityY)));
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsX, pixelsY);
  cr_ = cairo_create(surface_);
  // The exact pixels per point once rounded to whole pixels.
  cairo_scale(cr_, pixelsX / w, pixelsY / h);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  // The context draws on the surface, so it goes first.
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

bool Canvas::save(const std::string& path) const {
  cairo_surface_flush(surface_);
  const std::string temp = path + ".tmp";
  if (cairo_surface_write_to_png(surface_, temp.c_str()) != CAIRO_STATUS_SUCCESS) return false;
  return std::rename(temp.c_str(), path.c_str()) == 0;
}

}  // namespace art
