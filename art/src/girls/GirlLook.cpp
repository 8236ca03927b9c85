#include "girls/GirlLook.h"

namespace art {
namespace {

constexpr GirlLook kVampire{pal::vampireSkin,
                            pal::vampireHair,
                            hex(0x2b1d3a),
                            pal::red,
                            hex(0xd6245a),
                            HairStyle::TwinTails,
                            EarShape::Pointed,
                            true,
                            false,
                            false,
                            false,
                            4.6};
constexpr GirlLook kZombie{
    pal::zombieSkin, pal::zombieHair, hex(0x8a5cc7), pal::pumpkin, hex(0xf07a1a), HairStyle::ShortBob,
    EarShape::Round, false,           true,          true,         false,         4.6};
constexpr GirlLook kWerewolf{
    pal::wolfSkin,  pal::wolfHair, hex(0x2f9e8f), pal::bone, hex(0xf2c21b), HairStyle::LongWaves,
    EarShape::Wolf, true,          false,         false,     true,          4.6};

}  // namespace

std::string ownPictureName(const std::string& shared, int girl) {
  const size_t dot = shared.rfind('.');
  return shared.substr(0, dot) + "_girl" + std::to_string(girl) + shared.substr(dot);
}

const GirlLook& girlLook(int girl) {
  switch (girl) {
    case 2: return kZombie;
    case 3: return kWerewolf;
    default: return kVampire;
  }
}

}  // namespace art
