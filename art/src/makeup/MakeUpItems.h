#pragma once

// The ten items of each make-up category, item 1 first: what each looks like. The make-up
// table's overlays and panel thumbnails and the dress-up room's make-up layers are all drawn
// from this one table, so that an item looks the same wherever the girl wears it.

#include "Classes/makeup/MakeUpLayout.h"
#include "Palette.h"

namespace art::makeup_items {

inline constexpr int kItems = MakeUpLayout::kItemCount;

struct Iris {
  Rgb colour;
  enum Pupil { kRound, kSlit, kHeart, kStar, kSpiral, kPumpkin } pupil;
};
inline constexpr Iris kIrises[kItems] = {
    {hex(0xd91e46), Iris::kRound},  {hex(0x2fbf71), Iris::kRound},   {hex(0x2f7de1), Iris::kRound},
    {hex(0xf2a81d), Iris::kSlit},   {hex(0x9a5fd6), Iris::kStar},    {hex(0xff5fa8), Iris::kHeart},
    {hex(0x62d3f5), Iris::kSpiral}, {hex(0xf28a1e), Iris::kPumpkin}, {hex(0x3b1f66), Iris::kStar},
    {hex(0x7ed957), Iris::kSlit},
};

struct Shadow {
  Rgb inner, outer;
  bool glitter;
  bool wing;
};
inline constexpr Shadow kShadows[kItems] = {
    {hex(0xc77dff), hex(0x6b3fa0), false, false}, {hex(0xff8fc7), hex(0xd63384), false, false},
    {hex(0x7ed957), hex(0x2d7a35), true, false},  {hex(0xffb347), hex(0xc45a0a), false, true},
    {hex(0x5ec8f2), hex(0x1f4e9e), true, false},  {hex(0x3b1f66), hex(0x140a24), false, true},
    {hex(0xffd23f), hex(0xe07a1e), true, false},  {hex(0xe0304e), hex(0x6e0d25), false, false},
    {hex(0x9ff0d0), hex(0x37c6c0), false, true},  {hex(0xffa8d0), hex(0x9a5fd6), true, true},
};

// Lengths are the make-up table's, in its face's points; the dress-up room's smaller face
// draws them shorter and fewer (its own geometry), in the same colours.
struct Lashes {
  Rgb colour;
  double length;
  double curl;
  int count;
  bool lower;
  bool wing;
  bool tips;  // coloured dots at the tips
};
inline constexpr Lashes kLashes[kItems] = {
    {pal::outline, 6, 0.3, 7, false, false, false},  {pal::outline, 9, 0.6, 9, false, false, false},
    {pal::outline, 8, 0.4, 8, false, true, false},   {hex(0x6b3fa0), 9, 0.5, 9, true, false, false},
    {pal::outline, 12, 0.9, 6, false, false, false}, {hex(0x1f4e9e), 8, 0.5, 10, true, true, false},
    {pal::outline, 9, 0.5, 8, false, false, true},   {hex(0xd63384), 10, 0.7, 9, false, true, false},
    {pal::outline, 7, 0.3, 11, true, false, true},   {hex(0x2d7a35), 11, 0.8, 8, false, true, true},
};

struct Lip {
  Rgb colour;
  bool gloss;
  bool glitter;
  bool heart;
  bool ombre;
};
inline constexpr Lip kLips[kItems] = {
    {hex(0xe0304e), true, false, false, false},  {hex(0xff7eb6), true, false, false, false},
    {hex(0x2a1436), false, false, false, false}, {hex(0x9a5fd6), true, false, false, false},
    {hex(0xf28a1e), false, false, false, true},  {hex(0x7ed957), true, false, false, false},
    {hex(0x4fa3f7), true, false, false, true},   {hex(0xe6b422), false, true, false, false},
    {hex(0x8e1538), false, false, false, true},  {hex(0xff3d7f), true, true, true, false},
};

struct Blush {
  Rgb colour;
  enum Motif { kNone, kHearts, kFreckles, kStars, kSwirl, kBat } motif;
};
inline constexpr Blush kBlushes[kItems] = {
    {hex(0xff8fb1), Blush::kNone}, {hex(0xffa07a), Blush::kNone},     {hex(0xff5f8f), Blush::kHearts},
    {hex(0xc9a0f0), Blush::kNone}, {hex(0xff9e6b), Blush::kFreckles}, {hex(0xffd23f), Blush::kStars},
    {hex(0xd63384), Blush::kNone}, {hex(0x9ff0d0), Blush::kSwirl},    {hex(0xff6fae), Blush::kStars},
    {hex(0x9a5fd6), Blush::kBat},
};

}  // namespace art::makeup_items
