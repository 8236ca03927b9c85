// How the design area is shown on windows of every shape: fitted by the smaller scale into the
// safe area, never stretched, the rest of the window showing the scene beyond it.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EngineFixture.h"
#include "engine/base/ScreenFit.h"

using namespace engine;

namespace enginetest {
namespace {

constexpr Size kDesign{320, 568};

void expectRect(const Rect& r, std::array<float, 4> want, const char* what, float tolerance = 0.01f) {
  EXPECT_NEAR(r.origin.x, want[0], tolerance) << what;
  EXPECT_NEAR(r.origin.y, want[1], tolerance) << what;
  EXPECT_NEAR(r.size.width, want[2], tolerance) << what;
  EXPECT_NEAR(r.size.height, want[3], tolerance) << what;
}

TEST(ScreenFit, FitsTheDesignByTheSmallerScaleOnEveryShapeAndShowsTheRestAround) {
  const struct {
    const char* shape;
    Size window;
    Insets insets;
    float pixelsPerPoint;
    std::array<float, 4> designInWindow, visible, safe;
  } cases[] = {
      {"the design's own phone", {640, 1136}, {}, 2, {0, 0, 640, 1136}, {0, 0, 320, 568}, {0, 0, 320, 568}},
      {"a 4:3 tablet",
       {768, 1024},
       {},
       1024.0f / 568,
       {95, 0, 576.9f, 1024},
       {-52.7f, 0, 426, 568},
       {-52.7f, 0, 426, 568}},
      {"a 20:9 phone",
       {1080, 2400},
       {},
       3.375f,
       {0, 241, 1080, 1917},
       {0, -71.4f, 320, 711.1f},
       {0, -71.4f, 320, 711.1f}},
      {"a split screen's half",
       {1080, 1100},
       {},
       1100.0f / 568,
       {230, 0, 619.7f, 1100},
       {-118.8f, 0, 557.7f, 568},
       {-118.8f, 0, 557.7f, 568}},
      {"a landscape desktop window",
       {1600, 900},
       {},
       900.0f / 568,
       {546, 0, 507, 900},
       {-344.6f, 0, 1009.8f, 568},
       {-344.6f, 0, 1009.8f, 568}},
      // A tablet with a 48 dp navigation bar and a 24 dp status bar at 2 pixels a dp: the
      // design shrinks into what they leave, the visible area runs on under them.
      {"a tablet with its bars",
       {1536, 2048},
       {0, 48, 0, 96},
       1904.0f / 568,
       {231, 96, 1072.7f, 1904},
       {-68.9f, -28.6f, 458.2f, 611},
       {-68.9f, 0, 458.2f, 568}},
      // A cutout on the left of a phone held in portrait (a hole in the corner reported as a
      // left inset): the design keeps clear of it.
      {"a phone with a side cutout",
       {1080, 2400},
       {90, 0, 0, 0},
       990.0f / 320,
       {90, 321, 990, 1757.3f},
       {-29.1f, -103.8f, 349.1f, 775.8f},
       {0, -103.8f, 320, 775.8f}},
  };
  for (const auto& c : cases) {
    const ScreenFit fit(c.window, kDesign, c.insets);
    EXPECT_NEAR(fit.pixelsPerPoint(), c.pixelsPerPoint, 1e-4) << c.shape;
    expectRect(fit.designInWindow(), c.designInWindow, c.shape, 0.1f);
    expectRect(fit.visible(), c.visible, c.shape, 0.1f);
    expectRect(fit.safe(), c.safe, c.shape, 0.1f);
    // One scale both ways: a circle stays a circle; and a point goes there and back.
    const Vec2 a = fit.designToWindow({10, 10}), b = fit.designToWindow({110, 110});
    EXPECT_NEAR(std::abs(b.x - a.x), std::abs(b.y - a.y), 1e-3) << c.shape;
    for (const Vec2 p : {Vec2{0, 0}, Vec2{320, 568}, Vec2{-40, 600}, Vec2{160.5f, 3}}) {
      const Vec2 back = fit.windowToDesign(fit.designToWindow(p));
      EXPECT_NEAR(back.x, p.x, 1e-3) << c.shape;
      EXPECT_NEAR(back.y, p.y, 1e-3) << c.shape;
    }
    // The design area lies inside the safe area, on whole pixels.
    const Rect d = fit.designInWindow();
    EXPECT_EQ(d.origin.x, std::floor(d.origin.x)) << c.shape;
    EXPECT_EQ(d.origin.y, std::floor(d.origin.y)) << c.shape;
    EXPECT_GE(d.minX(), c.insets.left) << c.shape;
    EXPECT_GE(d.minY(), c.insets.bottom) << c.shape;
    EXPECT_LE(d.maxX(), c.window.width - c.insets.right + 0.01f) << c.shape;
    EXPECT_LE(d.maxY(), c.window.height - c.insets.top + 0.01f) << c.shape;
  }
}

TEST(ScreenFit, InsetsAHostGetsWrongAreIgnoredRatherThanLeaveNoScreen) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    Insets insets;
    std::array<float, 4> safe;
  } cases[] = {
      {"negative", {-50, -10, 0, 0}, {0, 0, 320, 568}},
      {"not a number", {nan, 0, 0, 0}, {0, 0, 320, 568}},
      {"infinite", {0, std::numeric_limits<float>::infinity(), 0, 0}, {0, 0, 320, 568}},
      {"wider than the window", {400, 0, 300, 0}, {0, 0, 320, 568}},
      {"taller than the window, the sides kept", {10, 700, 10, 600}, {0, 0, 320, 568}},
  };
  for (const auto& c : cases) {
    const ScreenFit fit({640, 1136}, kDesign, c.insets);
    EXPECT_GT(fit.pixelsPerPoint(), 0) << c.what;
    EXPECT_TRUE(std::isfinite(fit.visible().size.width)) << c.what;
    if (std::string(c.what) == "taller than the window, the sides kept") {
      EXPECT_NEAR(fit.safe().size.height, fit.visible().size.height, 1e-3) << "the top and bottom dropped";
      EXPECT_GT(fit.visible().size.width, fit.safe().size.width) << "the sides kept";
      continue;
    }
    expectRect(fit.safe(), c.safe, c.what);
  }
}

using ScreenChange = EngineFixture;

// The director tells the running scene of a new screen once, and logs it; not at launch.
TEST_F(ScreenChange, AChangedScreenIsLoggedOnceAndReachesTheRunningSceneWhileTheSameOneIsNot) {
  struct Watcher : Node {
    int told = 0;
    void onScreenChanged() override {
      ++told;
      Node::onScreenChanged();
    }
  };
  auto* watcher = scene->addChild(makeNode<Watcher>());
  Director& d = Services::director();
  events.clear();
  d.setScreen({640, 1136}, {});  // the same as before
  EXPECT_EQ(watcher->told, 0);
  EXPECT_TRUE(events.empty());
  d.setScreen({1080, 2400}, {0, 80, 0, 126});
  EXPECT_EQ(watcher->told, 1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NE(events[0].find(R"("event":"screen","width":1080,"height":2400)"), std::string::npos) << events[0];
  d.setWindowSize({1080, 2400});  // insets kept, nothing new
  EXPECT_EQ(watcher->told, 1);
  // A touch at a window pixel lands on the design point drawn there.
  const Vec2 pixel = d.screen().designToWindow({100, 200});
  const Vec2 back = d.windowToDesign(pixel);
  EXPECT_NEAR(back.x, 100, 1e-3);
  EXPECT_NEAR(back.y, 200, 1e-3);
}

}  // namespace
}  // namespace enginetest
