#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/common/ScreenBleed.h"

namespace art {

// One picture the game names: its size in points and how to draw it. Pictures the game
// stretches by the design factors (sx, sy) are drawn in screen units of `drawW` x `drawH`
// and mapped onto their canvas, so that they look right once stretched.
struct Picture {
  std::string name;
  double width = 0;  // points of the picture
  double height = 0;
  double drawW = 0;  // units the draw function works in
  double drawH = 0;
  std::function<void(cairo_t*, double w, double h)> draw;
  // The scene's own scale of the sprite on top of the above (a body part on a body shown at
  // S, say): the picture gets that many fewer pixels, and keeps its size in points.
  double shownX = 1;
  double shownY = 1;
};

// The picture as a scene shows it, scaled by (kx, ky) beyond what its helper was told.
Picture shownAt(Picture picture, double kx, double ky);

using Pictures = std::vector<Picture>;

// The design: a 768 x 1024 canvas shown on 320 x 568 points.
inline constexpr double kSx = 320.0 / 768, kSy = 568.0 / 1024, kS = (kSx + kSy) / 2;

// A picture shown at scale S: on-screen size (points) divided by S.
Picture uniform(std::string name, double screenW, double screenH, std::function<void(cairo_t*, double, double)> fn);
// A picture shown at scale k * S.
Picture uniformScaled(std::string name, double k, double screenW, double screenH,
                      std::function<void(cairo_t*, double, double)> fn);
// A picture shown at (sx, sy): drawn in screen points, stored in canvas units.
Picture stretched(std::string name, double screenW, double screenH, std::function<void(cairo_t*, double, double)> fn);
// A picture shown unscaled: its size is its on-screen size.
Picture plain(std::string name, double w, double h, std::function<void(cairo_t*, double, double)> fn);

// `picture` drawn past the design area by `bleed` screen points on its sides (a scene's backdrop
// all round, so that a screen of another shape shows more of the room), shown by its scene at
// (shownX, shownY) times its points: its draw function draws the design area in (0, 0)-(drawW,
// drawH) as before, and the rest of what its canvas holds (draw::drawnArea) around it. The
// scene stands it by its design part's centre (screen_bleed::designCentre).
Picture withBleed(Picture picture, screen_bleed::Sides bleed = screen_bleed::kBackdrop, double shownX = 1,
                  double shownY = 1);

void addShellPictures(Pictures& out);
void addMenuPictures(Pictures& out);
void addPanelPictures(Pictures& out);
// The activities' pictures, one folder each under art/src/.
void addSalonPictures(Pictures& out);
void addSpaPictures(Pictures& out);
void addMakeUpPictures(Pictures& out);
void addDressUpPictures(Pictures& out);
void addLookBookPictures(Pictures& out);
// The girls' faces that the salon, the spa and the make-up table share (girls/).
void addGirlPictures(Pictures& out);

}  // namespace art
