#pragma once

#include <cairo.h>

#include "Palette.h"

namespace art {

// The three girls of the game, drawn the same way wherever they appear:
// 1 a vampire with pink-red hair, 2 a stitched zombie with green hair, 3 a werewolf with
// purple hair.
struct GirlPose {
  int kind = 1;             // 1, 2 or 3
  bool eyesClosed = false;  // the blink frame
  bool wave = false;        // one arm raised
};

// Each girl's colours, shared by every picture of her.
struct GirlLook {
  Rgb skin, hair, dress, dressTrim, eyes;
};
GirlLook girlLook(int kind);

// Draws the girl with her head centred on (cx, headY); r is the head radius. She spans
// about 1.35 r above headY to 4.75 r below it and 1.7 r to either side.
void drawGirl(cairo_t* cr, double cx, double headY, double r, const GirlPose& pose);

}  // namespace art
