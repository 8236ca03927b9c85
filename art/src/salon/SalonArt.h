#pragma once

// Helpers the salon's pictures share.

#include <functional>
#include <string>

#include "Classes/salon/SalonLayout.h"
#include "Draw.h"
#include "Pictures.h"

namespace art::salonart {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kLine = 1.6;  // outline width in on-screen points

// A picture the salon shows at `k` times (sx, sy) inside its layer (squeezed to 84 % height):
// `w` x `h` canvas units on screen, drawn in on-screen points so that round looks round.
inline Picture onSalon(std::string name, double w, double h, std::function<void(cairo_t*, double, double)> fn,
                       double k = 1) {
  return {std::move(name), w / k, h / k, w * kSx, h * kSy * salon::kPhoneLayerScaleY, std::move(fn)};
}

void addStrandPictures(Pictures& out);
void addToolPictures(Pictures& out);
void addEffectPictures(Pictures& out);
// A little white skull with dark eyes.
void drawSkull(cairo_t* cr, double cx, double cy, double r);

}  // namespace art::salonart
