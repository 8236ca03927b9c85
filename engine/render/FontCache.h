#pragma once

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace engine {

// Open fonts by asset name and pixel size. A font that cannot be found is reported once.
class FontCache {
 public:
  static FontCache& instance();
  ~FontCache();

  // Null when the font cannot be found or opened.
  TTF_Font* get(const std::string& name, int pixelSize);
  // The font used when a named one is missing.
  TTF_Font* builtIn(int pixelSize);
  void clear();

 private:
  TTF_Font* open(const std::string& path, int pixelSize);

  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::set<std::string> reported_;
};

}  // namespace engine
