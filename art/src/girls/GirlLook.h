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

// A stitched seam on her face, from (x0, y0) to (x1, y1) in shares of her face from its
// centre: x in half-widths to the right on the screen, y in half-heights downwards. Every
// picture of her face, whatever its own geometry, sews it at these shares.
struct Seam {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int stitches = 0;  // none: no seam
};

struct GirlLook {
  Rgb skin;
  Rgb hair;  // the salon's colour of her hair (its strands are drawn pale and take it as a tint)
  Rgb dress, dressTrim;
  Rgb eyes;  // the iris
  HairStyle hairStyle;
  EarShape ears;
  bool fangs;                        // two little fangs under her lips; the zombie has one square tooth instead
  bool neckBolts;                    // a bolt either side of the neck, under a stitched seam
  bool stitches;                     // stitched seams across a cheek and the forehead
  bool fur;                          // fluffy sideburns at the jaw and tufts at the wrists
  Seam foreheadSeam{}, cheekSeam{};  // where the stitches are sewn (the cheek's: down beside her mouth)
  double sideburns = 0;              // with fur: how far the tufts at her jaw stand out, in face half-widths
};
// The tufts of fur at her jaw: three a side, between the chin's corner and the cheek, at these
// heights down the face (half-heights below its centre).
inline constexpr double kSideburnHeights[3] = {0.35, 0.55, 0.72};
// Her body is the dress-up room's one body (art/src/dressup/BodyGeometry.h), which the menus
// show her in too.

const GirlLook& girlLook(int girl);

// The name of her own version of a picture every girl shares ("name_girl<N>.png"): the game
// looks it up first and falls back on the shared name.
std::string ownPictureName(const std::string& shared, int girl);

}  // namespace art
