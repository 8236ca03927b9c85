#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <new>

#include "RenderFixture.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/platform/desktop/WindowEvents.h"
#include "engine/render/GlRenderer.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/scene/StillLayer.h"
#include "engine/storage/FileUtils.h"

using namespace engine;
namespace fs = std::filesystem;

namespace enginetest {
namespace {

using RenderTest = RenderFixture;

// An orange square of 5 x 5 points, its bottom-left corner at `at`.
std::shared_ptr<Sprite> orangeSquare(Vec2 at) {
  // The picture is 10 x 10 pixels, which is 5 x 5 points at two pixels a point. With the anchor at
  // the corner, the position is the corner itself and not the centre.
  testing_pictures::AddSolid("orange", 10, 10, 255, 128, 0);
  auto s = Sprite::create(SpriteFrame::fromFile("orange"));
  s->setAnchorPoint({0, 0});
  s->setPosition(at);
  return s;
}

TEST_F(RenderTest, RotatedScaledTintedHalfTransparentSpriteAndZOrder) {
  solid("white", 20, 8, 255, 255, 255);  // 10 x 4 points
  solid("blue", 8, 8, 0, 0, 255);
  Sprite* bar = scene->addChild(Sprite::create(SpriteFrame::fromFile("white")), 1);
  bar->setPosition({20, 20});
  bar->setRotation(90);  // stands upright: 4 points wide, 10 tall
  bar->setScaleY(2);     // 8 points wide once rotated
  bar->setColor({255, 0, 0});
  bar->setOpacity(128);
  Sprite* under =
      scene->addChild(Sprite::create(SpriteFrame::fromFile("blue")), 0);  // drawn first, although added later
  under->setPosition({20, 20});
  under->setScale(0.5f);  // 2 x 2 points in the middle

  const Image image = frame();
  // In pixels, y down: the bar covers x 32..48, y 30..50; the blue square x 38..42.
  expectPixel(image, 34, 32, {128, 0, 0, 255}, 6, "half-transparent red over black");
  // Opacity 128 gives red 255 * 128/255 = 128 and leaves 255 * 127/255 = 127 of the blue. Drawn in
  // the order of adding, the opaque blue square would hide the red here.
  expectPixel(image, 40, 40, {128, 0, 127, 255}, 6, "red over blue: the bar has the higher z");
  expectPixel(image, 30, 40, {0, 0, 0, 255}, 6, "left of the bar");
  expectPixel(image, 40, 27, {0, 0, 0, 255}, 6, "above the bar");
}

TEST_F(RenderTest, AlphaOnlyEraseKeepsColoursAndClearsAlphaWhereTheStampIsOpaque) {
  auto rt = RenderTexture::create(20, 20);
  ASSERT_TRUE(rt);
  solid("green", 40, 40, 0, 200, 0);
  solid("stamp", 8, 8, 255, 255, 255, 255);
  auto fill = Sprite::create(SpriteFrame::fromFile("green"));
  fill->setPosition({10, 10});
  auto stamp = Sprite::create(SpriteFrame::fromFile("stamp"));
  // The stamp covers points x 3..7, y 13..17 of a 20-point picture, which is pixels 6..14 both
  // ways once y is turned down.
  stamp->setPosition({5, 15});  // 4 x 4 points around (5, 15): the top-left quarter
  stamp->setBlendFunc({0, 771});

  rt->beginWithClear({0, 0, 0, 0});
  rt->drawNode(*fill);
  rt->end();
  // The mode is set between the two passes: the green fill needs its colour written, while the
  // stamp may change alpha alone.
  rt->setAlphaOnly(true);
  // Plain begin keeps what the first pass drew; clearing here would leave nothing to erase from.
  rt->begin();
  rt->drawNode(*stamp);
  rt->end();

  const auto image = rt->readImage();
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 40);
  expectPixel(*image, 10, 10, {0, 200, 0, 0}, 2, "under the stamp: colour kept, alpha gone");
  expectPixel(*image, 30, 30, {0, 200, 0, 255}, 2, "elsewhere untouched");
  // A picture mirrored left to right would have its hole here, and one upside down would fail the
  // first check, since its hole would be at the bottom.
  expectPixel(*image, 30, 10, {0, 200, 0, 255}, 2, "top-right: the picture is upright");
}

TEST_F(RenderTest, RenderTextureDrawsANodeInTheSpaceItIsGiven) {
  // A picture kept in a layer's own points stays the same however the layer is scaled.
  auto rt = RenderTexture::create(10, 10);
  solid("orange", 10, 10, 255, 128, 0);  // 5 x 5 points
  Node* layer = scene->addChild(Node::create());
  layer->setScale(0.5f);
  Sprite* s = layer->addChild(Sprite::create(SpriteFrame::fromFile("orange")));
  s->setAnchorPoint({0, 0});
  s->setPosition({5, 5});
  rt->beginWithClear({0, 0, 0, 0});
  // The identity transform replaces the one from the node's parents, so the layer's half scale is
  // left out. The sprite fills points 5..10 both ways, which is pixels x 10..20, y 0..10.
  rt->drawNode(*s, AffineTransform{});
  rt->end();
  const auto image = rt->readImage();
  ASSERT_TRUE(image);
  expectPixel(*image, 14, 4, {255, 128, 0, 255}, 1, "the layer's top-right quarter");
  EXPECT_EQ(image->at(4, 14)[3], 0) << "not where the scaled layer shows it";
  EXPECT_FALSE(rt->isLost());
}

TEST_F(RenderTest, SavedRenderTextureReadsBackAsDrawnUprightWithAlpha) {
  auto rt = RenderTexture::create(10, 10);
  auto s = orangeSquare({0, 5});  // the top-left quarter
  rt->beginWithClear({0, 0, 0, 0});
  rt->drawNode(*s);
  rt->end();
  // The process id keeps test runs going on at the same time from writing to one file.
  const fs::path file = fs::temp_directory_path() / ("ggp-rt-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(rt->saveToFile(file.string()));
  const auto back = Image::loadFile(file.string());
  // Removed before the checks, because a failing ASSERT returns at once and would leave the file
  // behind.
  fs::remove(file);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->width, 20);
  ASSERT_EQ(back->height, 20);
  expectPixel(*back, 4, 4, {255, 128, 0, 255}, 1, "the drawn quarter");
  EXPECT_EQ(back->at(15, 15)[3], 0) << "bottom-right stays transparent";
  EXPECT_EQ(back->at(4, 15)[3], 0) << "bottom-left too: the saved picture is upright";

  // Shown as a sprite centred at (w/2, h/2), it lines up with the world.
  scene->addChild(rt);
  // Centred at (5, 5), the 10-point picture fills the window's points 0..10 both ways, its
  // bottom-left corner.
  rt->setPosition({5, 5});
  const Image shown = frame();
  // World (0..5, 5..10) is the top-left quarter of the render texture: pixels x 0..10, y 60..70.
  expectPixel(shown, 4, 64, {255, 128, 0, 255}, 2, "render texture drawn into the window");
  expectPixel(shown, 14, 74, {0, 0, 0, 255}, 6);
}

TEST_F(RenderTest, RenderTexturesKeepTheirPixelsThroughALostDrawingContext) {
  auto rt = RenderTexture::create(10, 10);
  ASSERT_TRUE(rt);
  auto s = orangeSquare({0, 5});
  rt->beginWithClear({0, 0, 0, 0});
  rt->drawNode(*s);
  rt->end();
  const auto painted = rt->readImage();
  ASSERT_TRUE(painted);
  // Kept for comparison: reading the same pixels back proves a rebuild only if the texture is also
  // a different one.
  const uint32_t lostName = rt->sprite()->texture()->glName();

  // Going to the background, then back on a new context.
  auto& gl = static_cast<GlRenderer&>(display->renderer());
  // The order matters: the pixels have to be kept before the renderer is told of the new context,
  // as they are what the texture is filled with again.
  gl.keepContentsForContextLoss();
  gl.contextRecreated();
  EXPECT_NE(rt->sprite()->texture()->glName(), lostName) << "rebuilt on the new context";
  const auto back = rt->readImage();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixels, painted->pixels) << "painted and unpainted pixels alike";

