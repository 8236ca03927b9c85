#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

namespace art {

// The table the game's texture loader reads beside the pictures, one line a picture:
// name, size in points (width, height), size in pixels (width, height), and 1 if no pixel
// is transparent; tab-separated.
inline constexpr const char* kPictureTable = "PictureTable.txt";

// Each picture's pixels per point across and down, read back from the table in `dir`; plain
// C++, so that the asset tests can read it as the pipeline's own sheets do.
inline std::map<std::string, std::pair<double, double>> readDensities(const std::string& dir) {
  std::map<std::string, std::pair<double, double>> out;
  std::ifstream in(dir + "/" + kPictureTable);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string name;
    double pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
    if (std::getline(fields, name, '\t') && fields >> pointsW >> pointsH >> pixelsW >> pixelsH && pointsW > 0 &&
        pointsH > 0) {
      out[name] = {pixelsW / pointsW, pixelsH / pointsH};
    }
  }
  return out;
}

}  // namespace art
