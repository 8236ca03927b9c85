// Where the host gives the platform's services (Android), it installs them as it loads the
// library; until then nothing decodes or sets text, and each says so.
#include "engine/render/PictureCodec.h"
#include "engine/render/TextRasterizer.h"

namespace engine {
namespace {

class NoPictureCodec : public PictureCodec {
 public:
  std::optional<Image> decode(const std::vector<uint8_t>& /*bytes*/, Format /*format*/) override {
    return std::nullopt;
  }
};

class NoTextRasterizer : public TextRasterizer {
 public:
  bool opens(const FontFace& /*face*/) override { return false; }
  bool covers(const FontFace& /*face*/, const std::vector<uint32_t>& /*codepoints*/) override { return false; }
  std::optional<TextMetrics> measure(const TextStyle& /*style*/, const std::string& /*text*/) override {
    return std::nullopt;
  }
  std::optional<Image> render(const TextStyle& /*style*/, const std::string& /*text*/, std::string& error) override {
    error = "the host gave no text engine";
    return std::nullopt;
  }
  void closeFonts() override {}
};

}  // namespace

std::unique_ptr<PictureCodec> PictureCodec::makeDefault() { return std::make_unique<NoPictureCodec>(); }

std::unique_ptr<TextRasterizer> TextRasterizer::makeDefault() { return std::make_unique<NoTextRasterizer>(); }

}  // namespace engine
