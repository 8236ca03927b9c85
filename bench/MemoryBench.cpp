// Memory benchmark, on whatever GL is there (Mesa's llvmpipe headless, whose textures live in
// the process) at 640 x 1136: the game from launch, then five rounds of a whole play-through
// for each girl: the salon and the spa with a tool at work, every make-up item of every
// category, every outfit of every category. Per round, the highest resident set and the
// textures held at its end; per scene, the most decoded pixels held at once and the most
// texture pixels held. A round must not hold more than the one before it. One frame in three
// is drawn (and uploads what was decoded meanwhile), as the headless runner does, to keep the
// run short.
//   memory_bench [--pictures DIR]   the pictures of DIR (an older build's, say) in place of the build's

#include <SDL_opengles2.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "Measure.h"
#include "engine/base/EventLog.h"
#include "engine/base/Random.h"
#include "engine/platform/desktop/SdlDisplay.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/storage/FileUtils.h"
#include "shell/GameApp.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;
constexpr double kStep = 1.0 / 60;
constexpr int kRounds = 5;
constexpr int kDrawEvery = 3;
constexpr double kRssBudgetMb = 200, kDecodedBudgetMb = 30;

// The resident set now, in MB of 2^20 bytes as getrusage's peak.
double residentMb() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// Pixels of every texture on the GPU (llvmpipe keeps them in this process).
double texturesMb() {
  size_t bytes = 0;
  for (const auto& t : Services::textures().all()) {
    if (t->glName() != 0) bytes += static_cast<size_t>(t->pixelWidth()) * t->pixelHeight() * 4;
  }
  return static_cast<double>(bytes) / 1e6;
}

struct SceneMemory {
  double decodedMb = 0;   // decoded pixels held at once, at most
  double texturesMb = 0;  // texture pixels held, at most
};

class Player {
 public:
  Player(SdlDisplay& display, std::string pictures) : display_(display), pictures_(std::move(pictures)) {}

