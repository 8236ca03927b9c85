/*
 * Holds one constant description per girl and hands it out by her number, so pictures that read it
 * agree on her colours, features and seams. The tables are built at compile time and never change,
 * so the references given out stay valid for the whole run.
 */
#include "girls/GirlLook.h"

#include "Classes/activity/GirlPictureName.h"

namespace art {
namespace {

// The seams and sideburns left out keep their defaults, and a seam of 0 stitches means no seam.
constexpr GirlLook kVampire{.skin = pal::vampireSkin,
                            .hair = pal::vampireHair,
                            .dress = hex(0x2b1d3a),
                            .dressTrim = pal::red,
                            .eyes = hex(0xd6245a),
                            .hairStyle = HairStyle::TwinTails,
                            .ears = EarShape::Pointed,
                            .fangs = true,
                            .neckBolts = false,
                            .stitches = false,
                            .fur = false};
// With face half-width and half-height both 100, the forehead seam runs from (20, -60) to (75,
// -50), on the screen's right, and the cheek seam from (-44, 40) down to (-56, 78), on the left.
constexpr GirlLook kZombie{.skin = pal::zombieSkin,
                           .hair = pal::zombieHair,
                           .dress = hex(0x8a5cc7),
                           .dressTrim = pal::pumpkin,
                           .eyes = hex(0xf07a1a),
                           .hairStyle = HairStyle::ShortBob,
                           .ears = EarShape::Round,
                           .fangs = false,
                           .neckBolts = true,
                           .stitches = true,
                           .fur = false,
                           .foreheadSeam = {0.2, -0.6, 0.75, -0.5, 4},
                           .cheekSeam = {-0.44, 0.4, -0.56, 0.78, 3}};
// The sideburns value counts only together with fur; 0.2 is 20 points on a face of half-width 100.
constexpr GirlLook kWerewolf{.skin = pal::wolfSkin,
                             .hair = pal::wolfHair,
                             .dress = hex(0x2f9e8f),
                             .dressTrim = pal::bone,
                             .eyes = hex(0xf2c21b),
                             .hairStyle = HairStyle::LongWaves,
                             .ears = EarShape::Wolf,
                             .fangs = true,
                             .neckBolts = false,
                             .stitches = false,
                             .fur = true,
                             .sideburns = 0.2};

}  // namespace

std::string ownPictureName(const std::string& shared, int girl) { return GirlPictureName(shared, girl); }

const GirlLook& girlLook(int girl) {
  switch (girl) {
    case 2: return kZombie;
    case 3: return kWerewolf;
    // Girl 1 and every number other than 2 and 3, even 0 or a negative one, get the vampire, with
    // no error.
    default: return kVampire;
  }
}

}  // namespace art
