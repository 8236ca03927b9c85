/*
 * Sizes a picture's canvas, turns the drawn canvas into its row of the table, and writes text to
 * disk. canvasFor comes before the drawing and tableRow after it, since the row's pixel counts and
 * its last column are read from the finished surface.
 */
#include "PictureTable.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace art {
namespace {

// The game lays pictures out at the size in points they had when every picture was made
// at this density: whole pixels at 2 pixels a point.
constexpr double kLayoutDensity = 2;

// Rounds to the nearest half point: 33.3 becomes 66.6, then 67, and comes back as 33.5.
double layoutPoints(double points) { return std::lround(points * kLayoutDensity) / kLayoutDensity; }

bool opaque(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y) {
    // The stride counts bytes, so the step to row y is made on the byte pointer before the cast to
    // whole pixels.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      if ((row[x] >> 24) != 0xff) return false;
    }
  }
  return true;
}

}  // namespace

Canvas canvasFor(const Picture& picture, double density) {
  return Canvas(picture.width, picture.height, density * picture.shownX * picture.drawW / picture.width,
                density * picture.shownY * picture.drawH / picture.height);
}

std::string tableRow(const Picture& picture, const Canvas& drawn) {
  char row[512];
  std::snprintf(row, sizeof row, "%s\t%g\t%g\t%d\t%d\t%d\n", picture.name.c_str(), layoutPoints(picture.width),
                layoutPoints(picture.height), cairo_image_surface_get_width(drawn.surface()),
                cairo_image_surface_get_height(drawn.surface()), opaque(drawn.surface()) ? 1 : 0);
  return row;
}

bool writeFile(const std::string& path, const std::string& text) {
  // The text goes to a temporary name that is renamed only once it is written and closed without
  // error, so a failed write leaves an older file as it was.
  const std::string temp = path + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  if (std::fclose(f) != 0 || !written || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace art
