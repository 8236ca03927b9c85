// Frame benchmark, on whatever GL is there (Mesa's llvmpipe headless) at 640 x 1136:
// - the game from launch through the menus: per scene, main-thread CPU time, wall time with
//   the frame finished, draw calls (offscreen ones included), pixels filled and decoded
//   pixels held; per scene change, the longest main-thread frame; start to first frame,
//   pixels decoded over the flow and peak RSS;
// - a synthetic scene (1,000 rotated, tinted sprites over 4 pictures, a particle system and
//   a render texture taking 500 stamps a frame) drawn by the engine and by a plain GLES2
//   program doing the same, and the ratio of the two.
// Each figure is printed beside its budget and what it was before this work.
//   frame_bench [--compare-pictures DIR]   also runs the menus with the pictures of DIR (those
//                                          of an older build, say) and prints both side by side

#include <SDL_opengles2.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "Floor.h"
#include "GameFlow.h"
#include "Measure.h"
#include "engine/base/EventLog.h"
#include "engine/base/Random.h"
#include "engine/platform/desktop/SdlDisplay.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteBatch.h"

using namespace engine;

namespace {

// The loop in runSynthetic draws 330 frames; the first 30 are drawn in full but not recorded,
// which leaves 300 samples in each list of timings.
constexpr int kWarmUp = 30, kFrames = 300;

// A hard-edged disc: a pixel is opaque when its distance from the centre is at most (side - 1) /
// 2, otherwise fully transparent, with no soft rim. For side 64 the centre is 31.5, so the corner
// at distance 44.5 gets alpha 0 and (32, 32) at 0.7 gets 255. The colour is written everywhere,
// also where alpha is 0.
Image disc(int side, uint8_t r, uint8_t g, uint8_t b) {
  Image image{side, side, std::vector<uint8_t>(static_cast<size_t>(side) * side * 4)};
  const float c = (side - 1) / 2.0f;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      uint8_t* p = image.at(x, y);
      p[0] = r;
      p[1] = g;
      p[2] = b;
      p[3] = std::hypot(x - c, y - c) <= c ? 255 : 0;
    }
  }
  return image;
}

// Built in code, so the particles need no description file. The texture name is one that
// runSynthetic has already put in the cache; adding the pictures after this would leave the name
// without its disc.
Value sparkleDescription() {
  Value::Dict d;
  d["maxParticles"] = Value::real(200);
  d["particleLifespan"] = Value::real(1.5);
  d["speed"] = Value::real(120);
  d["speedVariance"] = Value::real(40);
  d["angleVariance"] = Value::real(180);
  d["gravityy"] = Value::real(-60);
  d["startParticleSize"] = Value::real(20);
  d["finishParticleSize"] = Value::real(4);
  d["blendFuncDestination"] = Value::integer(1);
  d["textureFileName"] = Value::string("bench-0");
  return Value::dict(std::move(d));
}

// The engine's side has a busy time and a draw count, while the floor is timed only by CPU and
// wall.
struct Synthetic {
  bench::FrameCost engine;
  double floorWallMs = 0;
  double floorCpuMs = 0;
  double ratio = 0;  // median of engine / floor over neighbouring frames
};