  // It still takes drawing, and shows in the window as before.
  s->setPosition({5, 0});
  rt->begin();
  rt->drawNode(*s);
  rt->end();
  scene->addChild(rt);
  rt->setPosition({5, 5});
  const Image shown = frame();
  expectPixel(shown, 4, 64, {255, 128, 0, 255}, 2, "painted before the loss");
  expectPixel(shown, 14, 74, {255, 128, 0, 255}, 2, "painted after it");
  // The top-right quarter tells a true restore from one that fills the whole picture.
  expectPixel(shown, 14, 64, {0, 0, 0, 255}, 6, "never painted");
}

// A context lost without warning (a browser's) leaves nothing to read back: what was drawn into
// the picture since it was last cleared is drawn again on the new one.
TEST_F(RenderTest, ARenderTextureLostWithoutWarningIsDrawnAgainFromWhatWentIntoIt) {
  auto rt = RenderTexture::create(20, 20);
  ASSERT_TRUE(rt);
  int restored = 0;
  rt->setOnRestored([&] { ++restored; });
  solid("green", 40, 40, 0, 200, 0);
  solid("stamp", 8, 8, 255, 255, 255, 255);
  auto fill = Sprite::create(SpriteFrame::fromFile("green"));
  fill->setPosition({10, 10});
  fill->setScale(0.5f);
  fill->setRotation(30);
  auto stamp = Sprite::create(SpriteFrame::fromFile("stamp"));
  stamp->setPosition({5, 15});
  stamp->setBlendFunc(kBlendErase);
  auto square = orangeSquare({12, 2});
  auto& gl = static_cast<GlRenderer&>(display->renderer());
  const auto lose = [&] {
    gl.contextRecreated();
    scene->addChild(rt);
    frame();
    scene->removeChild(rt.get());
    const auto back = rt->readImage();
    return back ? back->pixels : std::vector<uint8_t>{};
  };

  // A clear to a colour, a turned picture, an alpha-only erase, then more drawing.
  rt->beginWithClear({0, 0, 0.5f, 1});
  rt->drawNode(*fill);
  rt->end();
  rt->setAlphaOnly(true);
  rt->begin();
  rt->drawNode(*stamp);
  rt->end();
  rt->setAlphaOnly(false);
  rt->begin();
  rt->drawNode(*square);
  rt->end();
  const auto painted = rt->readImage();
  ASSERT_TRUE(painted);
  EXPECT_EQ(lose(), painted->pixels) << "every step drawn again, in order";
  EXPECT_EQ(lose(), painted->pixels) << "and again on the next context";
  EXPECT_EQ(restored, 0) << "nothing for the owner to repaint";

  // Drawn on after the loss: both what came before it and after it come back.
  stamp->setPosition({15, 5});
  rt->setAlphaOnly(true);
  rt->begin();
  rt->drawNode(*stamp);
  rt->end();
  rt->setAlphaOnly(false);
  const auto more = rt->readImage();
  ASSERT_TRUE(more);
  EXPECT_NE(more->pixels, painted->pixels);
  EXPECT_EQ(lose(), more->pixels);

  // A long record is cut short by a copy read back while the context lived; what follows the
  // copy is drawn over it.
  stamp->setScale(0.25f);
  rt->setAlphaOnly(true);
  rt->begin();
  for (int i = 0; i < 60000; ++i) {
    stamp->setPosition({static_cast<float>(i % 20), static_cast<float>(i / 20 % 20)});
    rt->drawNode(*stamp);
  }
  rt->end();
  rt->setAlphaOnly(false);
  square->setPosition({2, 2});
  rt->begin();
  rt->drawNode(*square);
  rt->end();
  const auto stamped = rt->readImage();
  ASSERT_TRUE(stamped);
  EXPECT_EQ(lose(), stamped->pixels);

  // Pixels put in whole (work kept from before a kill), then drawn over.
  Image kept = *painted;
  for (size_t i = 0; i < kept.pixels.size(); i += 4) kept.pixels[i] = static_cast<uint8_t>(i / 4 % 251);
  ASSERT_TRUE(rt->writeImage(kept));
  rt->begin();
  rt->drawNode(*square);
  rt->end();
  const auto written = rt->readImage();
  ASSERT_TRUE(written);
  EXPECT_EQ(lose(), written->pixels);
  EXPECT_EQ(restored, 0);
}

