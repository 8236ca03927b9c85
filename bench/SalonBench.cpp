// Salon benchmark: the hair salon at rest drawn at 640 x 1136 on whatever GL is there (Mesa's
// llvmpipe headless), with the tools at work, and the cost of the strand tests a tool runs on every move: one point
// against all 294 strands, and a pass that changes every strand.
//   salon_bench ASSET_DIR

#include <SDL_opengles2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "BenchWindow.h"
#include "Measure.h"
#include "common/DesignSpace.h"
#include "common/GameGlobals.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/EventLog.h"
#include "engine/platform/desktop/SdlDisplay.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/storage/FileUtils.h"
#include "salon/HairSalon.h"
#include "salon/StrandSprite.h"
#include "salon/StrandTests.h"

using namespace engine;
using Clock = std::chrono::steady_clock;
using bench::percentile;

namespace {

// Microseconds per call of `pass`, over `n` calls.
template <class F>
double microsPer(int n, F&& pass) {
  const auto start = Clock::now();
  for (int i = 0; i < n; ++i) pass(i);
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / n;
}

}  // namespace

int main(int argc, char** argv) {
  const Size window = bench::kWindow;
  auto display = bench::openWindow("salon bench");
  if (!display) return 1;
  Services::files().setSearchPaths({argc > 1 ? argv[1] : "assets"});
  Director& director = Services::director();
  director.setWindowSize(window);
  director.setDesignSize({320, 568});
  My_ScreenSize = {320, 568};
  isIphone5 = true;
  WhichCharacter = 1;
  auto scene = HairSalon::scene();
  auto* salon = dynamic_cast<HairSalon*>(scene->children().front().get());
  director.runWithScene(scene);

  constexpr int kWarmUp = 60, kFrames = 300;
  struct Frames {
    double p50, p99;      // the whole frame, the GL driver's drawing included
    double cpu50, cpu99;  // the game's part: stepping and handing the quads over
    double drawCalls;
    double screens;  // pixels filled per frame, in windows (median)
  };
  // Frames of the running scene, `beforeEach` called at the start of every one.
  auto measure = [&](const std::function<void(int)>& beforeEach) {
    std::vector<double> frameMs, cpuMs, screens;
    size_t drawCalls = 0;
    for (int frame = 0; frame < kWarmUp + kFrames; ++frame) {
      const auto start = Clock::now();
      beforeEach(frame);
      director.step(1.0 / 60);
      display->draw(director);
      const auto submitted = Clock::now();  // the game's part ends here, before any wait for GL
      glFinish();
      display->swap();
      if (frame >= kWarmUp) {
        frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        cpuMs.push_back(std::chrono::duration<double, std::milli>(submitted - start).count());
        drawCalls += display->renderer().drawCalls();
        screens.push_back(display->renderer().lastFrame().pixelsFilled / (window.width * window.height));
      }
    }
    return Frames{percentile(frameMs, 0.5),
                  percentile(frameMs, 0.99),
                  percentile(cpuMs, 0.5),
                  percentile(cpuMs, 0.99),
                  static_cast<double>(drawCalls) / kFrames,
                  bench::median(screens)};
  };
  // A finger in design points, as the window gives it.
  auto finger = [&](TouchPhase phase, Vec2 design) {
    director.handleTouches(phase, {{0, Vec2{design.x * 2, (568 - design.y) * 2}}});
  };
  const Frames rest = measure([](int) {});

  // The dryer held over the whole head: every strand blown, re-ordered and fluttering.
  salon->tools().choose(salon::Tool::Dryer);
  finger(TouchPhase::Began, {160, 300});
  const Frames dryer = measure([&](int frame) {
    finger(TouchPhase::Moved,
           {60.0f + static_cast<float>((frame * 17) % 200), 250.0f + static_cast<float>(frame % 2) * 30});
  });
  finger(TouchPhase::Ended, {160, 300});

  // The comb drawn down through the front hair and back up: the ten strands it holds turn on
  // every move, the rest of the hair stands still.
  salon->tools().choose(salon::Tool::Comb);
  finger(TouchPhase::Began, {150, 420});
  const Frames comb = measure([&](int frame) {
    const float along = static_cast<float>(std::abs(frame % 40 - 20));
    finger(TouchPhase::Moved, {150.0f + along, 420.0f - 4 * along});
  });
  finger(TouchPhase::Ended, {150, 340});

  // Foam as twenty seconds of rubbing and rinsing leave it (about a hundred bubbles and as
  // many drops), then twenty times as much.
  ToolVisuals& visuals = salon->visuals();
  auto addFoam = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      for (SpriteBatch* batch : {visuals.bubbles(), visuals.drops()}) {
        const Size size = batch->texture()->contentSize();
        Sprite* s = batch->addSprite(Rect{0, 0, size.width, size.height}, 0, 5000 + i);
        s->setPosition({static_cast<float>((i * 37) % 320), 150.0f + static_cast<float>((i * 53) % 400)});
        s->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.4, 0.9f * DesignSpace::S()),
                                                            ScaleTo::create(0.5, 0.7f * DesignSpace::S()))));
      }
    }
  };
  addFoam(0, 110);
  const Frames realFoam = measure([](int) {});
  addFoam(110, 2000);
  const Frames foam = measure([](int) {});

  Hair& hair = salon->hair();
  // What the 294 strands add to a frame's draw calls.
  auto callsWithHair = [&](bool shown) {
    for (auto* set : {&hair.front(), &hair.back()}) {
      for (Hair::Strand& s : *set) s.sprite->setVisible(shown);
    }
    director.step(1.0 / 60);
    display->present(director);
    return display->renderer().drawCalls();
  };
  const size_t bald = callsWithHair(false);
  const size_t strandCalls = callsWithHair(true) - bald;

  const StrandTests tests(DesignSpace::S());
  int hits = 0;
  const double hitMicros = microsPer(20000, [&](int i) {
    const Vec2 p = DesignSpace::pos(250.0f + static_cast<float>(i % 250), 700.0f + static_cast<float>(i % 300));
    for (auto* set : {&hair.front(), &hair.back()}) {
      for (const Hair::Strand& s : *set)
        hits += s.sprite->isVisible() && tests.isPresent(*s.sprite) && StrandTests::isUnder(*s.sprite, p);
    }
  });
  const double passMicros = microsPer(20000, [&](int i) {
    const Vec2 p = DesignSpace::pos(250.0f + static_cast<float>(i % 250), 100);
    for (auto* set : {&hair.front(), &hair.back()}) {
      for (Hair::Strand& s : *set) {
        const Vec2 root = s.sprite->position();
        s.sprite->setRotation(270 - std::atan2(p.y - root.y, p.x - root.x) * 57.29578f);
        s.sprite->setScaleY(static_cast<float>(StrandTests::cutLength(*s.sprite, p)) * DesignSpace::S());
      }
    }
  });

  const auto* gl = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  std::printf("salon benchmark on %s at %.0fx%.0f, %d frames each\n", gl ? gl : "?", window.width, window.height,
              kFrames);
  auto report = [](const char* what, const Frames& f) {
    std::printf(
        "  %s: frame p50 %.2f ms, p99 %.2f ms (game's part p50 %.2f ms, p99 %.2f ms); %.1f draw calls, %.2f screens "
        "filled\n",
        what, f.p50, f.p99, f.cpu50, f.cpu99, f.drawCalls, f.screens);
  };
  report("at rest", rest);
  report("dryer over the head", dryer);
  report("comb through the front hair", comb);
  report("110 bubbles and 110 drops, as real play leaves them", realFoam);
  report("2,000 bubbles and 2,000 drops", foam);
  std::printf("  of which the strands: %zu\n", strandCalls);
  std::printf("  one point against all 294 strands: %.2f us (%d hits)\n", hitMicros, hits);
  std::printf("  a pass turning and cutting every strand: %.2f us\n", passMicros);
  Services::endDirector();
  Services::textures().clear();
  return 0;
}
