/*
 * Checks that the first surface makes and launches the application, while a later one keeps the
 * same instance and window size and logs a come-to-foreground event. The factory and the
 * application count through references into the test body, so a second instance or launch would
 * show there.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/platform/common/SurfaceLifecycle.h"
#include "engine/runtime/Services.h"

using namespace engine;

namespace enginetest {
namespace {

class CountingApp : public Application {
 public:
  explicit CountingApp(int& launches) : launches_(launches) {}
  bool applicationDidFinishLaunching() override {
    ++launches_;
    return true;
  }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}

 private:
  // Refers to a local of the test that is declared before the lifecycle and so outlives it.
  int& launches_;
};

using SurfaceLifecycleTest = EngineFixture;

TEST_F(SurfaceLifecycleTest, FirstSurfaceLaunchesTheAppAndLaterOnesOnlyRestoreDrawing) {
  int made = 0, launches = 0;
  SurfaceLifecycle lifecycle([&] {
    ++made;
    return std::make_unique<CountingApp>(launches);
  });
  lifecycle.surfaceCreated(720, 1280, nullptr);
  EXPECT_EQ(Services::director().windowSize(), (Size{720, 1280}));
  lifecycle.surfaceCreated(1080, 1920, nullptr);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(launches, 1);
  EXPECT_EQ(Services::director().windowSize(), (Size{720, 1280})) << "the screen profile is not recomputed";
  EXPECT_EQ(events.back(), R"({"event":"notification","name":"event_come_to_foreground"})");
}

}  // namespace
}  // namespace enginetest
