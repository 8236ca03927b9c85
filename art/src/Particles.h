#pragma once

#include <string>
#include <vector>

namespace art {

// Writes a particle description for each ".txt" file of `sourceDir`, each with its picture
// embedded (gzip + base64). Returns the file names written; a file that cannot be read sets
// `failed` (said on stderr) and is skipped.
std::vector<std::string> writeParticleDescriptions(const std::string& outDir, double density,
                                                   const std::string& sourceDir, bool& failed);

}  // namespace art
