#pragma once

#include <cairo.h>

#include "Palette.h"
#include "girls/GirlLook.h"

namespace art {

// The three girls of the game, drawn the same way wherever they appear:
// 1 a vampire with pink-red hair, 2 a stitched zombie with green hair, 3 a werewolf with
// purple hair.
struct GirlPose {
  int kind = 1;             // 1, 2 or 3
  bool eyesClosed = false;  // the blink frame
};

// Draws the girl whole, as the dress-up room shows her in her own dress, with her head centred
// on (cx, headY); r is the head's half width. She spans about 1.5 r above headY to 8.6 r below
// it and 2 r to either side.
void drawGirl(cairo_t* cr, double cx, double headY, double r, const GirlPose& pose);

// The girl standing in the box (x, y, w, h), her feet on its bottom edge, as large as fits.
void drawGirlStanding(cairo_t* cr, double x, double y, double w, double h, const GirlPose& pose);

}  // namespace art
