#pragma once

#include <string>

#include "Canvas.h"
#include "Pictures.h"

namespace art {

// The table the game's texture loader reads beside the pictures, one line a picture:
// name, size in points (width, height), size in pixels (width, height), and 1 if no pixel
// is transparent; tab-separated.
inline constexpr const char* kPictureTable = "PictureTable.txt";

// A canvas for the picture with `density` pixels per on-screen point: the helpers give its
// on-screen size (drawW x drawH) beside its size in points, so a picture the game stretches
// unevenly gets unequal densities across and down.
Canvas canvasFor(const Picture& picture, double density);
std::string tableRow(const Picture& picture, const Canvas& drawn);
bool writeFile(const std::string& path, const std::string& text);

}  // namespace art
