// Face-spa benchmark, on the real scene and the generated pictures at 640 x 1136 on whatever
// GL is there (Mesa's llvmpipe headless): one fast brush stroke of 1,000 points of travel
// into the paint canvas, then a whole blue mask painted along the face in about 300 moves.
// Then what is wet in real play (the shower over its drops, the steam, the spray, each on its
// own) and everything wet at once (every drop, the spray, the steam, sparkles). Prints times, draw
// calls and screens filled (pixels drawn per frame, in windows).

#include <SDL_opengles2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "BenchWindow.h"
#include "Measure.h"
#include "common/GameGlobals.h"
#include "common/HostBridge.h"
#include "engine/base/EventLog.h"
#include "engine/platform/desktop/SdlDisplay.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "spa/SpaLayout.h"
#include "spa/halloween_spa.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A design point as window pixels (the window is twice the design size, y down).
Vec2 pixels(spa::Pt design) { return {design.x * 320 / 768 * 2, (568 - design.y * 568 / 1024) * 2}; }

}  // namespace

int main() {
  const Size window = bench::kWindow;
  auto display = bench::openWindow("spa bench");
  if (!display) return 1;
  My_ScreenSize = {320, 568};
  isIphone5 = true;
  WhichCharacter = 1;
  HostBridge::install(nullptr);
  Services::files().setSearchPaths({GGP_ASSET_DIR});
  Director& director = Services::director();
  director.setWindowSize(window);
  director.setDesignSize({320, 568});
  auto scene = Scene::create();
  auto spaLayer = halloween_spa::create();
  halloween_spa* spa = spaLayer.get();
  scene->addChild(std::move(spaLayer));
  director.runWithScene(scene);
  Renderer& renderer = display->renderer();
  const double windowPixels = static_cast<double>(window.width * window.height);
  std::vector<double> screens;  // of the frames of the case being measured
  auto frame = [&] {
    const auto start = Clock::now();
    director.step(1.0 / 60);
    display->present(director);
    glFinish();
    screens.push_back(renderer.lastFrame().pixelsFilled / windowPixels);
    return msSince(start);
  };
  auto takeScreens = [&] {
    std::vector<double> taken;
    taken.swap(screens);
    return taken;
  };
  for (int i = 0; i < 4 * 60; ++i) frame();  // past the start-up touch lock
  takeScreens();
  std::vector<double> idleMs;
  idleMs.reserve(120);
  for (int i = 0; i < 120; ++i) idleMs.push_back(frame());
  std::sort(idleMs.begin(), idleMs.end());
  const std::vector<double> idleScreens = takeScreens();

  renderer.resetCounters();
  frame();
  takeScreens();
  const size_t idleCalls = renderer.drawCalls();
  // One stroke of 1,000 points of travel, stamped at once between two frames.
  renderer.resetCounters();
  const auto strokeStart = Clock::now();
  spa->context().canvas->stampStroke({-300, -300}, {-300 + 707.1068f, -300 + 707.1068f}, [] { return 33.0f; });
  glFinish();
  const double strokeMs = msSince(strokeStart);
  const Renderer::Counters stroke = renderer.sinceLastFrame();  // drawn outside any frame
  spa->reset();

  // The blue brush taken from the panel and dragged along the path, three moves a marker.
  director.handleTouches(TouchPhase::Began, {{0, pixels({210, 90})}});
  std::vector<double> frameMs;
  size_t moves = 0;
  takeScreens();
  for (size_t i = 0; i + 1 < spa::kMaskPath.size(); ++i) {
    for (int k = 0; k < 3; ++k) {
      const spa::Pt a = spa::kMaskPath[i], b = spa::kMaskPath[i + 1];
      const float t = k / 3.0f;
      // The finger stands off the marker by the bristles' offset from it.
      const spa::Pt finger{a.x + (b.x - a.x) * t + spa::kMarkerOffset.x - spa::kHandTools[0].probeOffset.x,
                           a.y + (b.y - a.y) * t + spa::kMarkerOffset.y - spa::kHandTools[0].probeOffset.y};
      const auto start = Clock::now();
      director.handleTouches(TouchPhase::Moved, {{0, pixels(finger)}});
      director.step(1.0 / 60);
      display->present(director);
      glFinish();
      frameMs.push_back(msSince(start));
      screens.push_back(renderer.lastFrame().pixelsFilled / windowPixels);
      ++moves;
    }
  }
  director.handleTouches(TouchPhase::Ended, {{0, pixels({500, 500})}});
  const int hits = spa->state().maskHits;
  const std::vector<double> maskScreens = takeScreens();

  // What real play puts on the face at once (the shower over its drops, the steam on its own,
  // the spray on its own), then everything wet together as the stress case.
  struct Wet {
    const char* name;
    bool drops, spray, steam, sparkle;
  };
  const Wet wetCases[] = {{"shower over its drops", true, true, false, false},
                          {"steam on its own", false, false, true, false},
                          {"spray on its own", false, true, false, false},
                          {"all drops, spray, steam and sparkles", true, true, true, true}};
  auto systems = [&](const char* texture) {
    std::vector<ParticleSystem*> found;
    for (const auto& child : spa->children()) {
      auto* system = dynamic_cast<ParticleSystem*>(child.get());
      if (system && system->textureName() == texture) found.push_back(system);
    }
    return found;
  };
  auto runSystems = [&](const char* texture, bool on) {
    for (ParticleSystem* system : systems(texture)) {
      system->setPosition({150, 350});  // on the face
      system->resetSystem();
      if (!on) system->stopSystem();
    }
  };
  struct WetResult {
    std::vector<double> ms, screens;
    double calls = 0;
  };
  std::vector<WetResult> wet;
  for (const Wet& c : wetCases) {
    if (c.drops)
      spa->drops().start(spa::WaterDrops::Look::Fade, 0);
    else
      spa->drops().hideAll();
    if (c.sparkle) {
      spa->tool_finish_prtcl();
      spa->context().scene->sparkleAt(spa->sprite(spa::Role::LeftDarkCircle)->position(), spa::kSparkleZ);
    }
    runSystems("particle_drop.png", c.spray);
    runSystems("particle_puff.png", c.steam);
    WetResult r;
    r.ms.reserve(240);
    size_t calls = 0;
    takeScreens();
    for (int i = 0; i < 240; ++i) {
      renderer.resetCounters();
      r.ms.push_back(frame());
      calls += renderer.drawCalls();
    }
    std::sort(r.ms.begin(), r.ms.end());
    r.calls = static_cast<double>(calls) / r.ms.size();
    r.screens = takeScreens();
    wet.push_back(std::move(r));
  }
  std::sort(frameMs.begin(), frameMs.end());
  const auto* gl = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  std::printf("spa benchmark on %s at %.0fx%.0f\n", gl ? gl : "?", window.width, window.height);
  std::printf("  idle frame: median %.2f ms, p99 %.2f ms, %zu draw calls, %.2f screens filled (at most %.2f)\n",
              idleMs[idleMs.size() / 2], idleMs[static_cast<size_t>(idleMs.size() * 0.99)], idleCalls,
              bench::median(idleScreens), bench::maxOf(idleScreens));
  std::printf("  stroke of 1000 stamps: %.2f ms, %zu draw calls, %zu stamp quads, %.2f screens filled\n", strokeMs,
              stroke.drawCalls, stroke.quads, stroke.pixelsFilled / windowPixels);
  std::printf(
      "  blue mask in %zu moves (maskHits %d): frame median %.2f ms, p99 %.2f ms, worst %.2f ms, %.2f screens filled "
      "(at most %.2f)\n",
      moves, hits, frameMs[frameMs.size() / 2], frameMs[static_cast<size_t>(frameMs.size() * 0.99)], frameMs.back(),
      bench::median(maskScreens), bench::maxOf(maskScreens));
  for (size_t i = 0; i < wet.size(); ++i) {
    const WetResult& r = wet[i];
    std::printf("  %s: frame p50 %.2f ms, p99 %.2f ms, %.1f draw calls, %.2f screens filled (at most %.2f)\n",
                wetCases[i].name, r.ms[r.ms.size() / 2], r.ms[static_cast<size_t>(r.ms.size() * 0.99)], r.calls,
                bench::median(r.screens), bench::maxOf(r.screens));
  }
  Services::endDirector();
  return 0;
}
