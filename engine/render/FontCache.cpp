/*
 * Resolves a font name to a path and asks the current text engine whether it opens at that size.
 * No font is held here, so clear() and the destructor close the engine's own.
 */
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

FontCache::~FontCache() { clear(); }

void FontCache::clear() { TextRasterizer::current().closeFonts(); }

std::optional<FontFace> FontCache::get(const std::string& name, int pixelSize) {
  const std::string path = files_.fullPathFor(name);
  FontFace face{path, pixelSize};
  if (!path.empty() && TextRasterizer::current().opens(face)) return face;
  // insert() succeeds just the first time for a name, whatever the pixel size, and clear() does
  // not forget the names reported.
  if (reported_.insert(name).second) reportMissingAsset(name);
  return std::nullopt;
}

std::optional<FontFace> FontCache::builtIn(int pixelSize) {
  for (const char* path : kBuiltInFonts) {
    if (files_.fullPathFor(path).empty()) continue;
    FontFace face{path, pixelSize};
    if (TextRasterizer::current().opens(face)) return face;
  }
  return std::nullopt;
}

}  // namespace engine
