#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"

using namespace engine;
namespace fs = std::filesystem;

namespace enginetest {
namespace {

// Picture files and their table in a folder of their own on the search path.
class TextureCacheTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    dir = fs::temp_directory_path() / ("ggp-pictures-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    savedPaths = Services::files().searchPaths();
    Services::files().setSearchPaths({dir.string()});
  }

  void TearDown() override {
    Services::files().setSearchPaths(savedPaths);
    fs::remove_all(dir);
    RenderFixture::TearDown();
  }

  void picture(const std::string& name, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) const {
    Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
      image.pixels[i] = r;
      image.pixels[i + 1] = g;
      image.pixels[i + 2] = b;
      image.pixels[i + 3] = a;
    }
    ASSERT_TRUE(image.savePng((dir / name).string()));
  }

  void table(const std::string& rows) const { std::ofstream(dir / TextureCache::kTableName) << rows; }

  // One frame drawn, for the renderer to upload what the scene shows.
  Image drawn() { return frame(); }

  fs::path dir;
  std::vector<std::string> savedPaths;
};

TEST_F(TextureCacheTest, APictureTakesItsSizeFromTheTableAndLetsItsPixelsGoOnceUploaded) {
  picture("dense.png", 60, 20, 0, 0, 255);  // drawn for a screen of 3 pixels a point across, 2 down
  picture("handmade.png", 8, 8, 0, 255, 0);
  picture("untabled.png", 12, 6, 255, 0, 0);
  table(
      "dense.png\t20\t10\t60\t20\t1\n"
      "handmade.png\t99\t99\t16\t16\t0\n"  // the pipeline's was another file
      "a line that is no row\n");
  auto& cache = Services::textures();
  const auto dense = cache.get("dense.png");
  EXPECT_EQ(dense->contentSize(), (Size{20, 10}));
  EXPECT_TRUE(dense->isOpaque());
  EXPECT_EQ(cache.get("handmade.png")->contentSize(), (Size{4, 4})) << "other pixels: at the content scale";
  EXPECT_FALSE(cache.get("handmade.png")->isOpaque());
  EXPECT_EQ(cache.get("untabled.png")->contentSize(), (Size{6, 3}));
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const std::string& e) { return e.find("1 lines cannot be read") != std::string::npos; }),
            1);

  Sprite* s = scene->addChild(Sprite::create("dense.png"));
  s->setPosition({20, 20});
  expectPixel(drawn(), 40, 40, {0, 0, 255, 255}, 2, "drawn");
  EXPECT_EQ(dense->heldPixels(), nullptr) << "no decoded pixels kept once uploaded";

  // After a lost context the picture is read again from its file.
  const size_t decodesBefore = TextureCache::decodesOnDrawingThread();
  static_cast<GlRenderer&>(display->renderer()).contextRecreated();
  expectPixel(drawn(), 40, 40, {0, 0, 255, 255}, 2, "after the context came back");
  EXPECT_EQ(TextureCache::decodesOnDrawingThread(), decodesBefore + 1);
  EXPECT_EQ(dense->heldPixels(), nullptr);
}

TEST_F(TextureCacheTest, ASceneChangeLetsGoOfPicturesNobodyUsesButNotThoseAheadOfUseOrMadeInMemory) {
  for (const char* name : {"shown.png", "left.png", "ahead.png", "kept.png"}) picture(name, 4, 4, 9, 9, 9);
  auto& cache = Services::textures();
  cache.get("left.png");
  cache.preload({"ahead.png"});
  cache.keep({"kept.png"});
  testing_pictures::AddSolid("memory", 4, 4, 9, 9, 9);
  auto next = Scene::create();
  next->addChild(Sprite::create("shown.png"));
  Services::director().replaceScene(std::move(next));
  steps(1);
  EXPECT_TRUE(cache.contains("shown.png"));
  EXPECT_FALSE(cache.contains("left.png"));
  EXPECT_TRUE(cache.contains("ahead.png"));
  EXPECT_TRUE(cache.contains("kept.png"));
  EXPECT_TRUE(cache.contains("memory")) << "it could not be made again";

  // Once asked for and let go, a picture decoded ahead goes too; a kept one never does.
  cache.get("ahead.png");
  cache.get("kept.png");
  Services::director().replaceScene(Scene::create());
  steps(1);
  EXPECT_FALSE(cache.contains("ahead.png"));
  EXPECT_FALSE(cache.contains("shown.png"));
  EXPECT_TRUE(cache.contains("kept.png"));
}

// Red above, blue below: a picture whose rows must arrive in their places.
Image halves(int side) {
  Image image{side, side, std::vector<uint8_t>(static_cast<size_t>(side) * side * 4)};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      uint8_t* p = image.at(x, y);
      p[0] = y < side / 2 ? 255 : 0;
      p[2] = y < side / 2 ? 0 : 255;
      p[3] = 255;
    }
  }
  return image;
}

