#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "engine/render/TextureCache.h"

namespace asset_tests {

// Each picture's pixels per point across and down, from the table the pipeline writes
// beside the pictures in `assets`.
inline std::map<std::string, std::pair<double, double>> densities(const std::filesystem::path& assets) {
  std::map<std::string, std::pair<double, double>> out;
  std::ifstream in(assets / engine::TextureCache::kTableName);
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

}  // namespace asset_tests
