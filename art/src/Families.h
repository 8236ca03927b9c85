#pragma once

#include <string>
#include <vector>

#include "Pictures.h"

namespace art {

// A family of pictures, drawn by a program of its own, so that a change to one family's
// drawing redraws that family alone.
struct Family {
  const char* name;
  void (*add)(Pictures& out);
};

// Draws the family's pictures into `outDir` at `density`, with its rows of the picture
// table in "PictureTable-NAME.txt"; false when one could not be drawn.
bool drawFamily(const std::string& outDir, double density, const Family& family);
// Joins the families' rows, in the order given, into the picture table the game reads, and
// draws the contact sheet of every picture.
bool finishPictures(const std::string& outDir, const std::vector<std::string>& families);

// The entry of one family's program: `artgen_NAME OUTDIR [--density D]`.
int familyMain(int argc, char** argv, const Family& family);

}  // namespace art
