#pragma once

#include <string>

namespace art {

// The app's launcher icon at every Android density, as the host's resources want them:
// OUTDIR/launcher/mipmap-<density>/ic_launcher.png (48 dp, for devices before adaptive
// icons) and the adaptive icon's 108 dp layers beside it: ic_launcher_background.png,
// ic_launcher_foreground.png and ic_launcher_monochrome.png (one colour, for themed icons).
bool writeLauncherIcons(const std::string& outDir);

}  // namespace art
