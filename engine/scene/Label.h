#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

// One or more lines of text from a TrueType font, shaped (Arabic joins and runs right to
// left, Devanagari clusters), white and tinted by the node's colour. Text in a script the
// font lacks is set in that script's fallback font.
class Label : public Sprite {
 public:
  enum class Align { Left, Center, Right };
  static constexpr const char* kFallbackCjk = "Fallback_CJK.ttf";
  static constexpr const char* kFallbackCyrillic = "Fallback_Cyrillic.ttf";
  static constexpr const char* kFallbackArabic = "Fallback_Arabic.ttf";
  static constexpr const char* kFallbackDevanagari = "Fallback_Devanagari.ttf";

  // wrapWidth in points; 0 = no wrapping.
  static std::shared_ptr<Label> create(const std::string& text, const std::string& font, float fontSize,
                                       float wrapWidth = 0, Align align = Align::Center);
  const char* className() const override { return "Label"; }

  void setString(const std::string& text);
  std::string text() const override { return text_; }
  std::string textureName() const override { return font_; }
  // The font that actually set the text (a fallback's name, or the built-in one's).
  const std::string& usedFont() const { return usedFont_; }

 private:
  void render();

  std::string text_;
  std::string font_;
  std::string usedFont_;
  float fontSize_ = 24;
  float wrapWidth_ = 0;
  Align align_ = Align::Center;
};

}  // namespace engine