  bool launch() {
    auto& files = Services::files();
    files.setSearchPaths({});
    if (!pictures_.empty()) files.addSearchPath(pictures_);
    files.addSearchPath(GGP_SOURCE_ASSETS);
    files.addSearchPath(GGP_BUILD_ASSETS);
    std::string pattern = (fs::temp_directory_path() / "ggp-memory-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return false;
    writable_ = pattern;
    files.setWritablePath(writable_);
    Random::shared().reseed(1);
    Device::setLanguageCode("en");
    EventLog::setSink([this](const Event& e) {
      if (e.name == "scene" && !e.fields.empty()) scene_ = std::get<std::string>(e.fields[0].value);
    });
    Services::director().setWindowSize(display_.drawableSize());
    app_ = std::make_unique<GameApp>();
    app_->applicationDidFinishLaunching();
    wait(2.5);  // the splash
    return true;
  }

  void finish() {
    app_.reset();
    Services::endDirector();
    Services::textures().clear();
    EventLog::setSink([](const Event&) {});
    std::error_code ec;
    fs::remove_all(writable_, ec);
  }

  // From the main screen through every activity with `girl`, and back to the main screen.
  void playThrough(int girl) {
    tap(384, 100, 1.5);  // play
    for (int i = 1; i < girl; ++i) tap(700, 360, 0.8);
    tap(384, 600, 2.5);  // this girl, to the level selection
    salon();
    spa();
    makeUp();
    dressUp();
    back(2.0);  // to the girls
    back(2.0);  // to the title
  }

  double roundPeakMb() const { return roundPeakMb_; }
  void startRound() { roundPeakMb_ = 0; }
  const std::map<std::string, SceneMemory>& scenes() const { return scenes_; }

 private:
  void salon() {
    tap(225, 680, 4.0);
    tap(140, 177, 0.3);  // the shampoo
    drag(300, 820, 470, 900, 2.0);
    back(2.5);
  }

  void spa() {
    tap(565, 680, 4.0);
    tap(210, 90, 0.3);  // the first brush
    drag(300, 600, 450, 650, 2.0);
    back(2.5);
  }

  // Every item of every category, a page at a time, each put on in turn.
  void makeUp() {
    tap(225, 275, 4.0);
    const float stripAt[3][2] = {{150, 104}, {365, 84}, {596, 114}};
    const float hairY[3] = {708, 519, 335}, itemY[4] = {747, 623, 492, 362};
    for (int category = 0; category < 7; ++category) {
      if (category == 3 || category == 6) tap(733, 83, 0.6);  // the strip's next page
      tap(stripAt[category % 3][0], stripAt[category % 3][1], 1.0);
      const bool hair = category == 0;
      const int slots = hair ? 3 : 4;
      for (int first = 1; first <= 10; first += slots) {
        for (int slot = 0; slot < slots && first + slot <= 10; ++slot) {
          tap(hair ? 697 : 701, hair ? hairY[slot] : itemY[slot], 0.3);
        }
        if (first + slots <= 10) tap(hair ? 705 : 715, hair ? 245 : 262, 0.7);  // the lower arrow
      }
    }
    back(2.5);
  }

  // Every outfit of every category, a page of five at a time.
  void dressUp() {
    tap(565, 275, 4.0);
    const float slotY[5] = {774, 660, 546, 432, 319};
    const int items[6] = {10, 7, 9, 10, 8, 8};
    for (int category = 1; category <= 6; ++category) {
      tap(static_cast<float>(78 + 120 * (category - 1)), 65, 1.0);
      for (int item = 1; item <= items[category - 1]; ++item) {
        if (item == 6) tap(696, 248, 1.0);  // the lower arrow
        tap(690, slotY[(item - 1) % 5], 0.6);
      }
    }
    back(2.5);
  }

  void touch(TouchPhase phase, float x, float y) {
    const Size win = display_.drawableSize();
    Services::director().handleTouches(phase, {{0, {x / 768 * win.width, (1024 - y) / 1024 * win.height}}});
  }

  void tap(float x, float y, double seconds) {
    touch(TouchPhase::Began, x, y);
    frame();
    touch(TouchPhase::Ended, x, y);
    wait(seconds);
  }

  void back(double seconds) {
    Services::director().handleBackKey();
    wait(seconds);
  }

  void drag(float x, float y, float toX, float toY, double seconds) {
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / kStep)));
    touch(TouchPhase::Began, x, y);
    for (int i = 1; i <= frames; ++i) {
      frame();
      const float k = static_cast<float>(i) / static_cast<float>(frames);
      touch(TouchPhase::Moved, x + (toX - x) * k, y + (toY - y) * k);
    }
    touch(TouchPhase::Ended, toX, toY);
    frame();
  }

  void wait(double seconds) {
    for (int i = std::max(1, static_cast<int>(std::lround(seconds / kStep))); i > 0; --i) frame();
  }

  void frame() {
    Director& director = Services::director();
    director.step(kStep);
    if (++frames_ % kDrawEvery == 0) {
      display_.draw(director);
      glFinish();
      display_.swap();
    }
    roundPeakMb_ = std::max(roundPeakMb_, residentMb());
    if (scene_.empty()) return;
    SceneMemory& s = scenes_[scene_];
    const size_t decoded = Texture::residentBytes() + PictureDecoder::waitingBytes();
    s.decodedMb = std::max(s.decodedMb, static_cast<double>(decoded) / 1e6);
    s.texturesMb = std::max(s.texturesMb, texturesMb());
  }

  SdlDisplay& display_;
  std::string pictures_;
  std::unique_ptr<GameApp> app_;
  long frames_ = 0;
  std::string scene_;
  std::string writable_;
  double roundPeakMb_ = 0;
  std::map<std::string, SceneMemory> scenes_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::string pictures = argc == 3 && std::string(argv[1]) == "--pictures" ? argv[2] : "";
  const Size window = bench::kWindow;
  auto display = bench::openWindow("memory bench");
  if (!display) return 1;
  const auto* gl = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  std::printf("memory benchmark on %s at %.0fx%.0f: %d rounds, each girl through every activity\n", gl ? gl : "?",
              window.width, window.height, kRounds);
  if (!pictures.empty()) std::printf("  with the pictures of %s\n", pictures.c_str());
  Player player(*display, pictures);
  if (!player.launch()) {
    std::fprintf(stderr, "memory bench: no writable folder\n");
    return 1;
  }
  std::vector<double> peaks;
  for (int round = 1; round <= kRounds; ++round) {
    player.startRound();
    for (int girl = 1; girl <= 3; ++girl) player.playThrough(girl);
    peaks.push_back(player.roundPeakMb());
    std::printf("  round %d: peak RSS %.0f MB (budget %.0f), textures held at its end %.1f MB\n", round, peaks.back(),
                kRssBudgetMb, texturesMb());
    std::fflush(stdout);
  }
  const double growth = peaks.back() - peaks.front();
  std::printf("  peak RSS from round 1 to %d: %+.0f MB (flat: within 5 MB); whole run %.0f MB\n", kRounds, growth,
              bench::peakRssMb());
  double mostDecoded = 0;
  for (const auto& [name, s] : player.scenes()) {
    mostDecoded = std::max(mostDecoded, s.decodedMb);
    std::printf("  %-20s decoded pixels held at most %5.1f MB, textures held at most %5.1f MB\n", name.c_str(),
                s.decodedMb, s.texturesMb);
  }
  std::printf("  decoded pixels held in any scene at most %.1f MB (budget %.0f)\n", mostDecoded, kDecodedBudgetMb);
  player.finish();
  return 0;
}
