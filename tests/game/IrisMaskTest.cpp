// The round fade's mask against the same picture drawn as a plain sprite: the same pixels at
// every opening, less fill, nothing at all once the screen lies in its opening, and the part
// of the screen it leaves uncovered.

#include <gtest/gtest.h>

#include <cmath>

#include "common/IrisMask.h"
#include "engine/RenderFixture.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"

using namespace engine;

namespace {

class IrisMaskTest : public enginetest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    // Opaque black, 100 x 100 pixels (50 x 50 points, more than the screen), a round opening of
    // 20 pixels' radius with a soft rim at its middle, as the game's mask is.
    Image mask{100, 100, std::vector<uint8_t>(100 * 100 * 4)};
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) {
        const double d = std::hypot(x + 0.5 - 50, y + 0.5 - 50);
        mask.at(x, y)[3] = static_cast<uint8_t>(std::clamp((d - 19.5) * 255, 0.0, 255.0));
      }
    }
    Services::textures().add("iris-test.png", std::move(mask));
    solid("iris-ground.png", 80, 80, 200, 120, 40);
    auto ground = Sprite::create("iris-ground.png");
    ground->setPosition({20, 20});
    scene->addChild(std::move(ground));
  }
};

TEST_F(IrisMaskTest, DrawsThePicturesPixelsWhereTheyShowAndSaysWhatItLeavesUncovered) {
  // The opening is 10 points across at scale 1, the screen 40 x 40 points.
  const struct {
    float scale;
    bool hidesPart;           // its opaque part is on the screen
    bool screenInTheOpening;  // the screen's corners within the transparent circle
  } cases[] = {{1, true, false}, {1.3f, true, false}, {1.8f, false, false}, {2.6f, false, false}, {3.4f, false, true}};
  for (const auto& c : cases) {
    Sprite* plain = scene->addChild(Sprite::create("iris-test.png"), 1);
    plain->setPosition({20, 20});
    plain->setScale(c.scale);
    const Image expected = frame();
    const double plainFill = display->renderer().lastFrame().pixelsFilled;
    scene->removeChild(plain);

    IrisMask* iris = scene->addChild(IrisMask::create("iris-test.png"), 1);
    iris->setPosition({20, 20});
    iris->setScale(c.scale);
    const Image drawn = frame();
    const double fill = display->renderer().lastFrame().pixelsFilled;
    EXPECT_LE(maxDifference(drawn, expected), 1) << "scale " << c.scale;
    EXPECT_LT(fill, plainFill) << "scale " << c.scale;
    if (c.screenInTheOpening) {
      EXPECT_EQ(fill, 2 * 80 * 80) << "the clear and the ground only: the mask draws nothing";
    }
    const std::optional<Rect> uncovered = iris->uncovered();
    ASSERT_EQ(uncovered.has_value(), c.hidesPart) << "scale " << c.scale;
    if (!uncovered) {
      scene->removeChild(iris);
      continue;
    }
    // The opening's box, its soft rim in, and little more.
    EXPECT_GE(uncovered->size.width, 20 * c.scale) << "scale " << c.scale;
    EXPECT_LE(uncovered->size.width, 32 * c.scale) << "scale " << c.scale;
    EXPECT_NEAR(uncovered->minX() + uncovered->size.width / 2, 20, 0.01f);
    EXPECT_NEAR(uncovered->minY() + uncovered->size.height / 2, 20, 0.01f);
    // Everything outside it is the mask's black.
    const int x0 = static_cast<int>(std::floor(uncovered->minX() * 2)), x1 = static_cast<int>(uncovered->maxX() * 2);
    for (int x = 0; x < 80; ++x) {
      if (x < x0 || x >= x1) expectPixel(drawn, x, 40, {0, 0, 0, 255}, 0, "outside the opening's box");
    }
    scene->removeChild(iris);
  }
}

}  // namespace
