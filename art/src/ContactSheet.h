#pragma once

#include <string>
#include <vector>

namespace art {

// Every picture on a labelled grid, each shown over a dark and over a light background.
bool writeContactSheet(const std::string& dir, const std::vector<std::string>& names, const std::string& out);

}  // namespace art