TEST_F(RenderTest, ARenderTextureThatDrewAPictureOnlyTheGpuHeldComesBackEmptyAndSaysSoOnce) {
  auto source = RenderTexture::create(10, 10);
  auto rt = RenderTexture::create(10, 10);
  ASSERT_TRUE(source && rt);
  int restored = 0;
  rt->setOnRestored([&] { ++restored; });
  source->beginWithClear({1, 0, 0, 1});
  source->end();
  source->setPosition({5, 5});
  rt->beginWithClear({0, 0, 0, 0});
  rt->drawNode(*source);  // pixels no file can give again
  rt->end();
  EXPECT_EQ(rt->readImage()->pixels[0], 255);
  auto& gl = static_cast<GlRenderer&>(display->renderer());

  gl.keepContentsForContextLoss();  // announced: the pixels come back, nothing to repaint
  gl.contextRecreated();
  scene->addChild(rt);
  frame();
  EXPECT_EQ(restored, 0);
  EXPECT_EQ(rt->readImage()->pixels[0], 255);

  events.clear();
  gl.contextRecreated();  // unannounced: empty, and the owner is told when it is next drawn
  frame();
  frame();
  EXPECT_EQ(restored, 1) << "once";
  const auto empty = rt->readImage();
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->pixels[3], 0) << "transparent";
  int said = 0;
  for (const auto& e : events) said += e.find("pixels were lost") != std::string::npos;
  EXPECT_EQ(said, 1) << "said once";

  // Cleared to nothing, it has nothing it cannot draw again.
  rt->beginWithClear({0, 0, 0, 0});
  rt->drawNode(*orangeSquare({0, 0}));
  rt->end();
  const auto painted = rt->readImage();
  gl.contextRecreated();
  frame();
  EXPECT_EQ(restored, 1);
  EXPECT_EQ(rt->readImage()->pixels, painted->pixels);
}

TEST_F(RenderTest, ACopyOfARenderTextureShowsItsPixelsAndTakesThemAgainOnANewContext) {
  auto rt = RenderTexture::create(10, 10);
  ASSERT_TRUE(rt);
  auto s = orangeSquare({0, 5});  // the top-left quarter
  rt->beginWithClear({0, 0, 0, 0});
  rt->drawNode(*s);
  rt->end();
  // The same 20 x 20 pixels as the render texture, at 2 pixels a point, so the copy shows 10 x 10
  // points.
  auto copy = std::make_shared<Texture>("copy", rt->pixelWidth(), rt->pixelHeight(), 2.0f);
  ASSERT_TRUE(rt->copyInto(*copy));
  ASSERT_TRUE(copy->coverage()) << "where the pixels may be visible goes with them";

  Sprite* shown = scene->addChild(Sprite::createWithTexture(copy));
  shown->setFlipY(true);  // rows bottom-up, as the render texture's own
  // Colours drawn into a transparent target are already weighted by their alpha, so the usual
  // blend would weight them a second time and darken soft edges.
  shown->setBlendFunc(kBlendPremultiplied);
  shown->setPosition({5, 5});
  expectPixel(frame(), 4, 64, {255, 128, 0, 255}, 2, "the copied quarter");
  expectPixel(frame(), 14, 74, {0, 0, 0, 255}, 6, "transparent in the copy");

  // Drawing into the render texture afterwards leaves the copy as it was until copied again.
  s->setPosition({5, 0});
  // No clear here either, so the render texture now holds both quarters while the copy still holds
  // one.
  rt->begin();
  rt->drawNode(*s);
  rt->end();
  expectPixel(frame(), 14, 74, {0, 0, 0, 255}, 6, "not copied yet");
  ASSERT_TRUE(rt->copyInto(*copy));
  expectPixel(frame(), 14, 74, {255, 128, 0, 255}, 2, "copied");

  // A copy goes with its context and is made again by the next copy on the new one.
  auto& gl = static_cast<GlRenderer&>(display->renderer());
  gl.keepContentsForContextLoss();
  gl.contextRecreated();
  // The contents kept for the loss belong to the render texture; the copy gets its picture on the
  // new context from this call.
  ASSERT_TRUE(rt->copyInto(*copy));
  EXPECT_EQ(copy->contextGeneration(), GlRenderer::contextGeneration());
  expectPixel(frame(), 4, 64, {255, 128, 0, 255}, 2, "after the new context");

  // 4 x 4 pixels against 20 x 20: a copy neither scales nor crops, it returns false.
  auto other = std::make_shared<Texture>("other size", 4, 4, 2.0f);
  EXPECT_FALSE(rt->copyInto(*other)) << "a copy is of the same size";

  // The sprite holds the texture as well, so it has to go first for the reset below to drop the
  // last owner.
  scene->removeChild(shown);
  const GLuint name = copy->glName();
  // Checked while the texture is alive, since a name that was never valid would pass the last
  // check without anything being freed.
  ASSERT_TRUE(glIsTexture(name));
  copy.reset();
  EXPECT_FALSE(glIsTexture(name)) << "a copy lets its picture go with it";
}

