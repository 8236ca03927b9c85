// The spa's pictures drawn by their visible tiles, and the paint canvas shown only where it
// was cut or stamped, on the software rasterizer.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/RenderFixture.h"
#include "engine/render/Coverage.h"
#include "engine/runtime/Services.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "spa/ClippedSprite.h"
#include "spa/PaintCanvas.h"

using namespace engine;

namespace {

// 48 x 48 pixels: two soft blobs in opposite corners with nothing between them.
void addTwoBlobs(const std::string& name) {
  // Starts fully transparent, so whatever the loop skips stays empty and can be left out when
  // drawing.
  Image image{48, 48, std::vector<uint8_t>(size_t{48} * 48 * 4, 0)};
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      for (const auto& [cx, cy] : {std::pair{9.0f, 9.0f}, std::pair{38.0f, 38.0f}}) {
        const float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
        if (d > 8) continue;
        uint8_t* p = image.at(x, y);
        // Red follows the column and blue the row, so a tile that is shifted or mirrored wrongly
        // shows up as a wrong colour.
        p[0] = static_cast<uint8_t>(5 * x);
        p[1] = 200;
        p[2] = static_cast<uint8_t>(5 * y);
        // The rim between 6 and 8 pixels from the centre is translucent, which brings blending
        // into the comparison as well as solid pixels.
        p[3] = static_cast<uint8_t>(d > 6 ? 80 : 255);
      }
    }
  }
  Services::textures().add(name, std::move(image));
}

class SpaCanvasTest : public enginetest::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    solid("canvas-test-ground.png", 80, 80, 30, 40, 120);
    addTwoBlobs("canvas-test-blobs.png");
    auto ground = Sprite::create("canvas-test-ground.png");
    ground->setPosition({20, 20});
    // The local unique pointer hides the member of the same name, hence this->. The scene owns the
    // sprite and the member merely points to it.
    this->ground = scene->addChild(std::move(ground));
  }

  Sprite* ground = nullptr;
};

TEST_F(SpaCanvasTest, ATiledSpriteLooksAsThePlainOneAndSkipsWhatIsEmpty) {
  // Scaled and mirrored, over a background, as the spa's pictures stand.
  auto place = [](Sprite& s) {
    // The half point and the 0.75 scale put tile edges off the pixel grid, where seams between
    // neighbouring tiles would show.
    s.setPosition({19.5f, 21});
    s.setScale(0.75f);
    s.setFlipX(true);
  };
  auto plain = Sprite::create("canvas-test-blobs.png");
  place(*plain);
  Sprite* shown = scene->addChild(std::move(plain));
  const Image whole = frame();
  // Must be read before the next frame() replaces the figures of the last one.
  const double wholeFill = display->renderer().lastFrame().pixelsFilled;
  scene->removeChild(shown);
  auto tiled = spa::ClippedSprite::create("canvas-test-blobs.png");
  place(*tiled);
  scene->addChild(std::move(tiled));
  const Image tiles = frame();
  // One step per colour channel is allowed for rounding; a gap or a doubled edge between tiles
  // would differ by far more.
  EXPECT_LE(maxDifference(whole, tiles), 1);
  EXPECT_LT(display->renderer().lastFrame().pixelsFilled, wholeFill) << "the empty corners are not drawn";
}

TEST_F(SpaCanvasTest, AClippedSpriteShowsOnlyInsideItsRectangles) {
  auto blobs = spa::ClippedSprite::create("canvas-test-blobs.png");
  blobs->setPosition({20, 20});  // 24 x 24 points from (8, 8): the blobs about (12.5, 27.5) and (27, 13)
  spa::ClippedSprite* sprite = scene->addChild(std::move(blobs));
  // Spans x 20 to 40 and y 0 to 20 with y pointing up, so it holds the blob at (27, 13) and misses
  // the one at (12.5, 27.5).
  const std::vector<Rect> lowerRight{{20, 0, 20, 20}};
  // The callback hands out a pointer to the list, so the list has to live as long as the sprite
  // may ask for it.
  sprite->clipTo([&] { return &lowerRight; });
  const Image clipped = frame();
  // A point is two pixels and image rows count from the top: (27, 13) becomes column 54, row 80 -
  // 26. The blob's centre is pixel (38, 38), so red and blue are 5 * 38 = 190.
  expectPixel(clipped, 54, 80 - 26, {190, 200, 190, 255}, 12, "the blob in the rectangle");
  expectPixel(clipped, 25, 80 - 55, {30, 40, 120, 255}, 0, "the blob outside it");
  // A null list means no clipping at all.
  sprite->clipTo([] { return nullptr; });
  const Image whole = frame();
  expectPixel(whole, 25, 80 - 55, {45, 200, 45, 255}, 12, "unclipped, both blobs show");
}

TEST_F(SpaCanvasTest, TheCanvasShowsWhereItsHolesAndStampsAreAndNothingOnceCleared) {
  Layer* layer = scene->addChild(Layer::create());
  auto hole = Sprite::create("canvas-test-blobs.png");
  hole->setPosition({20, 20});
  hole->setBlendFunc(kBlendErase);
  hole->setVisible(false);  // drawn into the canvas only
  Sprite* cut = layer->addChild(std::move(hole));
  solid("canvas-test-stamp.png", 8, 8, 255, 255, 255);
  auto stamp = Sprite::create("canvas-test-stamp.png");
  stamp->setBlendFunc(kBlendErase);
  stamp->setVisible(false);
  Sprite* eraser = layer->addChild(std::move(stamp));
  spa::PaintCanvas canvas(layer, {5, 5, 30, 30}, 5, 1, eraser);
  ASSERT_TRUE(canvas.texture());
  // The sprite is made visible just for the reset that cuts its shape into the canvas, then hidden
  // again so that the layer does not draw it as well.
  cut->setVisible(true);
  canvas.reset({ground}, {cut});
  cut->setVisible(false);
  EXPECT_TRUE(canvas.hides());
  auto covers = [&](Vec2 p) {
    // The upper bounds are exclusive, so a point on the border of two touching rectangles belongs
    // to one of them.
    for (const Rect& r : canvas.shownParts()) {
      if (p.x >= r.minX() && p.x < r.maxX() && p.y >= r.minY() && p.y < r.maxY()) return true;
    }
    return false;
  };
  // The holes are the two blobs, about (12.5, 27.5) and (27, 13) in the layer.
  EXPECT_TRUE(covers({12.5f, 27.5f}));
  EXPECT_TRUE(covers({27, 13}));
  // Away from the holes the canvas is what lies under it.
  EXPECT_FALSE(covers({33, 34}));
  // Inside the canvas, which starts at (5, 5), but below the blob picture, whose box starts at y =
  // 8. The same point can therefore show the stamp's effect next.
  EXPECT_FALSE(covers({9, 7}));
  // The stamp is 8 pixels, or 4 points, wide, so it reaches from (7, 5) to (11, 9) and leaves (33,
  // 34) uncovered.
  canvas.stampAt({9, 7}, 0);
  EXPECT_TRUE(covers({9, 7})) << "a stamp shows";
  EXPECT_FALSE(covers({33, 34}));
  canvas.clearAll();
  // Clearing drops the holes from the reset and the later stamp alike, so no part is left to draw.
  EXPECT_FALSE(canvas.hides());
  EXPECT_TRUE(canvas.shownParts().empty());
}

}  // namespace
