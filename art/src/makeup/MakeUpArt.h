#pragma once

// Shared pieces of the make-up table's pictures: the face in screen points and the way an
// overlay picture is laid over its sprite.

#include <cairo.h>

#include <functional>
#include <string>

#include "Classes/makeup/MakeUpLayout.h"
#include "Palette.h"
#include "Pictures.h"
#include "girls/FaceGeometry.h"

namespace art::makeup {

inline constexpr double kScreenH = 568;

// A point on the 320 x 568 screen, y down, from design units.
struct P {
  double x, y;
};
inline P screen(double X, double Y) { return {X * kSx, kScreenH - Y * kSy}; }
inline P screen(girls::Pt p) { return screen(p.x, p.y); }

// The make-up table's face in screen points.
struct Face {
  P eyeL, eyeR;
  double eyeRx, eyeRy;
  P browL, browR;
  double browHalf;
  P mouth;
  double mouthHalfW, mouthHalfH;
  P cheekL, cheekR;
  double cheekRx, cheekRy;
  P lobeL, lobeR;
  P earL, earR;
  double headTop, hairline;
  P templeL, templeR;
  P chin;
  double centreX;
};
const Face& face();

// Traces the face below the hairline (temple to temple round the chin) and the neck under it:
// the part of the head hair must leave uncovered.
void faceWindowPath(cairo_t* cr);

// A picture shown by a face sprite at design point `at` with scale (kx sx, ky sy); drawn in
// screen points (y down) over a box of half sizes (halfW, halfH) in design units round `at`.
Picture overlay(std::string name, MakeUpLayout::Point at, double kx, double ky, double halfW, double halfH,
                std::function<void(cairo_t*)> draw);
// A panel thumbnail (shown at k S): a round card with the region of the face round `centre`
// (radius `r`, screen points) drawn on it by `draw`, over a skin-coloured patch when `skin`.
Picture thumbnail(std::string name, double k, double w, double h, Rgb card, std::function<void(cairo_t*)> backdrop,
                  P centre, double r, std::function<void(cairo_t*)> draw);

// Helpers for the overlays.
void addHairPictures(Pictures& out);
void addFaceMakeUpPictures(Pictures& out);

}  // namespace art::makeup