TEST_F(RenderTest, AStillLayerShowsItsChildrenAsOnePictureAndDrawsThemStraightWhileTheyMove) {
  solid("backdrop", 80, 80, 0, 0, 255);         // the whole screen, opaque
  solid("window", 20, 20, 255, 255, 255, 128);  // 10 x 10 points, half transparent
  solid("plant", 20, 20, 0, 255, 0);
  StillLayer* still = scene->addChild(StillLayer::create());
  Sprite* backdrop = still->addChild(Sprite::create(SpriteFrame::fromFile("backdrop")));
  backdrop->setPosition({20, 20});
  // The layer can skip the clear only if it knows that its children leave no gap, and it learns
  // that from this mark on the texture.
  backdrop->texture()->setOpaque(true);
  Sprite* window = still->addChild(Sprite::create(SpriteFrame::fromFile("window")));
  window->setPosition({10, 30});
  Sprite* plant = still->addChild(Sprite::create(SpriteFrame::fromFile("plant")));
  plant->setPosition({30, 10});
  // Taken on the first frame, before the layer has stood still long enough, as the reference the
  // picture must match exactly.
  const Image straight = frame();
  EXPECT_FALSE(still->showsPicture());

  // A run of frames with nothing changed lets the layer settle and make its picture; the frame
  // after it is the one measured.
  for (int i = 0; i < 12; ++i) frame();
  const Image pictured = frame();
  ASSERT_TRUE(still->showsPicture()) << "after standing still";
  EXPECT_EQ(pictured.pixels, straight.pixels) << "the same pixels";
  // One picture fills 80 * 80 = 6400 pixels. Drawn one by one, the children would fill 6400 + 400
  // + 400 = 7200.
  EXPECT_EQ(display->renderer().lastFrame().pixelsFilled, kPixels * kPixels)
      << "one screen, not each picture's area, and no clear under it: it is opaque all over";

  // A child that moves shows where it now is in that very frame, drawn straight.
  plant->setPosition({10, 10});
  // The plant goes from point (30, 10) to (10, 10), so its centre goes from pixel (60, 60) to (20,
  // 60). A stale picture would still show green at the old place.
  Image moved = frame();
  EXPECT_FALSE(still->showsPicture());
  expectPixel(moved, 20, 60, {0, 255, 0, 255}, 2, "the plant's new place");
  expectPixel(moved, 60, 60, {0, 0, 255, 255}, 2, "its old place");
  for (int i = 0; i < 12; ++i) frame();
  moved = frame();
  EXPECT_TRUE(still->showsPicture()) << "pictured again where it stands";
  expectPixel(moved, 20, 60, {0, 255, 0, 255}, 2, "the plant's new place, from the picture");

  // An opaque cover over it: the picture is not drawn under it, and nothing needs clearing.
  solid("shelf", 40, 20, 255, 0, 0);  // 20 x 10 points
  auto shelf = Sprite::create(SpriteFrame::fromFile("shelf"));
  shelf->texture()->setOpaque(true);
  shelf->setPosition({20, 5});
  // The rectangle is in the shelf's own points, from its bottom-left corner, and covers all of it.
  // The layer leaves out what lies beneath: 6400 - 800 = 5600 pixels of picture plus 800 of shelf
  // make one screen.
  still->addCover(shelf, {0, 0, 20, 10});
  scene->addChild(shelf);
  const Image covered = frame();
  EXPECT_EQ(display->renderer().lastFrame().pixelsFilled, kPixels * kPixels)
      << "the picture around the shelf and the shelf: one screen";
  expectPixel(covered, 20, 65, {255, 0, 0, 255}, 2, "the shelf over the plant");
  expectPixel(covered, 20, 20, {128, 128, 255, 255}, 3, "the window above it");
  // A hidden cover must stop counting at once, or the layer would leave a hole where the shelf
  // was.
  shelf->setVisible(false);
  expectPixel(frame(), 20, 65, {0, 255, 0, 255}, 2, "the plant, with the shelf gone");
  scene->removeChild(shelf.get());

  // A lost drawing context takes the picture: drawn straight until it is made again.
  auto& gl = static_cast<GlRenderer&>(display->renderer());
  // Nothing is kept beforehand, so the picture is gone. The children's own textures must be back
  // for this very frame, as they are drawn straight.
  gl.contextRecreated();
  moved = frame();
  EXPECT_FALSE(still->showsPicture());
  expectPixel(moved, 20, 20, {128, 128, 255, 255}, 3, "the window over the backdrop");
  for (int i = 0; i < 12; ++i) frame();
  EXPECT_TRUE(still->showsPicture());
  expectPixel(frame(), 20, 20, {128, 128, 255, 255}, 3, "the window, from the new picture");
}

// A window wider than the design: the design area is fitted by its height (2 pixels a point
// both ways), centred, and the window either side shows the scene beyond it, also through a
// still layer's picture, rather than bars or a stretch.
TEST_F(RenderTest, AWindowOfAnotherShapeShowsTheSceneRoundTheDesignAreaUnstretched) {
  Services::director().setDesignSize({20, 40});  // shown 40 pixels wide, from pixel 20
  ASSERT_EQ(Services::director().screen().visible(), (Rect{-10, 0, 40, 40}));
  solid("red", 10, 10, 255, 0, 0);
  solid("blue", 10, 10, 0, 0, 255);
  solid("white", 20, 20, 255, 255, 255);
  auto square = [&](const char* picture, Vec2 at, Node* parent) {
    Sprite* s = parent->addChild(Sprite::create(SpriteFrame::fromFile(picture)));
    s->setAnchorPoint({0, 0});
    s->setPosition(at);
    return s;
  };
  square("red", {0, 0}, scene);                     // the design area's corner
  square("blue", {-10, 35}, scene);                 // beyond it, at the window's top-left
  Sprite* white = square("white", {5, 15}, scene);  // 10 points square
  Image shot = frame();
  expectPixel(shot, 21, 78, {255, 0, 0, 255}, 2, "the design area's corner, 20 pixels in");
  expectPixel(shot, 19, 78, {0, 0, 0, 255}, 2, "left of it, nothing drawn there");
  expectPixel(shot, 1, 1, {0, 0, 255, 255}, 2, "the scene beyond the design area");
  int across = 0, down = 0;
  for (int x = 0; x < kPixels; ++x) across += shot.at(x, 40)[0] == 255 && shot.at(x, 40)[2] == 255;
  for (int y = 0; y < kPixels; ++y) down += shot.at(40, y)[0] == 255 && shot.at(40, y)[2] == 255;
  EXPECT_EQ(across, 20) << "a square stays square";
  EXPECT_EQ(down, 20);
  scene->removeChild(white);

  // Through a still layer's picture: all the window, the design area's sides too.
  StillLayer* still = scene->addChild(StillLayer::create(), -1);
  square("blue", {-10, 0}, still);
  square("red", {25, 0}, still);
  for (int i = 0; i < 12; ++i) frame();
  shot = frame();
  ASSERT_TRUE(still->showsPicture());
  expectPixel(shot, 1, 78, {0, 0, 255, 255}, 2, "the picture's left, beyond the design area");
  expectPixel(shot, 78, 78, {255, 0, 0, 255}, 2, "and its right");
}

