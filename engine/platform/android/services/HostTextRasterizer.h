#pragma once

#include <jni.h>

#include <map>
#include <string>

#include "engine/platform/android/services/HostClass.h"
#include "engine/render/FontCoverageFiles.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

// Label text set by the host's platform text engine (TextService) from the game's own font
// files. Which characters a font has comes from the font file itself.
class HostTextRasterizer : public TextRasterizer {
 public:
  explicit HostTextRasterizer(JNIEnv* env);
  bool opens(const FontFace& face) override;
  bool covers(const FontFace& face, const std::vector<uint32_t>& codepoints) override;
  std::optional<TextMetrics> measure(const TextStyle& style, const std::string& text) override;
  std::optional<Image> render(const TextStyle& style, const std::string& text, std::string& error) override;
  void closeFonts() override;

 private:
  HostClass service_;
  jmethodID opens_;
  jmethodID measure_;
  jmethodID render_;
  std::map<std::string, bool> opened_;
  FontCoverageFiles coverage_;
};

}  // namespace engine
