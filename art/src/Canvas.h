#pragma once

#include <cairo.h>

#include <string>

namespace art {

// A transparent picture of w x h points drawn at `density` pixels a point. Drawing
// coordinates are points with y down (cairo's), origin top-left.
class Canvas {
 public:
  Canvas(double widthPoints, double heightPoints, double density)
      : Canvas(widthPoints, heightPoints, density, density) {}
  // Unequal densities across and down, for a picture the game stretches unevenly.
  Canvas(double widthPoints, double heightPoints, double densityX, double densityY);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  double width() const { return w_; }
  double height() const { return h_; }
  cairo_surface_t* surface() const { return surface_; }
  // Writes the PNG beside its final name and renames it into place.
  bool save(const std::string& path) const;

 private:
  double w_, h_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace art
