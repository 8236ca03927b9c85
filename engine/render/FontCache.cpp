#include "engine/render/FontCache.h"

#include "engine/base/EventLog.h"
#include "engine/storage/FileUtils.h"

namespace engine {
namespace {

// Fonts of the Debian system, used only when the game's own fonts are missing.
const char* const kBuiltInFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

}  // namespace

FontCache& FontCache::instance() {
  static FontCache cache;
  return cache;
}

FontCache::~FontCache() { clear(); }

void FontCache::clear() {
  if (TTF_WasInit()) {
    for (auto& [key, font] : fonts_) {
      if (font) TTF_CloseFont(font);
    }
  }
  fonts_.clear();
}

TTF_Font* FontCache::open(const std::string& path, int pixelSize) {
  const auto key = std::make_pair(path, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  fonts_[key] = font;
  return font;
}

TTF_Font* FontCache::get(const std::string& name, int pixelSize) {
  const std::string path = FileUtils::instance().fullPathFor(name);
  TTF_Font* font = path.empty() ? nullptr : open(path, pixelSize);
  if (!font && reported_.insert(name).second) reportMissingAsset(name);
  return font;
}

TTF_Font* FontCache::builtIn(int pixelSize) {
  for (const char* path : kBuiltInFonts) {
    if (FileUtils::instance().fullPathFor(path).empty()) continue;
    if (TTF_Font* font = open(path, pixelSize)) return font;
  }
  return nullptr;
}

}  // namespace engine
