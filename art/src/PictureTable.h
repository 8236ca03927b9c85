#pragma once

#include <string>

#include "Canvas.h"
#include "PictureDensities.h"
#include "Pictures.h"

namespace art {

// A canvas for the picture with `density` pixels per on-screen point: the helpers give its
// on-screen size (drawW x drawH) beside its size in points, so a picture the game stretches
// unevenly gets unequal densities across and down.
Canvas canvasFor(const Picture& picture, double density);
std::string tableRow(const Picture& picture, const Canvas& drawn);
bool writeFile(const std::string& path, const std::string& text);

}  // namespace art