// Builds one set of sprites twice, as engine nodes and as plain records for the floor, then times
// both frame by frame and returns medians. It sets up the shared director and texture cache for
// itself and empties them at the end, so it has to run after the game flow has let go of them.
Synthetic runSynthetic(SdlDisplay& display, Size window) {
  Director& director = Services::director();
  director.setWindowSize(window);
  // Half the window in both directions (320 of 640, 568 of 1136), so a design unit is two pixels
  // wide and two high and the scene isn't stretched.
  director.setDesignSize({320, 568});
  auto& cache = Services::textures();
  const uint8_t colours[4][3] = {{240, 130, 30}, {120, 200, 80}, {150, 90, 200}, {230, 80, 120}};
  std::vector<Image> pictures;
  for (int t = 0; t < 4; ++t) {
    // The same disc goes into the cache for the engine and into the list the floor is built from,
    // so both sides draw identical pixels.
    pictures.push_back(disc(64, colours[t][0], colours[t][1], colours[t][2]));
    cache.add("bench-" + std::to_string(t), pictures.back());
  }

  auto scene = Scene::create();
  // A fixed seed keeps positions and tints the same from run to run; otherwise the overlap of
  // sprites, and with it the cost of filling them, would vary between runs.
  Random random(7);
  std::vector<Sprite*> sprites;
  std::vector<bench::FloorSprite> floorSprites;
  for (int t = 0; t < 4; ++t) {
    SpriteBatch* batch = scene->addChild(SpriteBatch::create("bench-" + std::to_string(t)));
    for (int i = 0; i < 250; ++i) {
      Sprite* s = batch->addSprite(Rect{0, 0, 32, 32});
      const float x = random.range(0, 320), y = random.range(0, 568);
      const auto r = static_cast<uint8_t>(random.next()), g = static_cast<uint8_t>(random.next());
      s->setPosition({x, y});
      s->setColor({r, g, 255});
      sprites.push_back(s);
      // Pushed in step with the engine's sprite, picture by picture, so an index means the same
      // sprite in both lists: sprite 250 is the first to show picture 1. The floor needs that
      // grouping to draw one batch per picture.
      floorSprites.push_back({x, y, r, g, 255, t});
    }
  }
  ParticleSystem* particles = scene->addChild(ParticleSystem::createWithDescription(sparkleDescription(), "bench"), 5);
  particles->setPosition({160, 284});
  RenderTexture* canvas = scene->addChild(RenderTexture::create(320, 568), 6);
  canvas->setPosition({160, 284});
  // Not a child of the scene: it appears only where engineFrame draws it into the canvas, 500
  // times a frame with this single node moved in between.
  auto stamp = Sprite::createWithTexture(cache.get("bench-1"));
  stamp->setScale(0.25f);
  stamp->setBlendFunc({0, 771});
  director.runWithScene(scene);

  // The two take turns frame by frame, so that both see the same machine.
  bench::Floor floor(pictures, floorSprites, static_cast<int>(window.width), static_cast<int>(window.height));
  // The two wall lists are filled in the same frame order, so equal indices are neighbouring
  // frames and can be divided by each other later.
  std::vector<double> cpu, busy, wall, draws, floorWall, floorCpu;
  const auto engineFrame = [&](int frame) {
    const double cpu0 = bench::threadCpuMs(), wall0 = bench::wallMs();
    // The clocks are already running, so changing the scene is part of the engine's cost. Every
    // sprite turns 3 degrees a frame from its own start (sprite 10 stands at 130 degrees in frame
    // 40), so no sprite keeps its transform from one frame to the next.
    for (size_t i = 0; i < sprites.size(); ++i)
      sprites[i]->setRotation(static_cast<float>(frame * 3) + static_cast<float>(i));
    director.step(1.0 / 60);
    // The stamps go in before display.draw, because the canvas is part of the scene and is sampled
    // there in the same frame.
    canvas->begin();
    canvas->setAlphaOnly(true);
    for (int i = 0; i < 500; ++i) {
      // Steps of 13 and 29 scatter the stamps, and the remainders keep them on the canvas: in
      // frame 40 stamp 100 lands at x = (280 + 1300) % 320 = 300 and y = 2900 % 568 = 60. Only x
      // moves with the frame.
      stamp->setPosition({static_cast<float>((frame * 7 + i * 13) % 320), static_cast<float>((i * 29) % 568)});
      canvas->drawNode(*stamp);
    }
    canvas->end();
    display.draw(director);
    const double submitted = bench::wallMs();  // the main thread's part, before any wait for GL
    glFinish();
    display.swap();
    // Leaves only after glFinish and the swap, so a warm-up frame does all the work of a measured
    // one and hands no unfinished drawing to the next.
    if (frame < kWarmUp) return;
    cpu.push_back(bench::threadCpuMs() - cpu0);
    busy.push_back(submitted - wall0);
    wall.push_back(bench::wallMs() - wall0);
    draws.push_back(static_cast<double>(display.renderer().lastFrame().drawCalls));
  };
  // The floor's swap and glFinish both lie inside its wall time, as they do in the engine's, so
  // the two totals cover the same stages.
  const auto floorFrame = [&](int frame) {
    const double cpu0 = bench::threadCpuMs(), wall0 = bench::wallMs();
    floor.drawFrame(frame);
    display.swap();
    glFinish();
    if (frame < kWarmUp) return;
    floorCpu.push_back(bench::threadCpuMs() - cpu0);
    floorWall.push_back(bench::wallMs() - wall0);
  };
  for (int frame = 0; frame < kWarmUp + kFrames; ++frame) {
    // Who goes first alternates, so neither side gains from always following the other: of the 300
    // measured frames each leads 150. When the floor's program did not build, the engine runs
    // alone.
    if (frame % 2) {
      engineFrame(frame);
      if (floor.valid()) floorFrame(frame);
    } else {
      if (floor.valid()) floorFrame(frame);
      engineFrame(frame);
    }
  }
  Synthetic out;
  // The two zeros are the screens filled and the decoded megabytes, which are not measured for
  // this scene and not printed.
  out.engine = {bench::median(cpu), bench::median(busy), bench::median(wall), bench::median(draws), 0, 0};
  out.floorWallMs = bench::median(floorWall);
  out.floorCpuMs = bench::median(floorCpu);
  // Each engine frame is divided by the floor frame next to it before the median is taken, so load
  // that slows both cancels out: 12 / 10 ms and 24 / 20 ms are both 1.2. Without a floor its list
  // is empty and the loop adds nothing.
  std::vector<double> ratios;
  for (size_t i = 0; i < std::min(wall.size(), floorWall.size()); ++i) ratios.push_back(wall[i] / floorWall[i]);
  out.ratio = bench::median(ratios);
  Services::endDirector();
  cache.clear();
  return out;
}

