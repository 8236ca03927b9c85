#pragma once

#include <string>

// The name of girl `girl`'s own version of a picture all three share: "<name>_girl<N>.png"
// for "<name>.png". Plain, so that the art pipeline and the tests name it as the game does.
inline std::string GirlPictureName(const std::string& shared, int girl) {
  const size_t dot = shared.rfind('.');
  const size_t stem = dot == std::string::npos ? shared.size() : dot;
  return shared.substr(0, stem) + "_girl" + std::to_string(girl) + shared.substr(stem);
}