// A desktop window dragged to another shape: the design area keeps its proportions (fitted by
// the smaller scale, centred), the scene round it fills the rest, and a click lands where
// things are drawn.
TEST_F(RenderTest, ADesktopWindowResizedToAnyShapeKeepsTheDesignsProportionsAndTheSceneFillsTheRest) {
  struct Quiet : Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
  } app;
  WindowEvents events(*display, app);
  solid("room", 200, 200, 0, 0, 255);  // 100 points: the design's 40 and more round it
  solid("white", 20, 20, 255, 255, 255);
  Sprite* room = scene->addChild(Sprite::create(SpriteFrame::fromFile("room")));
  room->setPosition({20, 20});
  Sprite* square = scene->addChild(Sprite::create(SpriteFrame::fromFile("white")));
  square->setPosition({20, 20});
  int pressed = 0;
  auto button = MenuItemImage::create("white", "white");
  button->setCallback([&](MenuItem*) { ++pressed; });
  Menu* menu = scene->addChild(Menu::create(std::move(button)));
  menu->setPosition({35, 35});
  steps(1);
  auto resize = [&](int w, int h) {
    ASSERT_TRUE(display->resize({static_cast<float>(w), static_cast<float>(h)}));
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = w;
    e.window.data2 = h;
    events.handle(e);
  };
  for (const auto& [w, h] : {std::pair{160, 80}, std::pair{80, 200}, std::pair{120, 120}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    resize(w, h);
    ASSERT_EQ(Services::director().windowSize(), (Size{static_cast<float>(w), static_cast<float>(h)}));
    const Image shot = frame();
    ASSERT_EQ(shot.width, w);
    // The square (10 points) at the centre, as many pixels each way: the smaller scale, both ways.
    const int side = 10 * std::min(w, h) / 40;
    int across = 0, down = 0;
    for (int x = 0; x < w; ++x) across += shot.at(x, h / 2)[0] == 255 && shot.at(x, h / 2)[1] == 255;
    for (int y = 0; y < h; ++y) down += shot.at(w / 2, y)[0] == 255 && shot.at(w / 2, y)[1] == 255;
    EXPECT_EQ(across, side);
    EXPECT_EQ(down, side);
    expectPixel(shot, 1, 1, {0, 0, 255, 255}, 2, "the room fills the window's corner");
    expectPixel(shot, w - 2, h - 2, {0, 0, 255, 255}, 2, "and the opposite one");
    // A click on the button, where it is drawn in this window.
    const Vec2 at = Services::director().screen().designToWindow({35, 35});
    int ww = 0, wh = 0;
    SDL_GetWindowSize(display->window(), &ww, &wh);
    const Size px = display->drawableSize();
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = static_cast<int>(at.x * ww / px.width);
    click.button.y = static_cast<int>(at.y * wh / px.height);
    const int before = pressed;
    events.handle(click);
    click.type = SDL_MOUSEBUTTONUP;
    events.handle(click);
    EXPECT_EQ(pressed, before + 1) << "the click lands on the button as drawn";
  }
}

// Hands out one block of memory, again and again: what it made is freed before it makes the next.
template <typename T>
struct OneBlock {
  using value_type = T;
  OneBlock() = default;
  template <typename U>
  OneBlock(const OneBlock<U>&) {}  // NOLINT(google-explicit-constructor): allocators convert
  T* allocate(size_t n) {
    alignas(std::max_align_t) static unsigned char block[4096];
    if (n * sizeof(T) > sizeof block) throw std::bad_alloc();
    return reinterpret_cast<T*>(block);
  }
  void deallocate(T*, size_t) {}
  template <typename U>
  bool operator==(const OneBlock<U>&) const {
    return true;
  }
};

// What a still layer's picture shows is told apart by each picture's generation: a texture
// freed and another made at its address, or the same texture given other pixels, is a change.
TEST_F(RenderTest, AStillLayerSeesANewPictureAtAnOldAddressAndNewPixelsInAnOldPicture) {
  const auto image = [](uint8_t r, uint8_t g, uint8_t b) {
    Image out{20, 20, std::vector<uint8_t>(20 * 20 * 4, 255)};
    for (size_t i = 0; i < out.pixels.size(); i += 4) out.pixels[i] = r, out.pixels[i + 1] = g, out.pixels[i + 2] = b;
    return out;
  };
  StillLayer* still = scene->addChild(StillLayer::create());
  auto first = std::allocate_shared<Texture>(OneBlock<Texture>(), "first", image(255, 0, 0), 2.0f);
  Sprite* shown = still->addChild(Sprite::createWithTexture(first));
  shown->setPosition({10, 10});
  for (int i = 0; i < 12; ++i) frame();
  ASSERT_TRUE(still->showsPicture());
  expectPixel(frame(), 20, 60, {255, 0, 0, 255}, 2, "the first picture");

  const void* address = first.get();
  shown->setTexture(nullptr);
  first.reset();
  auto second = std::allocate_shared<Texture>(OneBlock<Texture>(), "second", image(0, 0, 255), 2.0f);
  ASSERT_EQ(second.get(), address);
  shown->setTexture(second);
  expectPixel(frame(), 20, 60, {0, 0, 255, 255}, 2, "a new picture at the old one's address");
  EXPECT_FALSE(still->showsPicture());
  still->removeChild(shown);
  second.reset();  // while the block is the test's

  // A render texture's picture, drawn into again while the layer shows it.
  auto canvas = RenderTexture::create(10, 10);
  ASSERT_TRUE(canvas);
  canvas->beginWithClear({0, 1, 0, 1});
  canvas->end();
  Sprite* painted = still->addChild(Sprite::createWithTexture(canvas->sprite()->sharedTexture()));
  painted->setPosition({30, 30});
  for (int i = 0; i < 12; ++i) frame();
  ASSERT_TRUE(still->showsPicture());
  expectPixel(frame(), 60, 20, {0, 255, 0, 255}, 2, "the canvas as first drawn");
  canvas->beginWithClear({1, 1, 0, 1});
  canvas->end();
  expectPixel(frame(), 60, 20, {255, 255, 0, 255}, 2, "the canvas drawn again");
  for (int i = 0; i < 12; ++i) frame();
  EXPECT_TRUE(still->showsPicture());
  expectPixel(frame(), 60, 20, {255, 255, 0, 255}, 2, "pictured again as it now is");
}

