#include "LauncherIcon.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>

namespace art {
namespace {

// The icon's night-purple tile, rounded, on a canvas of 1 x 1 (the icon of devices before
// adaptive icons).
void drawTile(cairo_t* cr) {
  const double r = 0.18;
  cairo_new_sub_path(cr);
  cairo_arc(cr, 1 - r, r, r, -M_PI / 2, 0);
  cairo_arc(cr, 1 - r, 1 - r, r, 0, M_PI / 2);
  cairo_arc(cr, r, 1 - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, r, r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.24, 0.10, 0.36);
  cairo_fill(cr);
}

// A green ghoul's face with a purple streak of hair, on a canvas of 1 x 1. In one colour
// (the themed icon's layer) her eyes and smile are cut out of her instead.
void drawGhoul(cairo_t* cr, bool oneColour) {
  const auto colour = [&](double r, double g, double b) {
    if (oneColour) {
      cairo_set_source_rgb(cr, 1, 1, 1);
    } else {
      cairo_set_source_rgb(cr, r, g, b);
    }
  };
  const auto features = [&](double r, double g, double b) {
    if (oneColour) {
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    } else {
      cairo_set_source_rgb(cr, r, g, b);
    }
  };
  // The face.
  cairo_arc(cr, 0.5, 0.56, 0.32, 0, 2 * M_PI);
  colour(0.55, 0.85, 0.45);
  cairo_fill(cr);
  // The hair.
  cairo_move_to(cr, 0.18, 0.50);
  cairo_curve_to(cr, 0.16, 0.12, 0.84, 0.12, 0.82, 0.50);
  cairo_curve_to(cr, 0.70, 0.30, 0.40, 0.28, 0.18, 0.50);
  colour(0.62, 0.22, 0.78);
  cairo_fill(cr);
  // The eyes, each with a shine.
  for (const double x : {0.38, 0.62}) {
    cairo_arc(cr, x, 0.56, 0.065, 0, 2 * M_PI);
    features(0.12, 0.05, 0.15);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_arc(cr, x + 0.02, 0.54, 0.02, 0, 2 * M_PI);
    colour(1, 1, 1);
    cairo_fill(cr);
  }
  // The smile, with one fang.
  cairo_set_line_width(cr, 0.035);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_arc(cr, 0.5, 0.68, 0.11, 0.15 * M_PI, 0.85 * M_PI);
  features(0.12, 0.05, 0.15);
  cairo_stroke(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  if (oneColour) return;
  cairo_move_to(cr, 0.55, 0.775);
  cairo_line_to(cr, 0.585, 0.77);
  cairo_line_to(cr, 0.57, 0.83);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
}

// One picture of `pixels` x `pixels` into `file`, drawn on a canvas of 1 x 1.
template <typename Draw>
bool writeSquare(const std::filesystem::path& file, int pixels, Draw draw) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels, pixels);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, pixels, pixels);
  draw(cr);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

// An adaptive icon's layers are 108 dp a side, of which the launcher's mask may show no
// more than the middle 72, and always the circle of 66 in the middle: the ghoul (within 0.36
// of her middle, at (0.5, 0.55) of her canvas) fills that circle.
void inSafeZone(cairo_t* cr) {
  constexpr double kSafeRadius = 33.0 / 108.0, kGhoulRadius = 0.36;
  cairo_translate(cr, 0.5, 0.5);
  cairo_scale(cr, kSafeRadius / kGhoulRadius, kSafeRadius / kGhoulRadius);
  cairo_translate(cr, -0.5, -0.55);
}

}  // namespace

bool writeLauncherIcons(const std::string& outDir) {
  const struct {
    const char* density;
    int scale;  // pixels a dp, in quarters
  } densities[] = {{"mdpi", 4}, {"hdpi", 6}, {"xhdpi", 8}, {"xxhdpi", 12}, {"xxxhdpi", 16}};
  bool ok = true;
  for (const auto& d : densities) {
    const std::filesystem::path dir = std::filesystem::path(outDir) / "launcher" / (std::string("mipmap-") + d.density);
    std::filesystem::create_directories(dir);
    const int legacy = 48 * d.scale / 4, layer = 108 * d.scale / 4;
    ok = writeSquare(dir / "ic_launcher.png", legacy,
                     [](cairo_t* cr) {
                       drawTile(cr);
                       drawGhoul(cr, false);
                     }) &&
         ok;
    ok = writeSquare(dir / "ic_launcher_background.png", layer,
                     [](cairo_t* cr) {
                       cairo_set_source_rgb(cr, 0.24, 0.10, 0.36);
                       cairo_paint(cr);
                     }) &&
         ok;
    ok = writeSquare(dir / "ic_launcher_foreground.png", layer,
                     [](cairo_t* cr) {
                       inSafeZone(cr);
                       drawGhoul(cr, false);
                     }) &&
         ok;
    ok = writeSquare(dir / "ic_launcher_monochrome.png", layer,
                     [](cairo_t* cr) {
                       inSafeZone(cr);
                       drawGhoul(cr, true);
                     }) &&
         ok;
  }
  return ok;
}

}  // namespace art
