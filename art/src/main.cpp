// The asset generator: draws every picture and particle description the game names into
// an output directory, each picture at `density` pixels per point of the screen it is shown
// on (the table beside them says how many pixels make one of its points), then a contact
// sheet, and the Android launcher icon at every density.
//   artgen OUTDIR [--density D] [--list]
//   artgen --sheet OUT.png PICTURE...     a contact sheet of any pictures (screenshots, say)
//   artgen --faces ASSETDIR DENSITY OUTDIR the girls stacked as their scenes show them

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Canvas.h"
#include "ContactSheet.h"
#include "LauncherIcon.h"
#include "Particles.h"
#include "PictureTable.h"
#include "Pictures.h"
#include "girls/FaceCheck.h"

namespace fs = std::filesystem;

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
  const std::string outDir = argv[1];
  double density = 2;
  bool listOnly = false;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--density" && i + 1 < argc) {
      density = std::atof(argv[++i]);
    } else if (a == "--list") {
      listOnly = true;
    }
  }
  if (density <= 0) density = 2;

  art::Pictures pictures;
  art::addShellPictures(pictures);
  art::addMenuPictures(pictures);
  art::addPanelPictures(pictures);
  art::addSalonPictures(pictures);
  art::addSpaPictures(pictures);
  art::addMakeUpPictures(pictures);
  art::addDressUpPictures(pictures);
  art::addLookBookPictures(pictures);
  art::addGirlPictures(pictures);
  if (listOnly) {
    for (const auto& p : pictures) std::printf("%s\n", p.name.c_str());
    return 0;
  }
  fs::create_directories(outDir);
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::string> names;
  std::string table;
  int failures = 0;
  for (const auto& p : pictures) {
    art::Canvas canvas = art::canvasFor(p, density);
    cairo_save(canvas.cr());
    cairo_scale(canvas.cr(), p.width / p.drawW, p.height / p.drawH);
    p.draw(canvas.cr(), p.drawW, p.drawH);
    cairo_restore(canvas.cr());
    if (cairo_status(canvas.cr()) != CAIRO_STATUS_SUCCESS || !canvas.save(outDir + "/" + p.name)) {
      std::fprintf(stderr, "artgen: cannot draw %s\n", p.name.c_str());
      ++failures;
    }
    table += art::tableRow(p, canvas);
    names.push_back(p.name);
  }
  if (!art::writeFile(outDir + "/" + art::kPictureTable, table)) {
    std::fprintf(stderr, "artgen: cannot write %s\n", art::kPictureTable);
    ++failures;
  }
  if (!art::writeLauncherIcons(outDir)) {
    std::fprintf(stderr, "artgen: cannot draw the launcher icon\n");
    ++failures;
  }
  const auto particles = art::writeParticleDescriptions(outDir, density);
  art::writeContactSheet(outDir, names, outDir + "/contact-sheet.png");
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("artgen: %zu pictures and %zu particle descriptions in %.1f s\n", names.size(), particles.size(),
              seconds);
  return failures ? 1 : 0;
}
