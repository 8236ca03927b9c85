#pragma once

#include <string>
#include <vector>

namespace art {

// Writes the particle descriptions, each with its picture embedded (gzip + base64).
// Returns the file names written.
std::vector<std::string> writeParticleDescriptions(const std::string& outDir, double density);

}  // namespace art
