#pragma once

#include <cairo.h>

#include <array>

#include "Palette.h"
#include "girls/FaceFrame.h"

// The parts every face picture is drawn from, in drawing coordinates (on-screen points,
// y down), so that one girl looks the same in every scene and every activity's own pictures
// (coloured eyeballs, lipsticks) can be drawn the same way.
namespace art::face {

struct Oval {
  double x, y, rx, ry;
};
Oval sceneOval(const FaceFrame& f, const girls::Oval& o);
Oval localOval(const FaceFrame& f, const girls::Oval& o);

enum class Expression { Normal, Happy, Sad, Angry, Blow1, Blow2 };

inline constexpr Rgb kBrowColor = hex(0x4a2a55);
inline constexpr Rgb kLipColor = hex(0xe0517e);
inline constexpr Rgb kIrisColor = hex(0x8a4fd0);

// A smooth closed curve through the points (already in drawing coordinates).
template <size_t N>
void smoothClosed(cairo_t* cr, const std::array<girls::Pt, N>& p) {
  cairo_new_path(cr);
  cairo_move_to(cr, p[0].x, p[0].y);
  for (size_t i = 0; i < N; ++i) {
    const auto& p0 = p[(i + N - 1) % N];
    const auto& p1 = p[i];
    const auto& p2 = p[(i + 1) % N];
    const auto& p3 = p[(i + 2) % N];
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
  cairo_close_path(cr);
}

// Fills the current path with flat skin, a soft darker rim and a highlight, then outlines it.
void skin(cairo_t* cr, Rgb color, double lw);
void cheeks(cairo_t* cr, const Oval& c);
// The white of an eye, with the lid's soft shadow at its top; outlined when lw > 0.
void eyeWhite(cairo_t* cr, const Oval& eye, double lw);
void eyeball(cairo_t* cr, double x, double y, double rx, double ry, Rgb iris);
// The upper lid's line over an open eye; with lashes at its outer corner when asked.
void lidLine(cairo_t* cr, const Oval& eye, bool leftEye, double lw, bool lashes);
void lashes(cairo_t* cr, const Oval& eye, bool leftEye, double lw);
void closedLid(cairo_t* cr, const Oval& eye, Rgb skinColor, bool leftEye, double lw);
// Squeezed shut against the dryer's wind: > < when not tight, ^ ^ with creases when tight.
void squintLid(cairo_t* cr, const Oval& eye, Rgb skinColor, bool leftEye, bool tight, double lw);
// The brow's centre line height at x (drawing coordinates), and the tapered brow along it.
double browLineY(double x, double cx, double cy, double halfW, Expression e, bool leftBrow);
void brow(cairo_t* cr, double cx, double cy, double halfW, double thick, Expression e, bool leftBrow);
void lips(cairo_t* cr, double x, double y, double halfW, double halfH, Expression e, double lw, Rgb color = kLipColor,
          bool withFangs = true);
// Two little fangs hanging from (x, y), halfW and halfH giving the mouth's size.
void fangs(cairo_t* cr, double x, double y, double halfW, double halfH, double lw);
// The fangs as they peep from under closed lips of that centre and size.
void fangsUnderLips(cairo_t* cr, double x, double y, double halfW, double halfH, double lw);
// What shows under her closed lips: the fangs, or the zombie's one square tooth.
void teethUnderLips(cairo_t* cr, double x, double y, double halfW, double halfH, double lw, bool withFangs);
void nose(cairo_t* cr, double x, double y, double size, int girl, double lw);
void stitches(cairo_t* cr, girls::Pt a, girls::Pt b, int ticks, double lw);
// A layout turned into a frame's drawing coordinates: a scene's layout, or the close-up
// model in picture points (pictureLocal).
girls::FaceLayout drawingLayout(const FaceFrame& f, const girls::FaceLayout& l, bool pictureLocal);
// The head: skin, cheeks and the girl's own marks (stitches, fur), without eyes or mouth;
// `d` is in drawing coordinates.
void head(cairo_t* cr, const girls::FaceLayout& d, int girl, double lw);
// An ear of the girl in its own frame (the ear pictures' local points); mirrored for the left.
void ear(cairo_t* cr, const FaceFrame& f, int girl, bool left);

}  // namespace art::face