// Budgets and earlier figures are plain text in the format strings: nothing compares them with the
// measurements, and a figure over its budget does not change the exit code.
void printFlow(const bench::FlowFigures& flow) {
  std::printf(
      "game flow: launch, splash, main screen, play, a girl, the level selection, each activity with a\n"
      "  tool or items at work, and back; the look book with a look opened\n");
  std::printf("  start to first frame: %.0f ms (budget 150, was 177)\n", flow.firstFrameMs);
  // The widths here must match those of the rows below. The screens column is 14 wide because a
  // row fills it with 7 characters, a space and a bracketed 4-wide number, 7 + 1 + 6.
  std::printf("  %-20s %7s %8s %8s %8s %6s %14s %11s %8s\n", "scene", "CPU ms", "busy ms", "wall ms", "wall p99",
              "draws", "screens filled", "decoded MB", "peak RSS");
  for (const auto& s : flow.scenes) {
    std::printf("  %-20s %7.2f %8.2f %8.2f %8.2f %6.0f %7.2f (%4.2f) %11.1f %8.0f\n", s.name.c_str(), s.median.cpuMs,
                s.median.busyMs, s.median.wallMs, s.wallP99Ms, s.median.drawCalls, s.median.screens, s.maxScreens,
                s.median.residentMb, s.peakRssMb);
  }
  std::printf(
      "    (medians of settled frames; CPU: the main thread's own work, no wait of any kind in it; busy:\n"
      "     main-thread wall time from the frame's start until it is handed to GL, taken before the\n"
      "     glFinish that ends the frame, so GL's drawing of it is not in it (a wait GL forces inside the\n"
      "     frame, on a picture drawn offscreen that frame, is; so is time the machine's load takes the\n"
      "     thread away); wall: until GL finished it; screens filled: pixels drawn per frame (quads'\n"
      "     areas and clears, offscreen ones included) in windows, the largest in brackets, budget 2.5;\n"
      "     decoded MB: decoded pixels held)\n");
  // The largest busy time over all changes, gathered while the rows are printed for the summary
  // line that follows them.
  double longest = 0;
  for (const auto& c : flow.changes) {
    std::printf(
        "  change %-38s longest frame %5.1f ms busy (%4.0f ms in; step %4.1f, draw %4.1f; %4.1f MB up, %zu waits),"
        " %5.1f ms CPU\n",
        c.name.c_str(), c.longestBusyMs, c.atMs, c.stepMs, c.drawMs, c.uploadedMb, c.decodeWaits, c.longestCpuMs);
    longest = std::max(longest, c.longestBusyMs);
  }
  std::printf(
      "    (busy as above; step: the touches and the step, where scenes are built and entered; draw: the\n"
      "     drawing until the frame is handed to GL; MB up: pictures sent to the GPU in that frame; waits:\n"
      "     pictures the main thread decoded or waited for)\n");
  std::printf("  longest main-thread frame at a scene change: %.1f ms (budget 16, was 106)\n", longest);
  std::printf(
      "  launch to the level selection: %.1f MB of pixels decoded (budget 25, was 60.6), peak RSS %.0f MB\n"
      "    (budget 120, was 157 to 210)\n",
      flow.decodedToLevelsMb, flow.peakRssToLevelsMb);
  std::printf(
      "  the whole flow, back step included: %.1f MB decoded, peak RSS %.0f MB; decoded pixels held at once\n"
      "    at most %.1f MB (was 60); pictures decoded on the drawing thread: %u\n",
      flow.decodedMb, flow.peakRssMb, flow.peakResidentMb, flow.drawingThreadDecodes);
}