// A clip limits drawing and clearing on the window to a rectangle, and the fill counted with
// it; offscreen drawing meanwhile is not clipped.
TEST_F(RenderTest, AClipLimitsWhatIsDrawnOnTheWindowAndWhatIsCounted) {
  solid("clip-red", 80, 80, 255, 0, 0);
  Sprite* red = scene->addChild(Sprite::create(SpriteFrame::fromFile("clip-red")));
  red->setPosition({20, 20});
  auto canvas = RenderTexture::create(10, 10);
  ASSERT_TRUE(canvas);
  auto& gl = static_cast<GlRenderer&>(display->renderer());
  gl.beginFrame(kPixels, kPixels, {40, 40});
  gl.setClip(Rect{10, 10, 10, 20});  // pixels 20..40 across, 20..60 up
  Services::director().drawScene(gl);
  canvas->beginWithClear({0, 1, 0, 1});  // offscreen, all of it
  canvas->end();
  gl.setClip(std::nullopt);
  gl.endFrame();
  EXPECT_EQ(gl.lastFrame().pixelsFilled, 20 * 40 * 2 + 20 * 20) << "the clip's clear and quad, and the canvas";
  Image window{kPixels, kPixels, std::vector<uint8_t>(kPixels * kPixels * 4)};
  ASSERT_TRUE(gl.readPixels(kPixels, kPixels, window.pixels.data()));
  expectPixel(window, 30, 40, {255, 0, 0, 255}, 0, "inside the clip");
  EXPECT_EQ(canvas->readImage()->at(2, 2)[1], 255) << "the canvas cleared all over";
  scene->removeChild(red);
  const Image after = frame();
  expectPixel(after, 5, 5, {0, 0, 0, 255}, 0, "lifted: the whole window cleared again");
}

TEST_F(RenderTest, ARenderTextureTheContextCannotHoldIsNullAndLogged) {
  // Messages logged while the fixture was set up must not enter the count below.
  events.clear();
  EXPECT_EQ(RenderTexture::create(40000, 10), nullptr) << "wider than any GL texture";
  int reports = 0;
  // Each comparison adds 0 or 1, so the sum is the number of matching lines; exactly one means the
  // failure is neither silent nor repeated.
  for (const auto& e : events) reports += e.find("framebuffer incomplete") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

TEST_F(RenderTest, ParticleSystemWithAnEmbeddedTextureEmits) {
  Services::files().addSearchPath(GGP_TEST_DATA);
  auto system = ParticleSystem::create("spark.plist");
  ASSERT_TRUE(system);
  ASSERT_TRUE(system->texture());
  EXPECT_EQ(system->texture()->pixelWidth(), 16) << "the embedded gzip picture, not the placeholder";
  EXPECT_FALSE(system->texture()->isPlaceholder());
  EXPECT_EQ(system->blendFunc(), (BlendFunc{770, 1}));
  ParticleSystem* p = scene->addChild(std::move(system));
  p->setPosition({20, 10});
  steps(30);
  EXPECT_GT(p->particleCount(), 10u);
  EXPECT_LE(p->particleCount(), 60u);
  display->renderer().resetCounters();
  frame();
  EXPECT_EQ(display->renderer().drawCalls(), 1u) << "all particles in one batch";
  p->stopSystem();
  steps(120);
  EXPECT_EQ(p->particleCount(), 0u);
  for (const auto& e : events) EXPECT_EQ(e.find("missing_asset"), std::string::npos) << e;
}

TEST_F(RenderTest, LabelsInEveryLanguageRenderWithTheGamesFonts) {
  Services::files().addSearchPath(GGP_ASSET_DIR, true);
  const struct {
    const char* lang;
    const char* text;
    const char* font;
  } cases[] = {
      {"zh", "美发沙龙", Label::kFallbackCjk},
      {"fr", "Salon de coiffure", "BD_Cartoon_Shout.ttf"},
      {"de", "Friseursalon", "BD_Cartoon_Shout.ttf"},
      {"es", "Peluquería", "BD_Cartoon_Shout.ttf"},
      {"ru", "Парикмахерская", Label::kFallbackCyrillic},
      {"ko", "헤어 살롱", Label::kFallbackCjk},
      {"ja", "ヘアサロン", Label::kFallbackCjk},
      {"nl", "Kapsalon", "BD_Cartoon_Shout.ttf"},
      {"ar", "صالون الشعر", Label::kFallbackArabic},
      {"hi", "हेयर सैलून", Label::kFallbackDevanagari},
      {"en", "Hair Salon", "BD_Cartoon_Shout.ttf"},
  };
  for (const auto& c : cases) {
    auto label = Label::create(c.text, "BD_Cartoon_Shout.ttf", 10);
    EXPECT_EQ(label->usedFont(), c.font) << c.lang;
    EXPECT_GT(label->contentSize().width, 10) << c.lang;
    const Image& img = *label->texture()->heldPixels();
    int inked = 0;
    for (size_t i = 3; i < img.pixels.size(); i += 4) inked += img.pixels[i] > 128;
    EXPECT_GT(inked, 30) << c.lang << " drew no glyphs";
  }
  for (const auto& e : events) {
    EXPECT_EQ(e.find("missing_asset"), std::string::npos) << e;
    EXPECT_EQ(e.find("lacks"), std::string::npos) << e;
  }
}

// A picture of four columns, each its own colour, 4 x 2 pixels.
Image stripes() {
  // Any two of these colours differ by a full 255 in some channel, so the slightest blend with a
  // neighbouring column shows.
  const std::array<std::array<uint8_t, 3>, 4> colours{{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}}};
  Image image{4, 2, std::vector<uint8_t>(4 * 2 * 4)};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      uint8_t* p = image.at(x, y);
      for (int c = 0; c < 3; ++c) p[c] = colours[x][c];
      p[3] = 255;
    }
  }
  return image;
}

// Asks GL which filter the texture was last drawn with, so it has to be called after the frame in
// question. GL ES 2 answers only for the bound texture, hence the bind, which stays in place
// afterwards.
GLint minFilterOf(const Texture& texture) {
  GLint filter = 0;
  glBindTexture(GL_TEXTURE_2D, texture.glName());
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
  return filter;
}

