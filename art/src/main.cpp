// The asset generator: draws every picture and particle description the game names into
// an output directory, each picture at `density` pixels per point of the screen it is shown
// on (the table beside them says how many pixels make one of its points), then a contact
// sheet, and the Android launcher icon at every density.
//   artgen OUTDIR [--density D] [--particles DIR] [--list]   every family and particle
//   artgen --finish OUTDIR FAMILY...      the picture table and contact sheet of drawn families,
//                                         and the launcher icon
//   artgen --particles OUTDIR DIR [--density D]   the particle descriptions of DIR's files
//   artgen --sheet OUT.png PICTURE...     a contact sheet of any pictures (screenshots, say)
//   artgen --faces ASSETDIR DENSITY OUTDIR the girls stacked as their scenes show them

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ContactSheet.h"
#include "Families.h"
#include "LauncherIcon.h"
#include "Particles.h"
#include "Pictures.h"
#include "girls/FaceCheck.h"

namespace fs = std::filesystem;

namespace {

// Every family, in the order of the picture table.
constexpr art::Family kFamilies[] = {
    {"shell", &art::addShellPictures},     {"menu", &art::addMenuPictures},         {"panel", &art::addPanelPictures},
    {"salon", &art::addSalonPictures},     {"spa", &art::addSpaPictures},           {"makeup", &art::addMakeUpPictures},
    {"dressup", &art::addDressUpPictures}, {"lookbook", &art::addLookBookPictures}, {"girls", &art::addGirlPictures},
};

}  // namespace

namespace {

// The build's last step for pictures: the table and contact sheet of the drawn families, and
// the launcher icon.
bool finish(const std::string& outDir, const std::vector<std::string>& families) {
  const bool finished = art::finishPictures(outDir, families);
  const bool icons = art::writeLauncherIcons(outDir);
  if (!icons) std::fprintf(stderr, "artgen: cannot draw the launcher icon\n");
  return finished && icons;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: artgen OUTDIR [--density D] [--list]\n");
    return 2;
  }
  if (std::string(argv[1]) == "--sheet" && argc >= 4) {
    std::vector<std::string> files(argv + 3, argv + argc);
    return art::writeContactSheet("", files, argv[2]) ? 0 : 1;
  }
  if (std::string(argv[1]) == "--faces") {
    if (argc != 5 || std::atof(argv[3]) <= 0) {
      std::fprintf(stderr, "usage: artgen --faces ASSETDIR DENSITY OUTDIR\n");
      return 2;
    }
    return art::writeFaceChecks(argv[2], std::atof(argv[3]), argv[4]) ? 0 : 1;
  }
  if (std::string(argv[1]) == "--finish") {
    // The build's last step, once every family is drawn: the table and the contact sheet.
    if (argc < 4) {
      std::fprintf(stderr, "usage: artgen --finish OUTDIR FAMILY...\n");
      return 2;
    }
    return finish(argv[2], std::vector<std::string>(argv + 3, argv + argc)) ? 0 : 1;
  }
  if (std::string(argv[1]) == "--particles") {
    if (argc < 4) {
      std::fprintf(stderr, "usage: artgen --particles OUTDIR SOURCEDIR [--density D]\n");
      return 2;
    }
    const double d = argc == 6 && std::string(argv[4]) == "--density" ? std::atof(argv[5]) : 2;
    bool failed = false;
    const auto written = art::writeParticleDescriptions(argv[2], d > 0 ? d : 2, argv[3], failed);
    std::printf("artgen: %zu particle descriptions\n", written.size());
    return failed ? 1 : 0;
  }
  const std::string outDir = argv[1];
  double density = 2;
  bool listOnly = false;
  std::string particlesDir = GGP_ART_PARTICLES;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--density" && i + 1 < argc) {
      density = std::atof(argv[++i]);
    } else if (a == "--particles" && i + 1 < argc) {
      particlesDir = argv[++i];
    } else if (a == "--list") {
      listOnly = true;
    }
  }
  if (density <= 0) density = 2;

  if (listOnly) {
    for (const art::Family& family : kFamilies) {
      art::Pictures pictures;
      family.add(pictures);
      for (const auto& p : pictures) std::printf("%s\n", p.name.c_str());
    }
    return 0;
  }
  const auto start = std::chrono::steady_clock::now();
  bool ok = true;
  std::vector<std::string> families;
  for (const art::Family& family : kFamilies) {
    ok = art::drawFamily(outDir, density, family) && ok;
    families.emplace_back(family.name);
  }
  ok = finish(outDir, families) && ok;
  bool particlesFailed = false;
  const auto particles = art::writeParticleDescriptions(outDir, density, particlesDir, particlesFailed);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("artgen: every picture and %zu particle descriptions in %.1f s\n", particles.size(), seconds);
  return ok && !particlesFailed ? 0 : 1;
}
