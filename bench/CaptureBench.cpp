// Capture benchmark: the frame in which a finished dress-up picture is shared, at 640 x 1136
// on whatever GL is there (Mesa's llvmpipe headless): the frame itself, then the drawing
// into the picture and the read-back, then the frames in which it is encoded beside the game,
// written and handed on.
// Prints the median and worst of a few shares against ordinary frames of the same scene.

#include <SDL_opengles2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "BenchWindow.h"
#include "activity/SettingPanel.h"
#include "common/GameGlobals.h"
#include "dressup/P4_DressUp.h"
#include "engine/base/EventLog.h"
#include "engine/platform/desktop/SdlDisplay.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/storage/FileUtils.h"

using namespace engine;

namespace {

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main() {
  const Size window = bench::kWindow;
  auto display = bench::openWindow("capture bench");
  if (!display) return 1;
  Director& director = Services::director();
  director.setWindowSize(window);
  director.setDesignSize({320, 568});
  My_ScreenSize = {320, 568};
  isIphone5 = true;
  WhichCharacter = 1;
  const auto writable = std::filesystem::temp_directory_path() / "ggp-capture-bench";
  std::filesystem::create_directories(writable);
  Services::files().setWritablePath(writable.string() + "/");
  Services::files().setSearchPaths({GGP_BUILD_ASSETS});
  director.runWithScene(P4_DressUp::scene());

  // Busy: the main thread until the frame is handed to GL (a wait GL forces on it inside the
  // frame, such as a read-back, included); wall: until GL has finished the frame.
  struct Cost {
    double busy, wall;
  };
  const auto ms = [](auto from) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
  };
  auto frame = [&](bool share) {
    const auto start = std::chrono::steady_clock::now();
    director.step(1.0 / 60);
    if (share && P4_Setting) P4_Setting->sharing().SavePictureAndShare();
    display->draw(director);
    const double busy = ms(start);
    glFinish();
    display->swap();
    return Cost{busy, ms(start)};
  };
  for (int i = 0; i < 120; ++i) frame(false);
  std::vector<double> plain, sharedBusy, sharedWall, afterBusy, afterWall;
  for (int i = 0; i < 10; ++i) {
    for (int k = 0; k < 20; ++k) plain.push_back(frame(false).wall);
    const Cost share = frame(true);
    sharedBusy.push_back(share.busy);
    sharedWall.push_back(share.wall);
    // The picture is read back, written and handed on within these frames.
    Cost worst{0, 0};
    for (int k = 0; k < 30; ++k) {
      const Cost c = frame(false);
      worst = {std::max(worst.busy, c.busy), std::max(worst.wall, c.wall)};
    }
    afterBusy.push_back(worst.busy);
    afterWall.push_back(worst.wall);
  }
  const auto worstOf = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
  std::printf("capture benchmark at %.0fx%.0f (%s)\n", window.width, window.height,
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  std::printf("  ordinary frame: median %.1f ms wall\n", median(plain));
  std::printf("  frame with a share: busy median %.1f ms, worst %.1f ms; wall median %.1f ms, worst %.1f ms\n",
              median(sharedBusy), worstOf(sharedBusy), median(sharedWall), worstOf(sharedWall));
  std::printf(
      "  worst frame while it is read back, written and handed on: busy median %.1f ms, worst %.1f ms; wall\n"
      "    median %.1f ms, worst %.1f ms\n",
      median(afterBusy), worstOf(afterBusy), median(afterWall), worstOf(afterWall));
  std::printf(
      "  (busy: the main thread until the frame is handed to GL, any wait GL forces on it inside the frame\n"
      "   included; wall: until GL has finished the frame)\n");
  Services::endDirector();
  std::filesystem::remove_all(writable);
  return 0;
}
