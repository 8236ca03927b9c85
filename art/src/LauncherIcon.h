#pragma once

#include <string>

namespace art {

// The app's launcher icon at every Android density, as the host's resources want them:
// OUTDIR/launcher/mipmap-<density>/ic_launcher.png.
bool writeLauncherIcons(const std::string& outDir);

}  // namespace art
