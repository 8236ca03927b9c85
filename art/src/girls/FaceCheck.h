#pragma once

#include <string>

namespace art {

// Stacks the drawn face pictures (from assetDir; `density` is taken for a picture the table
// beside them does not list) the way the salon, the spa and the make-up table place them, one
// sheet per girl ("faces-girl%d.png" in outDir), with the face geometry traced over a copy, to
// check by eye that the parts line up; and every girl in every scene, each picture chosen as
// the game chooses her own version, on one sheet ("girls.png").
bool writeFaceChecks(const std::string& assetDir, double density, const std::string& outDir);

}  // namespace art