void printSynthetic(const Synthetic& s) {
  std::printf("synthetic scene: 1,000 sprites, a particle system, a render texture taking 500 stamps, %d frames\n",
              kFrames);
  std::printf("  engine: CPU %.2f ms, busy %.2f ms, wall %.2f ms a frame, %.0f draw calls\n", s.engine.cpuMs,
              s.engine.busyMs, s.engine.wallMs, s.engine.drawCalls);
  std::printf("  plain GLES2 floor: CPU %.2f ms, wall %.2f ms a frame\n", s.floorCpuMs, s.floorWallMs);
  std::printf(
      "    (the engine's busy holds llvmpipe's wait for the frame so far when it samples the render texture\n"
      "     drawn into that frame; the floor does the same and waits alike, inside its wall time)\n");
  // Without a valid floor no pairs were timed, and there is no ratio to report.
  if (s.ratio > 0) {
    std::printf(
        "  engine / floor frame time: %.2f (budget 1.05, was 0.95 to 1.03; the median over frames drawn\n"
        "    one after the other)\n",
        s.ratio);
  }
}

}  // namespace

// The other pictures' figures are printed first although their flow ran second. Scenes are matched
// by name, so one that settled in only one of the flows gets no line.
void printComparison(const bench::FlowFigures& now, const bench::FlowFigures& other, const std::string& dir) {
  std::printf("the same flow with the pictures of %s, then with the build's:\n", dir.c_str());
  std::printf("  pixels decoded, launch to the level selection: %.1f MB, then %.1f MB\n", other.decodedToLevelsMb,
              now.decodedToLevelsMb);
  std::printf("  decoded pixels held at once at most: %.1f MB, then %.1f MB\n", other.peakResidentMb,
              now.peakResidentMb);
  for (const auto& s : now.scenes) {
    for (const auto& o : other.scenes) {
      if (o.name == s.name) {
        std::printf("  %-20s screens filled %.2f, then %.2f\n", s.name.c_str(), o.median.screens, s.median.screens);
      }
    }
  }
  std::printf("  (peak RSS is the process's: only the first flow's is its own)\n");
}

int main(int argc, char** argv) {
  // Taken before the window is opened, so the time to the first frame includes creating the GL
  // context.
  const double start = bench::wallMs();
  // Only the exact form with two arguments turns the comparison on; any other command line runs
  // the plain benchmark.
  const std::string compare = argc == 3 && std::string(argv[1]) == "--compare-pictures" ? argv[2] : "";
  const Size window = bench::kWindow;
  auto display = bench::openWindow("bench");
  if (!display) return 1;
  const auto* gl = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  double load = 0;
  // Where this file does not exist or cannot be parsed, the load is printed as 0.0 and the run
  // goes on.
  if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf", &load) != 1) load = 0;
    std::fclose(f);
  }
  std::printf("frame benchmark on %s at %.0fx%.0f (load average %.1f: wall times grow with it)\n", gl ? gl : "?",
              window.width, window.height, load);
  // Has to be read before the flow: a peak never falls, so afterwards it would include the game.
  const double contextRss = bench::peakRssMb();
  const bench::FlowFigures flow = bench::runGameFlow(*display, start);
  printFlow(flow);
  std::printf("  (RSS of the process with only its drawing context open: %.0f MB)\n", contextRss);
  // The second flow gets a fresh start time, since the program's own start lies before the whole
  // first flow.
  if (!compare.empty()) printComparison(flow, bench::runGameFlow(*display, bench::wallMs(), compare), compare);
  printSynthetic(runSynthetic(*display, window));
  return 0;
}
