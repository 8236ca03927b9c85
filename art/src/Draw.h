#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "Palette.h"

// The drawing helpers every picture shares, so that all of them have the same hand:
// flat colours with a soft diagonal shading and a thick dark outline.
namespace art::draw {

void setColor(cairo_t* cr, Rgb c, double alpha = 1);

// What a picture's canvas holds, in the current user space: for a backdrop drawn with bleed
// (withBleed), its design area (0, 0)-(w, h) and the bleed around it.
struct Area {
  double x0, y0, x1, y1;
  double width() const { return x1 - x0; }
  double height() const { return y1 - y0; }
  // Whether (x, y) lies outside the design area (0, 0)-(w, h): in the bleed.
  bool beyond(double x, double y, double w, double h) const { return x < 0 || y < 0 || x > w || y > h; }
};
Area drawnArea(cairo_t* cr);
// A vertical gradient through `stops` (colour, y in user space) over the whole area, carried
// on past the first and last stop by `beyond` darker or lighter steps so that no run of rows
// repeats one colour.
struct Stop {
  double y;
  Rgb c;
};
void verticalGradient(cairo_t* cr, const Area& area, std::initializer_list<Stop> stops, double beyondUp = -0.2,
                      double beyondDown = 0.15);
// Fills the current path with soft shading and outlines it; the path is consumed.
void fillOutlined(cairo_t* cr, Rgb fill, double outline, bool shade = true);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Part of an ellipse's outline, from angle `from` to `to` (radians), added to the current path.
void ellipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to);
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
// A four-pointed twinkle with a soft glow.
void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1);
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
// A bat seen from the front; wingPhase 0..1 goes from wings up to wings down.
void bat(cairo_t* cr, double cx, double cy, double size, double wingPhase, double outline);
void pumpkin(cairo_t* cr, double cx, double cy, double size, bool face, double outline);
void ghost(cairo_t* cr, double cx, double cy, double size, double outline);
void moon(cairo_t* cr, double cx, double cy, double r);
// A cobweb in the corner (cx, cy), its strands spreading into the quadrant (dx, dy = +-1).
void cobweb(cairo_t* cr, double cx, double cy, double size, int dx, int dy, double alpha = 0.5);
void tombstone(cairo_t* cr, double cx, double baseY, double w, double h, double outline);
// A night sky from deep to light purple, with stars.
void nightSky(cairo_t* cr, double w, double h, uint32_t seed, int stars);
// The same sky over all the canvas holds, past the design area (0, 0)-(w, h) too, its stars
// inside that area where they always were.
void nightSkyWithBleed(cairo_t* cr, double w, double h, uint32_t seed, int stars);
// Rolling hills from `top` down, across the design area's width and on to the canvas's edges.
void hills(cairo_t* cr, double w, double h, double top, Rgb c);
void hauntedHouse(cairo_t* cr, double cx, double baseY, double size);

// Text set with pango, centred on (cx, cy), filled and outlined; `font` is a pango font
// description such as "Comic Neue Bold 40". Shrinks to fit maxWidth (and maxHeight, when
// given), outline included. Returns the height used.
double text(cairo_t* cr, const std::string& utf8, const std::string& font, double cx, double cy, Rgb fill,
            double outline, double maxWidth, Rgb outlineColor = pal::outline, const char* language = nullptr,
            double maxHeight = 0);

// A round or pill-shaped candy button: a shaded body, a glossy highlight and an outline.
void candyButton(cairo_t* cr, double x, double y, double w, double h, Rgb body, double outline);

// Deterministic pseudo-random numbers for scattering details.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : s_(seed * 2654435761u + 1) {}
  double next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return (s_ & 0xffffff) / 16777216.0;
  }
  double range(double a, double b) { return a + (b - a) * next(); }

 private:
  uint32_t s_;
};

}  // namespace art::draw
