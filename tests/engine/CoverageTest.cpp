/*
 * Checks that drawing only the visible parts of a picture fills fewer pixels without changing what
 * is seen. The first tests question Coverage directly, using marks and a small picture; the others
 * draw through the fixture's display and read the renderer's fill and quad counters. There the
 * order of frames matters: one frame uploads a texture and so learns its coverage, a later one is
 * measured, and its counters are read before another frame replaces them. The last test draws no
 * frames and compares the running count before and after a clear. Positions and canvas sizes are
 * in points, images and fill in pixels, two to a point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "RenderFixture.h"
#include "engine/render/Coverage.h"
#include "engine/render/GlRenderer.h"
#include "engine/runtime/Services.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace enginetest {
namespace {

// 40 x 40 pixels of transparency with a wavy opaque stroke down the middle and a soft edge:
// a thin picture in a wide rectangle, like a strand of hair.
Image stroke() {
  Image image{40, 40, std::vector<uint8_t>(40 * 40 * 4, 0)};
  for (int y = 0; y < 40; ++y) {
    // The centre swings between about 12 and 28 over the 40 rows, so each row holds a narrow piece
    // of the stroke at a different place.
    const float centre = 20 + 8 * std::sin(static_cast<float>(y) / 6);
    for (int x = 0; x < 40; ++x) {
      const float d = std::abs(static_cast<float>(x) - centre);
      if (d > 4) continue;
      uint8_t* p = image.at(x, y);
      p[0] = 250;
      // Green grows by 6 a row, up to 234 in the last one, so it fits a byte. A picture drawn one
      // row off would differ by more than the tolerance of 2 used when whole and trimmed frames
      // are compared.
      p[1] = static_cast<uint8_t>(6 * y);
      p[2] = 40;
      // The rim between 3 and 4 pixels from the centre is half transparent. It still counts as
      // visible, since the tests take any alpha above zero.
      p[3] = static_cast<uint8_t>(d > 3 ? 90 : 255);
    }
  }
  return image;
}

using CoverageTest = RenderFixture;

TEST(Coverage, BandsHoldEveryVisiblePixelAndTouchingBandsShareTheirEdge) {
  const Image image = stroke();
  const Coverage coverage = Coverage::of(image);
  const auto bands = coverage.bands(0, 0, 40, 40, 4);
  ASSERT_FALSE(bands.empty());
  int area = 0;
  for (size_t i = 0; i < bands.size(); ++i) {
    area += (bands[i].x1 - bands[i].x0) * (bands[i].y1 - bands[i].y0);
    if (i > 0) {
      // Comparing neighbours is enough because it also demands that the bands come ordered from
      // top to bottom. Equal values are allowed: y1 is exclusive, so touching bands share an edge
      // but no row.
      EXPECT_LE(bands[i - 1].y1, bands[i].y0) << "bands never overlap";
    }
  }
  // The limit is 1200 of the 1600 pixels.
  EXPECT_LT(area, 40 * 40 * 3 / 4) << "the transparent sides are left out";
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (!image.at(x, y)[3]) continue;
      bool inside = false;
      for (const auto& b : bands) inside = inside || (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1);
      ASSERT_TRUE(inside) << "visible pixel " << x << "," << y << " outside every band";
    }
  }
  // A new Coverage has nothing marked, so it gives no bands until the first mark.
  Coverage empty(40, 40);
  EXPECT_TRUE(empty.bands(0, 0, 40, 40, 4).empty());
  empty.mark(10, 10, 12, 12);
  ASSERT_EQ(empty.bands(0, 0, 40, 40, 4).size(), 1u);
  EXPECT_TRUE(empty.bands(20, 20, 40, 40, 4).empty()) << "a part of the picture away from the mark";
}

TEST(Coverage, RunsHoldEveryMarkWithWhatFilteringCarriesAndNeverOverlap) {
  struct Case {
    const char* name;
    std::vector<std::array<int, 4>> marks;  // x0, y0, x1, y1
    int probeX, probeY;                     // a pixel between the marks
    bool probeShown;
  };
  // With a split at 16 empty pixels, the gap from 6 to 60 parts the runs, while the one from 6 to
  // 12 is bridged, so its probe at x 9 is covered. The last two marks touch the bands around y 16
  // to 24; their probes lie at least one whole band boundary further down.
  const Case cases[] = {
      {"nothing", {}, 40, 20, false},
      {"two marks far apart in a row", {{2, 2, 6, 6}, {60, 2, 64, 6}}, 30, 4, false},
      {"two marks close in a row", {{2, 2, 6, 6}, {12, 2, 16, 6}}, 9, 4, true},
      {"a mark across two bands, away from it", {{30, 12, 34, 20}}, 30, 30, false},
      {"a mark filling one band, away from it", {{40, 16, 44, 24}}, 40, 34, false},
  };
  for (const Case& c : cases) {
    Coverage coverage(80, 40);
    for (const auto& m : c.marks) coverage.mark(m[0], m[1], m[2], m[3]);
    const auto runs = coverage.runs(2, 4);  // bands of 8 pixels, split at 16 empty ones
    // Counts the runs that hold a pixel instead of answering yes or no, so one helper shows both a
    // pixel left out (0) and an overlap (2 or more).
    const auto inside = [&](int x, int y) {
      int n = 0;
      for (const auto& r : runs) n += x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1;
      return n;
    };
    EXPECT_EQ(inside(c.probeX, c.probeY), c.probeShown ? 1 : 0) << c.name;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 80; ++x) ASSERT_LE(inside(x, y), 1) << c.name << ": runs overlap at " << x << "," << y;
    }
    for (const auto& m : c.marks) {
      // A pixel beyond the mark on every side still gets some of it through filtering.
      for (int y = std::max(m[1] - 1, 0); y < std::min(m[3] + 1, 40); ++y) {
        // The border of one pixel is clamped to the 80 x 40 picture, as no run is expected to
        // reach outside it. For the mark filling rows 16 to 23, rows 15 and 24 are checked too,
        // which lie in the neighbouring bands.
        for (int x = std::max(m[0] - 1, 0); x < std::min(m[2] + 1, 80); ++x) {
          ASSERT_EQ(inside(x, y), 1) << c.name << ": " << x << "," << y << " left out";
        }
      }
    }
  }
}

// The same sprite drawn cut to its visible parts and whole: the same pixels, less fill.
TEST_F(CoverageTest, ATrimmedPictureDrawsTheSamePixelsWithLessFill) {
  solid("backdrop", 80, 80, 30, 60, 90);
  scene->addChild(Sprite::create(SpriteFrame::fromFile("backdrop")), 0)->setPosition({20, 20});
  auto texture = Services::textures().add("stroke", stroke());
  struct Pose {
    float rotation, scaleX, scaleY;
    bool flipX, flipY;
    Rect rect;  // of the picture, in points
  };
  const Pose poses[] = {
      {0, 1, 1, false, false, {0, 0, 20, 20}},         // upright
      {33, 1.7f, 1.3f, false, false, {0, 0, 20, 20}},  // turned and magnified
      {-71, 0.6f, 2.4f, true, false, {0, 0, 20, 20}},  // flipped across
      {12, 1.2f, 1.2f, false, true, {0, 0, 20, 20}},   // flipped upside down
      {160, 1.5f, 1.5f, true, true, {3, 5, 12, 11}},   // a part of the picture
  };
  for (const Pose& pose : poses) {
    Sprite* sprite = scene->addChild(Sprite::create(SpriteFrame{texture, pose.rect}), 1);
    // The place is off the pixel grid (40.6 pixels across), so the edges of the cut pieces meet
    // filtering between pixels and a seam would show.
    sprite->setPosition({20.3f, 19.6f});
    sprite->setRotation(pose.rotation);
    sprite->setScaleX(pose.scaleX);
    sprite->setScaleY(pose.scaleY);
    sprite->setFlipX(pose.flipX);
    sprite->setFlipY(pose.flipY);
    frame();  // the first upload learns where the picture is visible
    ASSERT_TRUE(texture->coverage());
    const Image trimmed = frame();
    const double trimmedFill = display->renderer().lastFrame().pixelsFilled;
    // A copy, not a reference: setCoverage below replaces what the texture holds, and the learnt
    // coverage has to be put back.
    const Coverage learnt = *texture->coverage();
    Coverage everywhere(texture->pixelWidth(), texture->pixelHeight());
    // With everything marked the sprite is drawn whole, which gives the reference picture and
    // fill.
    everywhere.markAll();
    texture->setCoverage(everywhere);
    const Image whole = frame();
    const double wholeFill = display->renderer().lastFrame().pixelsFilled;
    // The texture is shared by all poses. Left fully marked, the next pose would be drawn whole
    // both times and its fill would not be smaller.
    texture->setCoverage(learnt);
    EXPECT_LT(trimmedFill, wholeFill) << "rotation " << pose.rotation;
    int differing = 0;
    // Counts colour channels, not pixels. A difference of up to 2 is let through as rounding
    // between the two ways of drawing.
    for (size_t i = 0; i < whole.pixels.size(); ++i) differing += std::abs(whole.pixels[i] - trimmed.pixels[i]) > 2;
    EXPECT_EQ(differing, 0) << "rotation " << pose.rotation;
    scene->removeChild(sprite);
  }
}

// A round picture of `side` pixels: bands save only its corners.
Image disc(int side) {
  Image image{side, side, std::vector<uint8_t>(static_cast<size_t>(side) * side * 4, 0)};
  // For a side of 64 the centre is 31.5, between the two middle pixels, which keeps the disc
  // symmetric and touching all four sides.
  const float c = static_cast<float>(side - 1) / 2;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      if (std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c) <= c) image.at(x, y)[3] = 255;
    }
  }
  return image;
}

// A thin slanted line across a tall picture: bands save most of it.
Image diagonal(int side) {
  Image image{side, side, std::vector<uint8_t>(static_cast<size_t>(side) * side * 4, 0)};
  for (int y = 0; y < side; ++y) {
    // At most 6 pixels a row, cut short at the corners: for a side of 512, under 3072 of 262144
    // pixels are visible.
    for (int x = std::max(0, y - 3); x < std::min(side, y + 3); ++x) image.at(x, y)[3] = 255;
  }
  return image;
}

TEST_F(CoverageTest, BandsAreCutOnlyWhereEachSavesMoreFillThanAQuadCosts) {
  struct Case {
    const char* name;
    Image picture;
    bool split;
  };
  // Not const, because each picture is moved into the texture store in the loop; only the name and
  // the expectation are used after that.
  Case cases[] = {{"small disc", disc(64), false}, {"long diagonal", diagonal(512), true}};
  for (Case& c : cases) {
    auto texture = Services::textures().add(c.name, std::move(c.picture));
    Sprite* sprite = scene->addChild(Sprite::createWithTexture(texture), 1);
    sprite->setPosition({20, 20});
    frame();  // the first upload learns where the picture is visible
    frame();
    // No backdrop is added here, so the quads counted are the sprite's own: one means it was drawn
    // in a single piece.
    EXPECT_EQ(display->renderer().lastFrame().quads > 1, c.split) << c.name;
    scene->removeChild(sprite);
  }
}

TEST_F(CoverageTest, AnInvisibleSpriteAndTheUnpaintedPartOfACanvasFillNothing) {
  solid("backdrop", 80, 80, 30, 60, 90);
  solid("dab", 4, 4, 255, 255, 255);
  scene->addChild(Sprite::create(SpriteFrame::fromFile("backdrop")), 0)->setPosition({20, 20});
  frame();
  // The fill of the backdrop alone is the base from which the later steps are measured, so
  // whatever they add has to come from the sprite or canvas.
  const double backdrop = display->renderer().lastFrame().pixelsFilled;

  Sprite* hidden = scene->addChild(Sprite::create(SpriteFrame::fromFile("backdrop")), 1);
  hidden->setPosition({20, 20});
  hidden->setOpacity(0);
  frame();
  EXPECT_EQ(display->renderer().lastFrame().pixelsFilled, backdrop) << "opacity 0 draws nothing";
  scene->removeChild(hidden);

  auto canvas = RenderTexture::create(40, 40);
  ASSERT_TRUE(canvas);
  RenderTexture* rt = scene->addChild(std::move(canvas), 2);
  rt->setPosition({20, 20});
  // The canvas covers the whole view, so drawing it untrimmed would add 6400 pixels even though
  // nothing in it can be seen.
  rt->beginWithClear({0, 0, 0, 0});
  rt->end();
  frame();
  frame();
  EXPECT_EQ(display->renderer().lastFrame().pixelsFilled, backdrop) << "a cleared canvas shows nothing";

  auto dab = Sprite::create(SpriteFrame::fromFile("dab"));
  // Points count up from the bottom and image rows down from the top: (10, 30) in a view 40 points
  // high is pixel (20, 20), the one checked below.
  dab->setPosition({10, 30});  // 2 x 2 points near the top-left
  rt->begin();
  rt->drawNode(*dab);
  rt->end();
  // Work done in the canvas counts towards the next frame, so this one takes up the dab's drawing
  // and the following one measures only the scene.
  frame();
  const Image image = frame();
  const double painted = display->renderer().lastFrame().pixelsFilled - backdrop;
  EXPECT_GT(painted, 0);
  EXPECT_LT(painted, 80 * 80 / 10) << "only around the dab";
  expectPixel(image, 20, 20, {255, 255, 255, 255}, 6, "the dab");
  expectPixel(image, 60, 60, {30, 60, 90, 255}, 6, "the backdrop where nothing was painted");

  rt->beginWithClear({0, 0, 0, 1});
  rt->end();
  frame();  // the clear itself counts in this one
  frame();
  EXPECT_NEAR(display->renderer().lastFrame().pixelsFilled - backdrop, 80 * 80, 1) << "an opaque clear: all of it";
}

TEST_F(CoverageTest, AClearToNothingReachesOnlyTheRowsDrawnOnAndLeavesNothingThere) {
  solid("dab", 4, 4, 255, 255, 255);
  auto canvas = RenderTexture::create(40, 40);
  ASSERT_TRUE(canvas);
  auto dab = Sprite::create(SpriteFrame::fromFile("dab"));
  const Renderer& renderer = display->renderer();
  // The fill of a clear to nothing after `paint`.
  const auto clearAfter = [&](const std::function<void()>& paint) {
    // Painting ends before the count is read, so the difference holds the clear alone. The clear
    // also leaves the canvas empty for the next call, which the case with nothing drawn relies on.
    canvas->begin();
    paint();
    canvas->end();
    const double before = renderer.sinceLastFrame().pixelsFilled;
    canvas->beginWithClear({0, 0, 0, 0});
    canvas->end();
    return renderer.sinceLastFrame().pixelsFilled - before;
  };
  const auto readsEmpty = [&] {
    const auto image = canvas->readImage();
    // All four channels must be zero, not just alpha, so colour left behind under full
    // transparency is found. A failed read counts as not empty.
    return image && std::all_of(image->pixels.begin(), image->pixels.end(), [](uint8_t v) { return v == 0; });
  };
  const double dabRows = clearAfter([&] {
    dab->setPosition({10, 30});
    canvas->drawNode(*dab);
  });
  EXPECT_GT(dabRows, 0);
  // The dab is 4 pixels high; the limit allows 12 full rows of 80 pixels, leaving room for a
  // margin around it.
  EXPECT_LE(dabRows, 80 * 12) << "the rows around the dab";
  EXPECT_TRUE(readsEmpty());
  EXPECT_EQ(clearAfter([] {}), 0) << "nothing drawn since";
  EXPECT_EQ(clearAfter([&] {
              canvas->clear({0.2f, 0.4f, 0.6f, 0});
            }),
            80 * 80)
      << "a clear to a colour, however transparent, leaves something everywhere";
  EXPECT_TRUE(readsEmpty());
}

}  // namespace
}  // namespace enginetest
