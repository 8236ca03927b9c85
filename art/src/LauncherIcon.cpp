/*
 * Paints one face in a unit square and saves it as a PNG at five pixel sizes. writeLauncherIcons
 * scales the context by the pixel count before it calls drawIcon, so coordinates and line widths
 * are fractions of the tile and the shapes are redrawn sharply at each size. Later shapes cover
 * earlier ones, so the drawing order matters.
 */
#include "LauncherIcon.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>

namespace art {
namespace {

// A green ghoul's face with a purple streak of hair on a night-purple tile, drawn on a
// canvas of 1 x 1.
void drawIcon(cairo_t* cr) {
  const double r = 0.18;
  cairo_new_sub_path(cr);
  // Four quarter circles, clockwise from the top right; cairo joins each to the next with a
  // straight line, which forms the sides.
  cairo_arc(cr, 1 - r, r, r, -M_PI / 2, 0);
  cairo_arc(cr, 1 - r, 1 - r, r, 0, M_PI / 2);
  cairo_arc(cr, r, 1 - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, r, r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.24, 0.10, 0.36);
  cairo_fill(cr);
  // The face.
  cairo_arc(cr, 0.5, 0.56, 0.32, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.55, 0.85, 0.45);
  cairo_fill(cr);
  // The hair.
  cairo_move_to(cr, 0.18, 0.50);
  cairo_curve_to(cr, 0.16, 0.12, 0.84, 0.12, 0.82, 0.50);
  cairo_curve_to(cr, 0.70, 0.30, 0.40, 0.28, 0.18, 0.50);
  cairo_set_source_rgb(cr, 0.62, 0.22, 0.78);
  cairo_fill(cr);
  // The eyes, each with a shine.
  for (const double x : {0.38, 0.62}) {
    cairo_arc(cr, x, 0.56, 0.065, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.12, 0.05, 0.15);
    cairo_fill(cr);
    cairo_arc(cr, x + 0.02, 0.54, 0.02, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
  }
  // The smile, with one fang.
  cairo_set_line_width(cr, 0.035);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // With y pointing down this is the lower part of the circle, so the mouth curves up at its ends.
  cairo_arc(cr, 0.5, 0.68, 0.11, 0.15 * M_PI, 0.85 * M_PI);
  cairo_set_source_rgb(cr, 0.12, 0.05, 0.15);
  cairo_stroke(cr);
  cairo_move_to(cr, 0.55, 0.775);
  cairo_line_to(cr, 0.585, 0.77);
  cairo_line_to(cr, 0.57, 0.83);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
}

}  // namespace

bool writeLauncherIcons(const std::string& outDir) {
  const struct {
    const char* density;
    int pixels;
  } sizes[] = {{"mdpi", 48}, {"hdpi", 72}, {"xhdpi", 96}, {"xxhdpi", 144}, {"xxxhdpi", 192}};
  bool ok = true;
  for (const auto& s : sizes) {
    const std::filesystem::path dir = std::filesystem::path(outDir) / "launcher" / (std::string("mipmap-") + s.density);
    std::filesystem::create_directories(dir);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, s.pixels, s.pixels);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, s.pixels, s.pixels);
    drawIcon(cr);
    cairo_destroy(cr);
    // The write stands left of && so that it still runs after an earlier size has failed; one
    // failure makes the final result false.
    ok = cairo_surface_write_to_png(surface, (dir / "ic_launcher.png").c_str()) == CAIRO_STATUS_SUCCESS && ok;
    cairo_surface_destroy(surface);
  }
  return ok;
}

}  // namespace art
