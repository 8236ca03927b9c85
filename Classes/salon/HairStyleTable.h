#pragma once

// The salon girl's hair: one row per strand, front strands then back strands, each with its
// root (canvas units) and the default style's rotation, length factor and kind. Plain data.

#include <array>

#include "SalonLayout.h"

namespace salon {

struct StrandRow {
  float x, y;      // root
  float rotation;  // degrees, clockwise from straight up; kept above 360 where authored so
  float k;         // length: y scale = k * sy
  int kind;        // kStraight, kCurled, kSoftCurled
};

extern const std::array<StrandRow, kFrontStrands> kFrontStyle;
extern const std::array<StrandRow, kBackStrands> kBackStyle;

}  // namespace salon
