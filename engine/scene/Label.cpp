/*
 * Turns a string into a picture and shows it as the sprite's frame. A new text goes through
 * render(), which picks a script from the code points, looks for a font that covers them, checks
 * the expected size against the texture limit, rasterizes the text and wraps the pixels in a new
 * texture. Font size and wrap width are kept in points and multiplied by the director's content
 * scale at each render.
 */
#include "engine/scene/Label.h"

#include <cmath>

#include "engine/base/EventLog.h"
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"

namespace engine {
namespace {

enum class Script { Latin, Cyrillic, Cjk, Arabic, Devanagari };

struct ScriptInfo {
  const char* fallback;
  const char* tag;  // ISO 15924, for the shaper
  bool rightToLeft;
};

ScriptInfo info(Script s) {
  switch (s) {
    case Script::Cyrillic: return {Label::kFallbackCyrillic, "Cyrl", false};
    case Script::Cjk: return {Label::kFallbackCjk, "Hani", false};
    case Script::Arabic: return {Label::kFallbackArabic, "Arab", true};
    case Script::Devanagari: return {Label::kFallbackDevanagari, "Deva", false};
    case Script::Latin: break;
  }
  return {nullptr, "Latn", false};
}

// Decodes UTF-8 without rejecting anything: the lead byte gives the length, a stray continuation
// byte passes as a code point of its own, and a sequence cut off by the end of the string yields
// the bits read so far. For D0 96 the length is 2, 0xD0 & 0x1F is 0x10, and (0x10 << 6) | 0x16
// gives 0x416.
std::vector<uint32_t> codepoints(const std::string& utf8) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    const int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    uint32_t cp = len == 1 ? c : c & (0x7F >> len);
    for (int k = 1; k < len && i + k < utf8.size(); ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
    out.push_back(cp);
    i += len;
  }
  return out;
}

// The first code point inside one of these ranges decides, not a count: a long Latin text with a
// single Cyrillic letter is Cyrillic. Empty text, and text with no letter in the ranges, counts as
// Latin.
Script dominantScript(const std::vector<uint32_t>& cps) {
  for (const uint32_t c : cps) {
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFDFF) ||
        (c >= 0xFE70 && c <= 0xFEFF)) {
      return Script::Arabic;
    }
    if (c >= 0x0900 && c <= 0x097F) return Script::Devanagari;
    if (c >= 0x0400 && c <= 0x04FF) return Script::Cyrillic;
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3130 && c <= 0x318F) ||
        (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xFF00 && c <= 0xFFEF)) {
      return Script::Cjk;
    }
  }
  return Script::Latin;
}

// Measured before it is set: a text far too long would make a huge picture for nothing.
bool fitsTextureLimit(const TextStyle& style, const std::string& text) {
  const auto metrics = TextRasterizer::current().measure(style, text);
  if (!metrics) return true;  // setting it will tell
  const int w = metrics->width;
  const int wrap = static_cast<int>(std::min<uint32_t>(style.wrapPixels, INT32_MAX));
  // A text 500 pixels wide wrapped at 200 gives 500 / 200 + 1 = 3 lines; with a line skip of 30 it
  // is checked as 200 by 90. The product is taken in 64 bits and capped, so that the cast to int
  // below keeps its value.
  const int64_t lines = wrap > 0 ? w / wrap + 1 : 1;  // at least
  const int64_t height = std::min<int64_t>(lines * metrics->lineSkip, INT32_MAX);
  return Renderer::fitsTextureLimit("label:" + text, wrap > 0 ? std::min(w, wrap) : w, static_cast<int>(height));
}

TextStyle::Align styleAlign(Label::Align align) {
  switch (align) {
    case Label::Align::Left: return TextStyle::Align::Left;
    case Label::Align::Right: return TextStyle::Align::Right;
    case Label::Align::Center: break;
  }
  return TextStyle::Align::Center;
}

}  // namespace

std::shared_ptr<Label> Label::create(const std::string& text, const std::string& font, float fontSize, float wrapWidth,
                                     Align align) {
  auto label = makeNode<Label>();
  label->font_ = font;
  label->fontSize_ = fontSize > 0 ? fontSize : 24;
  label->wrapWidth_ = wrapWidth;
  label->align_ = align;
  label->setString(text);
  return label;
}

void Label::setString(const std::string& text) {
  // Without the texture check a label created with an empty string would skip its first render,
  // since text_ starts out empty too.
  if (text == text_ && texture()) return;
  text_ = text;
  render();
}

void Label::render() {
  const float scale = Services::director().contentScale();
  const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
  const auto cps = codepoints(text_);
  const Script script = dominantScript(cps);
  const ScriptInfo si = info(script);

  FontCache& fonts = Services::fonts();
  TextRasterizer& text = TextRasterizer::current();
  std::optional<FontFace> font = fonts.get(font_, pixelSize);
  usedFont_ = font_;
  // The fallback takes over the whole text, not just the missing letters, and only if it can be
  // had; otherwise a font that was found stays, gaps and all. Latin has no fallback.
  if ((!font || !text.covers(*font, cps)) && si.fallback) {
    if (auto fallback = fonts.get(si.fallback, pixelSize)) {
      font = fallback;
      usedFont_ = si.fallback;
    }
  }
  if (!font) {
    font = fonts.builtIn(pixelSize);
    usedFont_ = "built-in";
  }
  if (font && !text.covers(*font, cps)) {
    logf("label \"%s\" has letters its font %s lacks", text_.c_str(), usedFont_.c_str());
  }

  // This single transparent pixel is what the label shows for an empty text or when rendering
  // fails, so it gets a frame either way.
  Image image{1, 1, {0, 0, 0, 0}};
  if (font && !text_.empty()) {
    const TextStyle style{*font, static_cast<uint32_t>(std::max(0.0f, wrapWidth_ * scale)), styleAlign(align_), si.tag,
                          si.rightToLeft};
    std::string error;
    if (!fitsTextureLimit(style, text_)) {
      image = TextureCache::placeholderImage(scale);
    } else if (auto rendered = text.render(style, text_, error)) {
      image = std::move(*rendered);
      // Checked again on the real size, because the estimate lets a text through when measuring
      // fails and its line count is only a lower bound.
      if (!Renderer::fitsTextureLimit("label:" + text_, image.width, image.height)) {
        image = TextureCache::placeholderImage(scale);
      }
    } else {
      logf("label \"%s\" cannot be set: %s", text_.c_str(), error.c_str());
    }
  }
  auto textureOut = std::make_shared<Texture>("label:" + text_, std::move(image), scale);
  // Read before textureOut is moved into the frame below.
  const Size size = textureOut->contentSize();
  setDisplayFrame(SpriteFrame{std::move(textureOut), Rect{0, 0, size.width, size.height}});
}

}  // namespace engine
