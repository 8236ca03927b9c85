/*
 * Holds colours as red, green and blue from 0 to 1, the range cairo takes, and derives lighter,
 * darker and blended shades by arithmetic on them. The named constants are built from hex codes at
 * compile time.
 */
#pragma once

// The one palette every picture is drawn from: night purple, pumpkin orange, slime green.

namespace art {

struct Rgb {
  double r, g, b;
  // Moves each channel the share t of the way to o: 0 keeps this colour, 1 gives o. t isn't
  // clamped, so values outside 0 to 1 overshoot.
  Rgb mix(Rgb o, double t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }
  Rgb darker(double t = 0.25) const { return mix({0, 0, 0}, t); }
  Rgb lighter(double t = 0.3) const { return mix({1, 1, 1}, t); }
};

// Splits 0xRRGGBB into channels: 0xf28a1e gives 242, 138 and 30, or about 0.95, 0.54 and 0.12.
// Bits above the lowest 24 are ignored.
constexpr Rgb hex(unsigned v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }

namespace pal {
inline constexpr Rgb outline = hex(0x2a1436);
inline constexpr Rgb nightDeep = hex(0x1c0f33);
inline constexpr Rgb night = hex(0x3b1f66);
inline constexpr Rgb nightLight = hex(0x6b3fa0);
inline constexpr Rgb violet = hex(0x9a5fd6);
inline constexpr Rgb lavender = hex(0xcdb4f0);
inline constexpr Rgb pumpkin = hex(0xf28a1e);
inline constexpr Rgb pumpkinLight = hex(0xffb347);
inline constexpr Rgb pumpkinDark = hex(0xc45a0a);
inline constexpr Rgb slime = hex(0x7ed957);
inline constexpr Rgb slimeDark = hex(0x3f9e3a);
inline constexpr Rgb moon = hex(0xfff2b8);
inline constexpr Rgb cream = hex(0xfff7e6);
inline constexpr Rgb pink = hex(0xff5fa8);
inline constexpr Rgb pinkLight = hex(0xffa8d0);
inline constexpr Rgb red = hex(0xe0304e);
inline constexpr Rgb bone = hex(0xf3ead8);
inline constexpr Rgb stone = hex(0x8c86a3);
inline constexpr Rgb stoneDark = hex(0x5a5373);
inline constexpr Rgb teal = hex(0x37c6c0);
inline constexpr Rgb gold = hex(0xffd23f);
inline constexpr Rgb white = hex(0xffffff);
inline constexpr Rgb black = hex(0x000000);
// Skins and hair of the three girls.
inline constexpr Rgb vampireSkin = hex(0xf6e3ef);
inline constexpr Rgb vampireHair = hex(0xfb465c);
inline constexpr Rgb zombieSkin = hex(0xa9d9a0);
inline constexpr Rgb zombieHair = hex(0x3ec106);
inline constexpr Rgb wolfSkin = hex(0xf3d2b3);
inline constexpr Rgb wolfFur = hex(0x9b7b6a);
inline constexpr Rgb wolfHair = hex(0x9e4df1);
}  // namespace pal

}  // namespace art
