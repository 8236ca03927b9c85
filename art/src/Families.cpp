/*
 * Draws one family of pictures at a time, leaving a table file beside them, then joins those files
 * into the game's table and a contact sheet. The two steps share nothing but the output folder, so
 * each family must be drawn before finishPictures runs. Both build the table files' names through
 * tableOf.
 */
#include "Families.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Canvas.h"
#include "ContactSheet.h"
#include "PictureTable.h"

namespace art {

namespace fs = std::filesystem;

namespace {

std::string tableOf(const std::string& outDir, const std::string& family) {
  return outDir + "/PictureTable-" + family + ".txt";
}

}  // namespace

// A failed picture is reported and the rest are still drawn, with its row kept; the result is then
// false.
bool drawFamily(const std::string& outDir, double density, const Family& family) {
  Pictures pictures;
  family.add(pictures);
  fs::create_directories(outDir);
  std::string table;
  bool ok = true;
  for (const auto& p : pictures) {
    Canvas canvas = canvasFor(p, density);
    cairo_save(canvas.cr());
    // Lets the drawing work in its own units: a width of 200 with a drawW of 100 doubles
    // everything across.
    cairo_scale(canvas.cr(), p.width / p.drawW, p.height / p.drawH);
    p.draw(canvas.cr(), p.drawW, p.drawH);
    cairo_restore(canvas.cr());
    // A cairo context keeps its first error, so one check after the drawing covers every call in
    // it.
    if (cairo_status(canvas.cr()) != CAIRO_STATUS_SUCCESS || !canvas.save(outDir + "/" + p.name)) {
      std::fprintf(stderr, "artgen: cannot draw %s\n", p.name.c_str());
      ok = false;
    }
    table += tableRow(p, canvas);
  }
  if (!writeFile(tableOf(outDir, family.name), table)) {
    std::fprintf(stderr, "artgen: cannot write the %s rows of the picture table\n", family.name);
    ok = false;
  }
  return ok;
}

bool finishPictures(const std::string& outDir, const std::vector<std::string>& families) {
  std::string table;
  std::vector<std::string> names;
  for (const std::string& family : families) {
    std::ifstream in(tableOf(outDir, family), std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "artgen: the %s pictures have not been drawn\n", family.c_str());
      return false;
    }
    for (std::string row; std::getline(in, row);) {
      table += row + "\n";
      // The name is the text before the first tab, or the whole row if it has none.
      names.push_back(row.substr(0, row.find('\t')));
    }
  }
  if (!writeFile(outDir + "/" + kPictureTable, table)) {
    std::fprintf(stderr, "artgen: cannot write %s\n", kPictureTable);
    return false;
  }
  return writeContactSheet(outDir, names, outDir + "/contact-sheet.png");
}

int familyMain(int argc, char** argv, const Family& family) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: artgen_%s OUTDIR [--density D]\n", family.name);
    return 2;
  }
  double density = 2;
  // The option counts only with exactly these arguments. Text that is not a number reads as 0 and
  // falls back to 2.
  if (argc == 4 && std::string(argv[2]) == "--density") density = std::atof(argv[3]);
  if (density <= 0) density = 2;
  const auto start = std::chrono::steady_clock::now();
  const bool ok = drawFamily(argv[1], density, family);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("artgen: the %s pictures in %.1f s\n", family.name, seconds);
  return ok ? 0 : 1;
}

}  // namespace art