TEST_F(TextureCacheTest, ABigPictureGoesUpAPartAFrameAndIsWholeWhenDrawnEarly) {
  constexpr size_t kRow = 80 * 4;
  Renderer& gl = display->renderer();
  const Image image = halves(80);
  auto texture = std::make_shared<Texture>("big", image, 2.0f, [image] { return std::optional<Image>(image); });
  EXPECT_EQ(gl.uploadPart(*texture, 16 * kRow), 16 * kRow);
  EXPECT_EQ(gl.uploadPart(*texture, 16 * kRow), 16 * kRow);
  EXPECT_EQ(texture->glName(), 0u) << "not drawable until every row is up";
  ASSERT_NE(texture->heldPixels(), nullptr);
  // Drawn before its last part went up, the rest goes at once.
  scene->addChild(Sprite::createWithTexture(texture))->setPosition({20, 20});
  const Image shown = drawn();
  expectPixel(shown, 40, 10, {255, 0, 0, 255}, 2, "top");
  expectPixel(shown, 40, 70, {0, 0, 255, 255}, 2, "bottom");
  EXPECT_EQ(texture->heldPixels(), nullptr) << "no decoded pixels kept once uploaded";
  scene->removeAllChildren();

  // Let go part way up, a texture leaves nothing behind for the next one (often at its address).
  std::shared_ptr<Texture> again;
  for (uint8_t green : {0, 120, 250}) {
    Image tinted = image;
    for (size_t i = 1; i < tinted.pixels.size(); i += 4) tinted.pixels[i] = green;
    again.reset();
    again = std::make_shared<Texture>("again", tinted, 2.0f, [tinted] { return std::optional<Image>(tinted); });
    EXPECT_EQ(gl.uploadPart(*again, 16 * kRow), 16 * kRow);
  }
  scene->addChild(Sprite::createWithTexture(again))->setPosition({20, 20});
  expectPixel(drawn(), 40, 4, {255, 250, 0, 255}, 2, "the last one's own first rows");
  scene->removeAllChildren();

  // From a file, through the cache: a part each call within the budget, then drawable.
  ASSERT_TRUE(halves(80).savePng((dir / "big.png").string()));
  auto& cache = Services::textures();
  const auto fromFile = cache.get("big.png");
  const size_t before = gl.sinceLastFrame().uploadedBytes;
  int calls = 0;
  for (int spins = 0; spins < 1000000 && !fromFile->glName(); ++spins) {
    const size_t sent = gl.sinceLastFrame().uploadedBytes;
    cache.uploadAhead(gl, 20 * kRow);
    if (gl.sinceLastFrame().uploadedBytes == sent) continue;  // still decoding
    EXPECT_LE(gl.sinceLastFrame().uploadedBytes - sent, 20 * kRow);
    ++calls;
  }
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(gl.sinceLastFrame().uploadedBytes - before, 80 * kRow);
  EXPECT_EQ(fromFile->heldPixels(), nullptr);
}

// A browser page has no worker threads: a picture waits until the drawing thread decodes it
// ahead of a frame, or takes it.
TEST_F(TextureCacheTest, WithoutWorkersAPictureWaitsUntilDecodedAheadOrTaken) {
  picture("ahead.png", 4, 2, 255, 0, 0);
  picture("taken.png", 2, 2, 0, 255, 0);
  PictureDecoder decoder(0);
  EXPECT_FALSE(decoder.hasWorkers());
  const auto ahead = decoder.decode((dir / "ahead.png").string());
  const auto taken = decoder.decode((dir / "taken.png").string());
  EXPECT_FALSE(ahead->isDone());
  ahead->decodeHere();
  EXPECT_TRUE(ahead->isDone());
  EXPECT_FALSE(taken->isDone()) << "only what is asked for is decoded";
  const auto first = ahead->take();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->width, 4);
  EXPECT_EQ(first->pixels[0], 255);
  ahead->decodeHere();  // taken already: nothing to do
  EXPECT_TRUE(ahead->wasTaken());
  const auto second = taken->take();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->pixels[1], 255);
}

TEST_F(TextureCacheTest, AnOpaqueBackgroundSparesTheClearUnderIt) {
  picture("full.png", 80, 80, 200, 100, 0);
  picture("lower.png", 80, 40, 200, 100, 0);
  picture("see-through.png", 80, 80, 200, 100, 0, 128);
  table("full.png\t40\t40\t80\t80\t1\nlower.png\t40\t20\t80\t40\t1\nsee-through.png\t40\t40\t80\t80\t0\n");
  const struct {
    const char* file;
    float y;
    double screens;  // pixels filled, in windows
    int red;         // of the bottom half
    bool clearedTop;
  } cases[] = {
      {"full.png", 20, 1.0, 200, false},
      {"lower.png", 10, 1.0, 200, true},  // the band above it is cleared, the rest is not
      {"see-through.png", 20, 2.0, 100, false},
  };
  for (const auto& c : cases) {
    scene->removeAllChildren();
    Sprite* s = scene->addChild(Sprite::create(c.file));
    s->setPosition({20, c.y});
    const Image image = drawn();
    EXPECT_DOUBLE_EQ(display->renderer().lastFrame().pixelsFilled / (kPixels * kPixels), c.screens) << c.file;
    expectPixel(image, 40, 70, {c.red, c.red / 2, 0, 255}, 2, c.file);
    if (c.clearedTop) expectPixel(image, 40, 10, {0, 0, 0, 255}, 2, c.file);
  }
}

}  // namespace
}  // namespace enginetest
