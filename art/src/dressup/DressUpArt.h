#pragma once

// What the dress-up pictures are drawn from: the girls' bodies and faces, the make-up
// layers and the outfits, each in body coordinates (see BodyGeometry.h).

#include <cairo.h>

#include "Palette.h"

namespace art::dressup_art {

// The girls: 1 vampire, 2 stitched zombie, 3 werewolf.
Rgb skinOf(int girl);
void body(cairo_t* cr, int girl);
void face(cairo_t* cr, int girl);
void ear(cairo_t* cr, int girl, int side);
void eyeBack(cairo_t* cr);
void eyeLine(cairo_t* cr);
void teeth(cairo_t* cr, int girl);
void eyeBrows(cairo_t* cr);

// A make-up layer (1 lashes, 2 shadow, 3 eyeball, 4 lips, 5 blush) with value 0..10; the
// eyeball is drawn centred on (0, 0) at its own size.
void makeUp(cairo_t* cr, int layer, int value);
// The plain eyeball (make-up value 0) in her own eye colour, centred on (0, 0).
void ownEyeBall(cairo_t* cr, int girl);
inline constexpr double kEyeBallPicture = 30;

// Outfit category 1..6, item 0 (the plain look) and up.
void outfit(cairo_t* cr, int category, int item);
// Her own dress (the plain look of the dresses), as the menus show her.
void ownDress(cairo_t* cr, int girl);

// The whole girl as the dress-up room stacks her, in her own dress, hair, socks and shoes;
// body coordinates; DollFit.h gives her extent.
void doll(cairo_t* cr, int girl, bool eyesClosed);
// The pale colour the plain hair is drawn in: the scene tints it with the girl's colour.
inline constexpr Rgb kPaleHair = {0.96, 0.95, 0.97};

// In its own colour, or in `colour` when one is given.
void hair(cairo_t* cr, int item, const Rgb* colour = nullptr);
// Her own hairdo (the plain look), pale for the scene's tint or in `colour`.
void ownHair(cairo_t* cr, int girl, const Rgb* colour = nullptr);
void earrings(cairo_t* cr, int item, bool bothSides = true);
void carried(cairo_t* cr, int item);
// The thing held in her own hand: her fingers drawn over its handle.
void carriedBy(cairo_t* cr, int item, int girl);

}  // namespace art::dressup_art