TEST_F(RenderTest, APictureShownTexelForPixelIsSampledNearestAndLooksTheSame) {
  const Image picture = stripes();
  Sprite* s = scene->addChild(Sprite::createWithTexture(Services::textures().add("stripes", picture)));
  s->setAnchorPoint({0, 0});
  const struct {
    const char* what;
    Vec2 at;
    float scale;
    bool flipX;
    GLint filter;
  } cases[] = {
      {"on whole pixels", {10, 10}, 1, false, GL_NEAREST},
      {"mirrored, on whole pixels", {10.5f, 10}, 1, true, GL_NEAREST},
      {"a quarter of a pixel off", {10.125f, 10}, 1, false, GL_LINEAR},
      {"stretched", {10, 10}, 2, false, GL_LINEAR},
  };
  for (const auto& c : cases) {
    s->setPosition(c.at);
    s->setScale(c.scale);
    s->setFlipX(c.flipX);
    const Image image = frame();
    EXPECT_EQ(minFilterOf(*s->texture()), c.filter) << c.what;
    if (c.filter != GL_NEAREST) continue;
    // Exactly the picture's pixels, column for column: nothing of a neighbour mixed in.
    const int left = static_cast<int>(c.at.x * 2);
    const int top = kPixels - static_cast<int>(c.at.y * 2) - 2;
    for (int x = 0; x < 4; ++x) {
      const uint8_t* want = picture.at(c.flipX ? 3 - x : x, 0);
      expectPixel(image, left + x, top, {want[0], want[1], want[2], 255}, 0, c.what);
    }
  }
}

TEST_F(RenderTest, FiveHundredBatchedSpritesTakeOneDrawCall) {
  solid("atlas", 8, 8, 255, 255, 255);
  SpriteBatch* batch = scene->addChild(SpriteBatch::create("atlas"));
  for (int i = 0; i < 500; ++i) {
    Sprite* s = batch->addSprite(Rect{0, 0, 4, 4});
    // i / 40 is a whole-number division done first: sprite 499 is in column 19 of row 12, at (19,
    // 36). All have their own place and angle, which the one draw call has to carry for each quad.
    s->setPosition({static_cast<float>(i % 40), static_cast<float>(i / 40 * 3)});
    s->setRotation(static_cast<float>(i));
  }
  display->renderer().resetCounters();
  frame();
  EXPECT_EQ(display->renderer().drawCalls(), 1u);
  EXPECT_EQ(display->renderer().quads(), 500u);
}

TEST_F(RenderTest, MissingPictureIsAPlaceholderReportedOnce) {
  Sprite* a = scene->addChild(Sprite::create("no such picture.png"));
  Sprite* b = scene->addChild(Sprite::create("no such picture.png"));
  EXPECT_EQ(a->contentSize(), (Size{64, 64}));
  // The same texture object for both, so the second request found the first one's placeholder.
  EXPECT_EQ(b->texture(), a->texture());
  int reports = 0;
  for (const auto& e : events) reports += e == R"({"event":"missing_asset","file":"no such picture.png"})";
  EXPECT_EQ(reports, 1);
  a->setPosition({20, 20});
  const Image image = frame();
  // The sprite's centre may fall on either colour of the pattern, so both are accepted.
  const uint8_t* p = image.at(40, 40);
  EXPECT_TRUE((p[0] > 200 && p[2] > 200) || (p[0] < 40 && p[2] < 40)) << "magenta or dark checks";
}

// Pictures and labels too big for the GPU, and a drawing call GL refuses: each is reported
// once where it happens, shows the placeholder, and leaves screenshots working.
TEST_F(RenderTest, OversizedPicturesAndGlErrorsAreReportedAndLeaveDrawingWorking) {
  const int limit = display->renderer().textureLimit();
  ASSERT_GT(limit, 0);
  // The limit belongs to the GPU at hand, so the width is built from it and not fixed. The picture
  // waits in the cache under the name the sprite asks for below.
  solid("wide.png", limit + 100, 4, 255, 255, 255);  // decoded elsewhere, as embedded pictures are
  auto countLines = [&](const std::string& part) {
    int n = 0;
    for (const auto& e : events) n += e.find(part) != std::string::npos;
    return n;
  };

  Sprite* picture = scene->addChild(Sprite::create("wide.png"));
  picture->setPosition({20, 20});
  EXPECT_TRUE(picture->texture()->isPlaceholder());
  // Capturing also draws the scene, so a bad upload left behind by the wide picture would show
  // here.
  ASSERT_TRUE(display->capture()) << "screenshots still work";
  EXPECT_EQ(countLines("picture wide.png is "), 1);

  Label* label = scene->addChild(Label::create(std::string(100000, 'W'), "", 24));
  // Unlike the picture, the label is held only to the limit on its width; the report below shows
  // that the long text was noticed.
  EXPECT_LE(label->texture()->pixelWidth(), limit);
  ASSERT_TRUE(display->capture());
  EXPECT_EQ(countLines("picture label:WWW"), 1);

  // An enum GL refuses, set behind the particle loader's back.
  solid("dot", 2, 2, 255, 255, 255);
  auto system = ParticleSystem::createWithDescription(
      Value::dict({{"textureFileName", Value::string("dot")}, {"maxParticles", Value::integer(5)}}), "dots");
  ParticleSystem* particles = scene->addChild(std::move(system));
  particles->setBlendFunc({12345, 1});
  // Particles have to exist before the frame is captured: with none there is nothing to draw and
  // the refused blend is never used.
  steps(60);
  ASSERT_GT(particles->particleCount(), 0u);
  ASSERT_TRUE(display->capture()) << "the refused call does not spoil the next read";
  // GL keeps an error until it is asked for. The second capture shows that reading and reporting
  // one does not bring the same line again.
  ASSERT_TRUE(display->capture());
  EXPECT_EQ(countLines("GL error 0x0500 in drawing"), 1) << "reported once, where it happened";
}

