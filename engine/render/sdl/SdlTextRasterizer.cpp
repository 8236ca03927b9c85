/*
 * Answers questions about label text and draws it through SDL_ttf. Each call gets its handle from
 * font(), which opens a face once per path and pixel size and keeps the result in fonts_.
 * Measuring and drawing share that handle until closeFonts() empties the map, after which the next
 * call opens the file again.
 */
#include "engine/render/sdl/SdlTextRasterizer.h"

#include <SDL_ttf.h>

#include "engine/render/sdl/SurfaceImage.h"

namespace engine {

std::unique_ptr<TextRasterizer> TextRasterizer::makeDefault() { return std::make_unique<SdlTextRasterizer>(); }

SdlTextRasterizer::~SdlTextRasterizer() { closeFonts(); }

void SdlTextRasterizer::closeFonts() {
  // TTF_CloseFont needs the library running, so after a shutdown the handles are only forgotten.
  if (TTF_WasInit()) {
    for (auto& [key, font] : fonts_) {
      // A face that failed to open is stored as null.
      if (font) TTF_CloseFont(font);
    }
  }
  fonts_.clear();
}

TTF_Font* SdlTextRasterizer::font(const FontFace& face) {
  const auto key = std::make_pair(face.path, face.pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  // A failed start of SDL_ttf is not stored, so the next call tries again; a failed open below is.
  if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
  TTF_Font* font = TTF_OpenFont(face.path.c_str(), face.pixelSize);
  fonts_[key] = font;
  return font;
}

bool SdlTextRasterizer::covers(const FontFace& face, const std::vector<uint32_t>& codepoints) {
  TTF_Font* f = font(face);
  if (!f) return false;
  for (const uint32_t c : codepoints) {
    // Spaces and control characters such as line breaks are passed over, so they cannot rule a
    // face out.
    if (c > ' ' && !TTF_GlyphIsProvided32(f, c)) return false;
  }
  return true;
}

std::optional<TextMetrics> SdlTextRasterizer::measure(const TextStyle& style, const std::string& text) {
  TTF_Font* f = font(style.face);
  int w = 0, h = 0;
  if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return std::nullopt;
  return TextMetrics{w, TTF_FontLineSkip(f)};
}

std::optional<Image> SdlTextRasterizer::render(const TextStyle& style, const std::string& text, std::string& error) {
  TTF_Font* f = font(style.face);
  if (!f) {
    error = TTF_GetError();
    return std::nullopt;
  }
  // Script, direction and alignment stay on the shared handle, so each render sets all three anew.
  TTF_SetFontScriptName(f, style.script);
  TTF_SetFontDirection(f, style.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontWrappedAlign(f, style.align == TextStyle::Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                             : style.align == TextStyle::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                      : TTF_WRAPPED_ALIGN_CENTER);
  const SDL_Color white{255, 255, 255, 255};
  auto image = imageFromSurface(TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, style.wrapPixels));
  if (!image) error = TTF_GetError();
  return image;
}

}  // namespace engine
