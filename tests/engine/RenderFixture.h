#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "EngineFixture.h"
#include "TestPictures.h"
#include "engine/platform/desktop/SdlDisplay.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"

namespace enginetest {

// A small offscreen window on Mesa's software rasterizer: 40 x 40 points at 2 pixels a point
// (or as many points as a fixture sets `windowPoints` to before its SetUp).
class RenderFixture : public EngineFixture {
 protected:
  static constexpr int kPixels = 80;

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EngineFixture::SetUp();
    const float points = windowPoints, pixels = 2 * windowPoints;
    display = engine::SdlDisplay::open({pixels, pixels}, false, "test");
    ASSERT_TRUE(display) << "an offscreen OpenGL ES 2 context is needed";
    auto& d = engine::Services::director();
    d.setWindowSize({pixels, pixels});
    d.setDesignSize({points, points});
    d.setContentScale(2);
    scene->setContentSize({points, points});
  }

  int windowPoints = kPixels / 2;

  void TearDown() override {
    EngineFixture::TearDown();
    display.reset();
  }

  engine::Image frame() {
    auto image = display->capture();
    EXPECT_TRUE(image);
    return image ? *image : engine::Image{};
  }

  // A solid picture of w x h pixels, cached under `name`.
  static void solid(const std::string& name, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    testing_pictures::AddSolid(name, w, h, r, g, b, a);
  }

  // Compares one pixel (x right, y down from the top-left, in pixels) with a tolerance;
  // on failure the frame is saved for a look.
  static void expectPixel(const engine::Image& image, int x, int y, std::array<int, 4> want, int tolerance = 6,
                          const char* what = "") {
    const uint8_t* p = image.at(x, y);
    bool ok = true;
    for (int i = 0; i < 4; ++i) ok = ok && std::abs(p[i] - want[i]) <= tolerance;
    if (!ok) {
      const auto path = std::filesystem::temp_directory_path() / "ggp-render-failure.png";
      image.savePng(path.string());
      ADD_FAILURE() << what << " pixel (" << x << "," << y << ") is " << int(p[0]) << "," << int(p[1]) << ","
                    << int(p[2]) << "," << int(p[3]) << " want " << want[0] << "," << want[1] << "," << want[2] << ","
                    << want[3] << "; frame saved to " << path;
    }
  }

  // The largest and the mean difference of any channel between two frames of one size.
  static int maxDifference(const engine::Image& a, const engine::Image& b) {
    int most = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) most = std::max(most, std::abs(a.pixels[i] - b.pixels[i]));
    return most;
  }
  static double meanDifference(const engine::Image& a, const engine::Image& b) {
    double sum = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(a.pixels[i] - b.pixels[i]);
    return sum / static_cast<double>(a.pixels.size());
  }

  std::unique_ptr<engine::SdlDisplay> display;
};

}  // namespace enginetest