TEST_F(RenderTest, AudioOnASilentDeviceLogsEveryCall) {
  auto& audio = Services::audio();
  events.clear();
  audio.setEffectsVolume(0);
  const unsigned id = audio.playEffect("no such sound.mp3", true);
  const unsigned id2 = audio.playEffect("no such sound.mp3");
  EXPECT_NE(id, id2);
  audio.stopEffect(id);
  audio.stopAllEffects();
  audio.playBackgroundMusic("no music.mp3", true);
  audio.pauseBackgroundMusic();
  audio.resumeBackgroundMusic();
  audio.setBackgroundMusicVolume(0.5f);
  audio.stopBackgroundMusic();
  audio.shutdown();
  const std::vector<std::string> expected = {
      R"({"event":"volume","kind":"effects","value":0})",
      R"({"event":"effect","file":"no such sound.mp3","loop":true})",
      R"({"event":"missing_asset","file":"no such sound.mp3"})",
      R"({"event":"effect","file":"no such sound.mp3","loop":false})",
      R"({"event":"effects_stopped"})",
      R"({"event":"music","file":"no music.mp3","loop":true})",
      R"({"event":"missing_asset","file":"no music.mp3"})",
      R"({"event":"music_paused"})",
      R"({"event":"music_resumed"})",
      R"({"event":"volume","kind":"music","value":0.5})",
      R"({"event":"music_stopped"})",
  };
  std::vector<std::string> audioEvents;
  for (const auto& e : events) {
    if (e.find("\"event\":\"log\"") == std::string::npos) audioEvents.push_back(e);
  }
  EXPECT_EQ(audioEvents, expected);
}

// A second of silence as 16-bit mono WAV, so that a played effect keeps its channel busy.
std::string silentWav(const std::string& name) {
  const auto path = (fs::temp_directory_path() / name).string();
  // 22050 samples of two bytes each make 44100 bytes for the one second.
  const uint32_t rate = 22050, bytes = rate * 2;
  std::string wav = "RIFF";
  // WAV numbers are stored low byte first; shifting them out one byte at a time gives that order
  // on any machine.
  auto put32 = [&wav](uint32_t v) {
    for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto put16 = [&wav](uint16_t v) {
    wav.push_back(static_cast<char>(v));
    wav.push_back(static_cast<char>(v >> 8));
  };
  // The RIFF size leaves out its own eight-byte header: 4 for WAVE, 24 for the format chunk and 8
  // for the data header make 36, plus the samples, 44136 in all.
  put32(36 + bytes);
  wav += "WAVEfmt ";
  put32(16);
  // Format 1 is plain PCM, and the second 1 is the channel count. The rate, bytes per second,
  // bytes per sample frame and bits per sample that follow have to agree with each other.
  put16(1);
  put16(1);
  put32(rate);
  put32(rate * 2);
  put16(2);
  put16(16);
  wav += "data";
  put32(bytes);
  wav.append(bytes, '\0');
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(path, std::ios::binary) << wav;
  return path;
}

TEST_F(RenderTest, AToolSoundStoppingLeavesTheVoiceLineAndANewLineWaitsForIt) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto& audio = Services::audio();
  const std::string wav = silentWav("ggp-voice-test.wav");
  const unsigned voice = audio.playVoice(wav);
  const unsigned tool = audio.playEffect(wav, true);
  if (!audio.isEffectPlaying(voice)) GTEST_SKIP() << "no audio device here";
  audio.stopEffectsButVoice();
  EXPECT_TRUE(audio.isEffectPlaying(voice));
  EXPECT_FALSE(audio.isEffectPlaying(tool));
  const unsigned next = audio.playVoice(wav);
  EXPECT_TRUE(audio.isEffectPlaying(voice)) << "a line never cuts a line";
  EXPECT_TRUE(audio.isEffectPlaying(next)) << "the next one waits for it";
  EXPECT_EQ(audio.musicDuckedFor(), voice);
  audio.stopAllEffects();
  EXPECT_FALSE(audio.isEffectPlaying(voice));
  EXPECT_FALSE(audio.isEffectPlaying(next));
  audio.shutdown();
}

TEST(MusicDuck, FadesDownWhileHeldAndBackUpAfter) {
  MusicDuck duck({-8, 0.1, 0.4});
  const float depth = std::pow(10.0f, -8 / 20.0f);
  EXPECT_FLOAT_EQ(duck.gain(), 1);
  // The settings are the depth in decibels, then the seconds to fade down and up. 0.05 of 0.1
  // seconds is half the way, -4 dB, a gain of about 0.63.
  duck.advance(true, 0.05);
  EXPECT_NEAR(duck.gain(), std::pow(10.0f, -4 / 20.0f), 1e-4) << "halfway down in decibels";
  // A full second is ten times the fade, so this catches a gain that goes on falling below -8 dB.
  for (int frame = 0; frame < 60; ++frame) duck.advance(true, 1 / 60.0);
  EXPECT_NEAR(duck.gain(), depth, 1e-4) << "holds at its depth";
  // 0.2 of 0.4 seconds is again half the way, so the same -4 dB is reached from the other side.
  duck.advance(false, 0.2);
  EXPECT_NEAR(duck.gain(), std::pow(10.0f, -4 / 20.0f), 1e-4) << "comes back up more slowly";
  // From -4 dB, 0.02 of 0.1 seconds takes off another 1.6, giving -5.6 dB. A fade that started
  // over from full volume would be at -1.6 dB and fail.
  duck.advance(true, 0.02);
  EXPECT_LT(duck.gain(), std::pow(10.0f, -4 / 20.0f)) << "a new line turns it down again from where it is";
  duck.advance(false, 1);
  EXPECT_FLOAT_EQ(duck.gain(), 1);
  EXPECT_FALSE(duck.ducked());
}

TEST_F(RenderTest, TheMusicIsDuckedForAsLongAsTheChosenEffectSounds) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto& audio = Services::audio();
  const std::string wav = silentWav("ggp-duck-test.wav");
  const unsigned voice = audio.playVoice(wav);
  if (!audio.isEffectPlaying(voice)) GTEST_SKIP() << "no audio device here";
  audio.duckMusicWhile(voice);
  for (int frame = 0; frame < 30; ++frame) audio.advance(1 / 60.0);
  EXPECT_NEAR(audio.musicDuckGain(), std::pow(10.0f, -8 / 20.0f), 1e-3);
  EXPECT_EQ(audio.musicDuckedFor(), voice);
  audio.stopEffect(voice);
  for (int frame = 0; frame < 60; ++frame) audio.advance(1 / 60.0);
  EXPECT_EQ(audio.musicDuckedFor(), 0u);
  EXPECT_FLOAT_EQ(audio.musicDuckGain(), 1) << "back to full once the line is over";
  audio.shutdown();
}

}  // namespace
}  // namespace enginetest
