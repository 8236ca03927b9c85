/*
 * Exercises the game's launch code and shared helpers, then reads back what they leave behind:
 * globals such as LanguageID and ScalePixels, node properties, the director's state and counts of
 * logged events. Inputs go in through the same globals, the stored settings or the device
 * language. Because that state outlives a single call, the steps inside a test depend on their
 * order, and a value left by one block is often the baseline of the next. Time moves only when a
 * test asks for it with steps() or seconds(), so animations can be checked at exact frames.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "common/DesignSpace.h"
#include "common/LanguageSettler.h"
#include "common/OrbMultiLanguageString.h"
#include "common/RoundFadeTransition.h"
#include "common/ViewScaler.h"
#include "engine/runtime/Services.h"
#include "shell/GameApp.h"

using namespace engine;

namespace gametest {
namespace {

using ShellTest = GameFixture;

TEST_F(ShellTest, WindowSizesClassifyTheDevice) {
  struct Row {
    float w, h;
    bool iphone, iphone6;
    int i5w, i5h;
  };
  // The columns after the size are isIphone, isIphone6, I5_Width and I5_Height. The 44 goes to the
  // width for wide windows and to the height for tall ones. Turning a window is not neutral: 480 x
  // 800 counts as isIphone, 800 x 480 does not. The last two rows pin a limit for square windows
  // between 1000 and 1000.5.
  const Row rows[] = {
      {480, 320, true, false, 0, 0},          {960, 640, true, false, 0, 0},    {568, 320, false, false, 44, 0},
      {1136, 640, false, false, 44, 0},       {1334, 750, false, true, 44, 0},  {2208, 1242, false, true, 44, 0},
      {800, 480, false, false, 0, 0},         {320, 480, true, false, 0, 0},    {640, 960, true, false, 0, 0},
      {320, 568, false, false, 0, 44},        {640, 1136, false, false, 0, 44}, {750, 1334, false, true, 0, 44},
      {1242, 2208, false, true, 0, 44},       {480, 800, true, false, 0, 0},    {720, 1280, false, false, 0, 0},
      {1536, 900, false, false, 0, 0},        {900, 2048, false, false, 0, 0},  {1000, 1000, true, false, 0, 0},
      {1000.5f, 1000.5f, false, false, 0, 0},
  };
  for (const Row& r : rows) {
    // The results are globals, so a flag left by the previous row could otherwise pass for this
    // row's answer.
    ResetGameGlobals();
    GameApp::ClassifyWindow({r.w, r.h});
    EXPECT_EQ(isIphone, r.iphone) << r.w << "x" << r.h;
    EXPECT_EQ(isIphone6, r.iphone6) << r.w << "x" << r.h;
    EXPECT_EQ(I5_Width, r.i5w) << r.w << "x" << r.h;
    EXPECT_EQ(I5_Height, r.i5h) << r.w << "x" << r.h;
  }
  // Launch then forces the phone layout whatever the window was.
  ResetGameGlobals();
  // In the table 720 x 1280 sets none of the four values, so the phone layout seen below must come
  // from the launch itself.
  Services::director().setWindowSize({720, 1280});
  GameApp app;
  app.applicationDidFinishLaunching();
  EXPECT_TRUE(isIphone5);
  EXPECT_FALSE(isIphone);
  EXPECT_EQ(My_ScreenSize, (Size{320, 568}));
  EXPECT_EQ(Services::director().winSize(), (Size{320, 568}));
}

TEST_F(ShellTest, LanguageComesFromTheStoredChoiceElseTheDevice) {
  // Codes are matched exactly: "zh" gives 0, but "zh-cn" and "ZH" fall back to 10, as do the empty
  // code and languages without an id of their own.
  const std::pair<const char*, int> devices[] = {
      {"zh", 0}, {"fr", 1}, {"de", 2},  {"es", 3},  {"ru", 4},  {"ko", 5}, {"ja", 6},     {"nl", 7},
      {"ar", 8}, {"hi", 9}, {"en", 10}, {"pt", 10}, {"it", 10}, {"", 10},  {"zh-cn", 10}, {"ZH", 10}};
  for (const auto& [code, id] : devices) {
    Device::setLanguageCode(code);
    // The return value tells who decided: false for the device's language, true for a stored
    // choice.
    EXPECT_FALSE(LanguageSettler::Settle());
    EXPECT_EQ(LanguageID, id) << code;
  }
  Services::store().setBool(kKeyIsLocalAppLanguage, true);
  Services::store().setInt(kKeyMyMultiLanguageID, 3);
  for (const char* code : {"ko", "fr", "en"}) {
    Device::setLanguageCode(code);
    EXPECT_TRUE(LanguageSettler::Settle());
    EXPECT_EQ(LanguageID, 3) << code;
  }
  // A stored choice that is no language is no choice: the device decides.
  Device::setLanguageCode("ko");
  // The ids run from 0 to 10, so 11 is the first one too high. LanguageID still holds 3 from the
  // loop above, so reading 5 proves that "ko" was really applied.
  for (const int bad : {999, -5, 11}) {
    Services::store().setInt(kKeyMyMultiLanguageID, bad);
    EXPECT_FALSE(LanguageSettler::Settle()) << bad;
    EXPECT_EQ(LanguageID, 5) << bad;
  }
  // 4 would be a valid id, so it is the string type of the stored value that gets it refused.
  Services::store().setString(kKeyMyMultiLanguageID, "4");
  EXPECT_FALSE(LanguageSettler::Settle());
  EXPECT_EQ(LanguageID, 5);
}

TEST_F(ShellTest, LocalisedTextsAndTheirFallbacks) {
  LanguageID = 1;
  EXPECT_EQ(OrbMultiLanguageString("LevelName_1"), "Salon de coiffure");
  LanguageID = 10;
  EXPECT_EQ(OrbMultiLanguageString("LevelName_4"), "Dress Up");
  EXPECT_EQ(OrbMultiLanguageString("LevelName_9"), "LevelName_9");
  // One past the last id. A language outside the array gives the key back as the text, just as an
  // unknown key does.
  LanguageID = 11;
  EXPECT_EQ(OrbMultiLanguageString("LevelName_1"), "LevelName_1") << "an array too short for the language";
  LanguageID = -1;
  EXPECT_EQ(OrbMultiLanguageString("LevelName_1"), "LevelName_1");
  // One log entry for each fallback above: the unknown key, id 11 and id -1. The two texts that
  // were found add none.
  EXPECT_EQ(count("has no text for"), 3u);
}

TEST_F(ShellTest, DesignSpaceFactors) {
  // The factors are the 320 x 568 screen over a 768 x 1024 design: 320 / 768 = 0.416667 and 568 /
  // 1024 = 0.554688. S is their mean, 0.485677, and the design's centre (384, 512) lands on (160,
  // 284).
  EXPECT_NEAR(DesignSpace::sx(), 0.416667, 1e-6);
  EXPECT_NEAR(DesignSpace::sy(), 0.554688, 1e-6);
  EXPECT_NEAR(DesignSpace::S(), 0.485677, 1e-6);
  EXPECT_EQ(DesignSpace::pos(384, 512), (Vec2{160, 284}));
}

TEST_F(ShellTest, BannerScalingRequests) {
  auto scene = Scene::create();
  Layer* layer = scene->addChild(Layer::create());
  run(std::move(scene));
  struct Case {
    const char* text;
    float pixels;
    Vec2 anchor;
    float scaleY;
  };
  // The stored value is the text plus one, and its size in hundredths is the height scale: "-91"
  // gives -90 and 0.9, "74" gives 75 and 0.75. The sign picks the edge that stays put: negative
  // anchors the bottom, positive the top.
  const Case cases[] = {{"-91", -90, {0.5f, 0}, 0.9f},
                        {"99", 100, {0.5f, 1}, 1.0f},
                        {"74", 75, {0.5f, 1}, 0.75f},
                        {"-101", -100, {0.5f, 0}, 1.0f}};
  for (const Case& c : cases) {
    layer->setScaleY(1);
    ViewScaler::HostRequest(c.text);
    EXPECT_EQ(ScalePixels, c.pixels) << c.text;
    EXPECT_TRUE(IsScaleWithAnimation);
    // The request only stores the value and raises the flag; this call uses the flag up and starts
    // the animation, which is why a second call below does nothing.
    ViewScaler::ScaleMyView(layer);
    EXPECT_FALSE(IsScaleWithAnimation);
    EXPECT_EQ(layer->anchorPoint(), c.anchor) << c.text;
    seconds(0.5);
    EXPECT_NEAR(layer->scaleY(), c.scaleY, 1e-5) << c.text;
    ViewScaler::ScaleMyView(layer);  // nothing waits: nothing changes
    EXPECT_FALSE(layer->isRunningAction());
  }
  EXPECT_EQ(count("\"text\":\"-91 View Scale\""), 1u);

  // The salon's factor, at creation, in double precision.
  ScalePixels = -90;
  // Works from ScalePixels alone, with the flag already down, and sets the scale at once: 90 / 100
  // * 0.84 = 0.756.
  ViewScaler::ScaleMyView_Init(layer, 0.84);
  EXPECT_FLOAT_EQ(layer->scaleY(), static_cast<float>(90 / 100.0 * 0.84));
  ScalePixels = 100;
  ViewScaler::ScaleMyView_Init(layer, 0.84);
  EXPECT_EQ(layer->anchorPoint(), (Vec2{0.5f, 1}));
  EXPECT_FLOAT_EQ(layer->scaleY(), 0.84f);

  // Text that is not a number, and a banner of negative height or of more than a quarter of
  // the screen, leave everything as it was, each with one log line.
  layer->setScaleY(1);
  const size_t logged = count("\"event\":\"log\"");
  // The limits apply after one is added: "73" gives 74, just under the least accepted 75, and
  // "100" gives 101, just over the top. "99999999999" does not fit an int, while "2147483646"
  // still does after the addition and fails on range.
  const char* const refused[] = {"", "abc", "12x", "99999999999", "-1", "49", "73", "-75", "100", "-102", "2147483646"};
  for (const char* bad : refused) {
    ViewScaler::HostRequest(bad);
    // 100 is what the block above left in ScalePixels, so a refused request must not overwrite the
    // last good one.
    EXPECT_EQ(ScalePixels, 100) << bad;
    EXPECT_FALSE(IsScaleWithAnimation) << bad;
    ViewScaler::ScaleMyView(layer);
    EXPECT_FALSE(layer->isRunningAction()) << bad;
  }
  EXPECT_EQ(count("\"event\":\"log\""), logged + std::size(refused));
  EXPECT_EQ(count("View Scale\""), std::size(cases)) << "only the requests taken are reported as such";
}

TEST_F(ShellTest, RoundFadeSwapsAtHalfTimeBehindAClosedMask) {
  run(Scene::create());
  auto incoming = Scene::create();
  Scene* in = incoming.get();
  // Both scenes are fetched before the replacement, since the incoming pointer is moved away and
  // the running scene changes.
  Scene* out = Services::director().runningScene();
  Services::director().replaceScene(RoundFadeTransition::create(1.5, std::move(incoming)));
  steps(1);
  auto* transition = dynamic_cast<RoundFadeTransition*>(Services::director().runningScene());
  ASSERT_TRUE(transition);
  Node* mask = transition->getChildByTag(RoundFadeTransition::kMaskTag);
  ASSERT_TRUE(mask);
  EXPECT_EQ(mask->zOrder(), 2);
  EXPECT_EQ(mask->position(), (Vec2{160, 284}));
  EXPECT_EQ(mask->textureName(), "RoundFadeMask.png");
  // At 60 frames a second half of 1.5 s is 45 frames, in which the scale falls from 17 to 1. One
  // frame has passed here: 17 - 16 / 45 = 16.644.
  EXPECT_NEAR(mask->scale(), 17 - 16 * (1 / 45.0f), 1e-3) << "closing from 17";
  for (int frame = 2; frame < 45; ++frame) {
    steps(1);
    ASSERT_FALSE(in->isVisible()) << "frame " << frame;
    ASSERT_TRUE(out->isVisible()) << "frame " << frame;
  }
  steps(1);  // 0.75 s
  EXPECT_FLOAT_EQ(mask->scale(), 1.0f);
  EXPECT_TRUE(in->isVisible());
  EXPECT_FALSE(out->isVisible());
  // Frame 90 ends the opening half with the mask back at 17; the incoming scene takes over from
  // the transition one step later.
  steps(45);
  EXPECT_FLOAT_EQ(mask->scale(), 17.0f);
  steps(1);
  EXPECT_EQ(Services::director().runningScene(), in);
  EXPECT_EQ(count(R"({"event":"transition","to":"Scene","duration":1.5})"), 1u);
  EXPECT_EQ(count("missing_asset"), 0u);
}

TEST_F(ShellTest, BackgroundAndForegroundPauseAndResumeTheMusic) {
  GameApp app;
  app.applicationDidEnterBackground();
  EXPECT_FALSE(Services::director().isAnimating());
  app.applicationWillEnterForeground();
  EXPECT_TRUE(Services::director().isAnimating());
  EXPECT_EQ(count("music_paused"), 1u);
  EXPECT_EQ(count("music_resumed"), 1u);
}

}  // namespace
}  // namespace gametest
