#pragma once

#include <string>

#include "Palette.h"

namespace art {

// The one description of each girl, read by every picture of her in every scene (the menus,
// the salon, the spa, the make-up table and the dress-up room), so that she is the same girl
// wherever she appears: 1 a vampire, 2 a stitched zombie, 3 a werewolf.
enum class HairStyle {
  TwinTails,  // long tails from high on each side, a fringe over the forehead
  ShortBob,   // a messy chin-length bob, a side-swept fringe
  LongWaves,  // waves down past the shoulders, a centre parting
};
enum class EarShape {
  Pointed,  // elfin, sweeping up and out from the side of the head
  Round,    // round, a stitch across
  Wolf,     // tall furry points at the sides of the head, pink inside
};

struct GirlLook {
  Rgb skin;
  Rgb hair;  // the salon's colour of her hair (its strands are drawn pale and take it as a tint)
  Rgb dress, dressTrim;
  Rgb eyes;  // the iris
  HairStyle hairStyle;
  EarShape ears;
  bool fangs;      // two little fangs under her lips; the zombie has one square tooth instead
  bool neckBolts;  // a bolt either side of the neck, under a stitched seam
  bool stitches;   // stitched seams across a cheek and the forehead
  bool fur;        // fluffy sideburns at the jaw and tufts at the wrists
};
// Her body is the dress-up room's one body (art/src/dressup/BodyGeometry.h), which the menus
// show her in too.

const GirlLook& girlLook(int girl);

// The name of her own version of a picture every girl shares ("name_girl<N>.png"): the game
// looks it up first and falls back on the shared name.
std::string ownPictureName(const std::string& shared, int girl);

}  // namespace art
