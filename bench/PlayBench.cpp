// Play benchmark: a child's whole session (bench/PlaySession: every tool of the salon and the
// spa, the make-up table, the dress-up room with done and share, a look book of 30 looks) played
// from launch on whatever GL is there (Mesa's llvmpipe headless), at a phone's 640 x 1136 or,
// with --phone, at 1080 x 2400 with the pictures of GGP_ASSET_PATH (those made at 3.5 pixels a
// point). Every frame is timed whole: the touches, the step, the drawing and GL's drawing of it
// (glFinish) and the swap. Right after each frame a plain GLES2 program (ReplayFloor) draws the
// same frame's fill, the same quads on the same targets, in the fewest draw calls, and is timed
// the same way: the two take turns frame by frame, so both see the same machine.
//
// One line per activity and per tool or step (and one for the frames entering each scene, from
// the tap that changes it until a second after the fade ends, which the others leave out):
//   screens p99 X (pixels filled, offscreen ones included, in windows, at the 99th percentile
//   of frames), p50 Y ms, p99 Z ms, worst W ms (whole frames), screens p50, the floor's p50 and
//   p99 on the same frames, floor ratio R (engine p50 / floor p50) and its p99 ratio.
// Left out of the floor, so in the engine's share: the copies between pictures, the uploads of
// pictures (decoded on worker threads, sent a few a frame) and the game's own work.
// Start-up is measured from exec in a process of its own: until the first frame is drawn.
//   play_bench [--phone] [--frames FILE] [--breakdown] [--only ACTIVITY] [--no-floor]
//     --frames FILE: every frame's figures, one a line; --breakdown: where each step's fill
//     goes, picture by picture; --only: the menus and one activity (salon, spa, make-up or
//     dress-up; the look book is reached from where the dress-up room leaves the player);
//     --no-floor: no floor, so that the peak RSS is the game's alone
//   play_bench --startup                   (the start-up child) prints its milliseconds

#include <SDL_opengles2.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Measure.h"
#include "PlaySession.h"
#include "ReplayFloor.h"
#include "engine/base/EventLog.h"
#include "engine/base/Random.h"
#include "engine/platform/desktop/SdlDisplay.h"
#include "engine/platform/headless/Script.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/storage/FileUtils.h"
#include "lookbook/LookBookStore.h"
#include "lookbook/LookKeeper.h"
#include "shell/GameApp.h"

extern char** environ;

using namespace engine;

namespace {

namespace fs = std::filesystem;
constexpr double kStep = 1.0 / 60;
constexpr int kEntryFramesAfterTheFade = 60;

// Milliseconds since the machine booted, the clock /proc gives a process's start on.
double bootMs() {
  timespec t{};
  clock_gettime(CLOCK_BOOTTIME, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// When this process was made (exec'd), in the same clock, to the kernel's tick.
double processStartMs() {
  std::FILE* f = std::fopen("/proc/self/stat", "r");
  if (!f) return 0;
  char buf[1024] = {};
  const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  const char* after = std::strrchr(buf, ')');  // the name may hold spaces
  if (!after || n == 0) return 0;
  // Field 22, start time in ticks; `after` is at field 2's end.
  const char* p = after + 2;
  for (int field = 3; field < 22 && *p; ++field) p = std::strchr(p, ' ') + 1;
  return std::strtod(p, nullptr) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string activityOf(const std::string& scene) {
  static const std::map<std::string, std::string> names = {{"HairSalon", "salon"},
                                                           {"halloween_spa", "spa"},
                                                           {"P3_MakeUp_View", "make-up"},
                                                           {"P4_DressUp", "dress-up"},
                                                           {"LookBook", "look book"}};
  const auto found = names.find(scene);
  return found == names.end() ? "menus" : found->second;
}

// Looks kept before the game starts, so that the book is full of pages.
void keepLooks(int count) {
  Image picture{640, 1136, std::vector<uint8_t>(640 * 1136 * 4)};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      uint8_t* p = picture.at(x, y);
      p[0] = static_cast<uint8_t>(x / 3), p[1] = static_cast<uint8_t>(y / 5), p[2] = 160, p[3] = 255;
    }
  }
  const auto png = picture.encodePng();
  const auto thumb = picture.shrunk(LookKeeper::kThumbnailWidth, LookKeeper::kThumbnailHeight).encodePng();
  const LookBookStore store = LookBookStore::InWritableFolder();
  for (int i = 0; i < count && png && thumb; ++i) {
    Look look;
    look.girl = 1 + i % 3;
    store.keep(look, *png, *thumb);
  }
}

// Where a frame's fill goes, by picture and target: what the --breakdown table lists.
class FillBreakdown : public Renderer::Listener {
 public:
  explicit FillBreakdown(Renderer::Listener* next) : next_(next) {}
  void drew(const Batch& b) override {
    if (next_) next_->drew(b);
    const Renderer::Target& t = *b.target;
    if (t.points.width <= 0 || t.points.height <= 0) return;
    const double perPoint = static_cast<double>(t.pixelWidth) / t.points.width * t.pixelHeight / t.points.height;
    double pixels = 0;
    for (size_t q = 0; q + 4 <= b.count; q += 4) {
      const Vertex* c = b.corners + q;
      const Vertex* ring[4] = {&c[0], &c[1], &c[3], &c[2]};
      double twice = 0;
      float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
      for (int i = 0; i < 4; ++i) {
        twice += ring[i]->x * ring[(i + 1) % 4]->y - ring[(i + 1) % 4]->x * ring[i]->y;
        x0 = std::min(x0, c[i].x), x1 = std::max(x1, c[i].x), y0 = std::min(y0, c[i].y), y1 = std::max(y1, c[i].y);
      }
      // As the renderer counts it: the share of its box on the target.
      const double box = static_cast<double>(x1 - x0) * (y1 - y0);
      const double seen = std::max(0.0f, std::min(x1, t.points.width) - std::max(x0, 0.0f)) *
                          static_cast<double>(std::max(0.0f, std::min(y1, t.points.height) - std::max(y0, 0.0f)));
      if (box > 0) pixels += std::abs(twice) / 2 * perPoint * seen / box;
    }
    const std::string name =
        (b.texture ? b.texture->name() : std::string("(untextured)")) +
        (t.framebuffer == 0 ? ""
                            : " -> offscreen " + std::to_string(t.pixelWidth) + "x" + std::to_string(t.pixelHeight));
    now_[name] += pixels;
  }
  void cleared(const Renderer::Target& t, int from, int to, int left, int right) override {
    if (next_) next_->cleared(t, from, to, left, right);
    now_[t.framebuffer == 0 ? "(clear)" : "(clear) offscreen"] += static_cast<double>(right - left) * (to - from);
  }
  // The frame's fill goes under `key`.
  void close(const std::string& key) {
    auto& into = totals_[key];
    for (const auto& [name, pixels] : now_) into[name] += pixels;
    ++frames_[key];
    now_.clear();
  }
  void print(double windowPixels) const {
    for (const auto& [key, names] : totals_) {
      std::vector<std::pair<double, std::string>> sorted;
      for (const auto& [name, pixels] : names) sorted.push_back({pixels, name});
      std::sort(sorted.rbegin(), sorted.rend());
      std::printf("where the fill goes, %s (screens a frame, %d frames):\n", key.c_str(), frames_.at(key));
      for (size_t i = 0; i < sorted.size() && i < 12; ++i) {
        std::printf("  %6.3f  %s\n", sorted[i].first / windowPixels / frames_.at(key), sorted[i].second.c_str());
      }
    }
  }

 private:
  Renderer::Listener* next_;
  std::map<std::string, double> now_;
  std::map<std::string, std::map<std::string, double>> totals_;
  std::map<std::string, int> frames_;
};

// The resident set now, in MB of 2^20 bytes.
double residentMb() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

struct Frame {
  std::string activity, label;  // label: the tool or step, "entry", or ""
  double ms = 0, floorMs = 0, screens = 0;
  double drawCalls = 0;
};

class Player {
 public:
  Player(SdlDisplay& display, bench::ReplayFloor* floor, FillBreakdown* breakdown = nullptr)
      : display_(display), floor_(floor), breakdown_(breakdown) {}

  // Launches the game in a writable folder of its own; the first frame's end, in boot time.
  double launch(int looks) {
    auto& files = Services::files();
    files.setSearchPaths({});
    if (const char* pictures = std::getenv("GGP_ASSET_PATH")) files.addSearchPath(pictures);
    files.addSearchPath(GGP_SOURCE_ASSETS);
    files.addSearchPath(GGP_BUILD_ASSETS);
    std::string pattern = (fs::temp_directory_path() / "ggp-play-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) writable_ = pattern;
    files.setWritablePath(writable_);
    if (looks > 0) keepLooks(looks);
    Random::shared().reseed(1);
    Device::setLanguageCode("en");
    EventLog::setSink([this](const Event& e) {
      if (e.name == "scene" && !e.fields.empty()) scene_ = std::get<std::string>(e.fields[0].value);
      if (e.name == "transition") {
        for (const auto& f : e.fields) {
          if (f.key == "to") entering_ = activityOf(std::get<std::string>(f.value));
        }
        entryLeft_ = -1;
      }
    });
    Services::director().setWindowSize(display_.drawableSize());
    app_ = std::make_unique<GameApp>();
    app_->applicationDidFinishLaunching();
    frame();
    return bootMs();
  }

  ~Player() {
    app_.reset();
    Services::endDirector();
    Services::textures().clear();
    EventLog::setSink([](const Event&) {});
    std::error_code ec;
    if (!writable_.empty()) fs::remove_all(writable_, ec);
  }

  bool play(const bench::Segment& segment) {
    std::string error;
    const auto script = Script::parse(segment.script, error, {});
    if (!script) {
      std::fprintf(stderr, "play bench: %s\n", error.c_str());
      return false;
    }
    label_ = segment.tool;
    using K = ScriptCommand::Kind;
    for (const ScriptCommand& c : script->commands) {
      const auto& n = c.numbers;
      switch (c.kind) {
        case K::Wait:
          for (long i = std::lround(n[0] / kStep); i > 0; --i) frame();
          break;
        case K::Tap:
          touch(TouchPhase::Began, n[0], n[1]);
          frame();
          touch(TouchPhase::Ended, n[0], n[1]);
          frame();
          break;
        case K::Down:
        case K::Move:
        case K::Up:
          touch(c.kind == K::Down   ? TouchPhase::Began
                : c.kind == K::Move ? TouchPhase::Moved
                                    : TouchPhase::Ended,
                n[0], n[1]);
          frame();
          break;
        case K::Back:
          Services::director().handleBackKey();
          frame();
          break;
        default: std::fprintf(stderr, "play bench: line %d is not a child's\n", c.line); return false;
      }
    }
    return true;
  }

  const std::vector<Frame>& frames() const { return frames_; }
  double sessionPeakRssMb() const { return sessionPeakRss_; }
  double peakRssMb(const std::string& activity) const {
    const auto found = peakRss_.find(activity);
    return found == peakRss_.end() ? 0 : found->second;
  }

 private:
  void touch(TouchPhase phase, float x, float y) {
    const Rect shown = Services::director().designInWindow();
    const float rowsAbove = display_.drawableSize().height - shown.origin.y - shown.size.height;
    if (phase == TouchPhase::Began) Services::director().beginGesture();
    touches_.push_back(
        {phase, {shown.origin.x + x / 768 * shown.size.width, rowsAbove + (1024 - y) / 1024 * shown.size.height}});
  }

  void frame() {
    Director& director = Services::director();
    const double start = bench::wallMs();
    for (const auto& [phase, pixel] : touches_) director.handleTouches(phase, {{0, pixel}});
    touches_.clear();
    director.step(kStep);
    display_.draw(director);
    glFinish();
    display_.swap();
    Frame f;
    f.ms = bench::wallMs() - start;
    const auto& counted = display_.renderer().lastFrame();
    const Size win = display_.drawableSize();
    f.screens = counted.pixelsFilled / (win.width * win.height);
    f.drawCalls = static_cast<double>(counted.drawCalls);
    if (floor_) {
      const double floorStart = bench::wallMs();
      floor_->replay();
      glFinish();
      display_.swap();
      f.floorMs = bench::wallMs() - floorStart;
    }
    // A scene change's frames, from its start until a second after the fade, are its entry.
    if (director.isInTransition()) {
      entryLeft_ = kEntryFramesAfterTheFade;
    } else if (entryLeft_ > 0) {
      --entryLeft_;
    }
    const bool entry = director.isInTransition() || entryLeft_ > 0;
    f.activity = entry ? entering_ : activityOf(scene_);
    f.label = entry ? "entry" : label_;
    if (breakdown_) {
      // Frames over three screens on their own, the others by step.
      char heavy[96];
      std::snprintf(heavy, sizeof heavy, "frame %zu (%s %s, %.2f screens)", frames_.size(), f.activity.c_str(),
                    f.label.c_str(), f.screens);
      breakdown_->close(f.screens > 3 && eachHeavy_ ? std::string(heavy) : f.activity + " " + f.label);
    }
    // The floor's own pictures live in this process too: they are left out.
    const double resident = residentMb() - (floor_ ? floor_->megabytes() : 0);
    double& rss = peakRss_[f.activity];
    rss = std::max(rss, resident);
    sessionPeakRss_ = std::max(sessionPeakRss_, resident);
    frames_.push_back(std::move(f));
  }

  SdlDisplay& display_;
  bench::ReplayFloor* floor_;
  FillBreakdown* breakdown_;
  bool eachHeavy_ = std::getenv("GGP_BENCH_HEAVY_FRAMES") != nullptr;
  std::unique_ptr<GameApp> app_;
  std::vector<std::pair<TouchPhase, Vec2>> touches_;
  std::vector<Frame> frames_;
  std::map<std::string, double> peakRss_;
  double sessionPeakRss_ = 0;
  std::string scene_, entering_ = "menus", label_;
  int entryLeft_ = 0;
  std::string writable_;
};

struct Figures {
  size_t frames = 0;
  double p50 = 0, p99 = 0, worst = 0, screens50 = 0, screens99 = 0, floor50 = 0, floor99 = 0;
};

Figures figuresOf(const std::vector<const Frame*>& frames) {
  std::vector<double> ms, floorMs, screens;
  for (const Frame* f : frames) {
    ms.push_back(f->ms);
    floorMs.push_back(f->floorMs);
    screens.push_back(f->screens);
  }
  return {frames.size(),
          bench::percentile(ms, 0.5),
          bench::percentile(ms, 0.99),
          bench::maxOf(ms),
          bench::percentile(screens, 0.5),
          bench::percentile(screens, 0.99),
          bench::percentile(floorMs, 0.5),
          bench::percentile(floorMs, 0.99)};
}

void printLine(const std::string& name, const Figures& f, double rssMb) {
  std::printf(
      "%-24s screens p99 %.2f, p50 %.1f ms, p99 %.1f ms, worst %.1f ms; screens p50 %.2f; floor p50 %.1f ms, "
      "p99 %.1f ms, floor ratio %.2f (p99 %.2f); %zu frames",
      (name + ":").c_str(), f.screens99, f.p50, f.p99, f.worst, f.screens50, f.floor50, f.floor99,
      f.floor50 > 0 ? f.p50 / f.floor50 : 0, f.floor99 > 0 ? f.p99 / f.floor99 : 0, f.frames);
  if (rssMb > 0) std::printf("; peak RSS %.0f MB", rssMb);
  std::printf("\n");
}

double loadAverage() {
  double load = 0;
  if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf", &load) != 1) load = 0;
    std::fclose(f);
  }
  return load;
}

// The start-up child: launch, one frame, then the time since this process was exec'd.
int startupOnly(Size window) {
  EventLog::setSink([](const Event&) {});
  auto display = SdlDisplay::open(window, false, "play bench");
  if (!display) return 1;
  const double started = processStartMs();
  Player player(*display, nullptr);
  const double firstFrame = player.launch(0);
  std::printf("%.1f\n", firstFrame - started);
  return 0;
}

// Start-up from exec, the median of three processes of its own.
double startupMs(const char* self, bool phone) {
  std::vector<double> runs;
  for (int i = 0; i < 3; ++i) {
    int pipe[2];
    if (::pipe(pipe) != 0) return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::vector<char*> args{const_cast<char*>(self), const_cast<char*>("--startup")};
    if (phone) args.push_back(const_cast<char*>("--phone"));
    args.push_back(nullptr);
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, args.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    char buf[64] = {};
    const ssize_t n = spawned ? ::read(pipe[0], buf, sizeof buf - 1) : 0;
    ::close(pipe[0]);
    if (spawned) ::waitpid(pid, nullptr, 0);
    if (n > 0) runs.push_back(std::strtod(buf, nullptr));
  }
  return bench::median(runs);
}

}  // namespace

int main(int argc, char** argv) {
  bool phone = false, startup = false, breakdown = false, withFloor = true;
  std::string framesFile, only;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--phone") {
      phone = true;
    } else if (a == "--no-floor") {
      withFloor = false;  // what the game alone holds in memory
    } else if (a == "--breakdown") {
      breakdown = true;
    } else if (a == "--startup") {
      startup = true;
    } else if (a == "--only" && i + 1 < argc) {
      only = argv[++i];
      if (only != "salon" && only != "spa" && only != "make-up" && only != "dress-up") {
        std::fprintf(stderr, "play_bench: --only salon, spa, make-up or dress-up\n");
        return 2;
      }
    } else if (a == "--frames" && i + 1 < argc) {
      framesFile = argv[++i];
    } else {
      std::fprintf(stderr,
                   "usage: play_bench [--phone] [--frames FILE] [--breakdown] [--only ACTIVITY] [--no-floor]\n");
      return 2;
    }
  }
  const Size window = phone ? Size{1080, 2400} : Size{640, 1136};
  if (startup) return startupOnly(window);
  const double started = only.empty() ? startupMs(argv[0], phone) : 0;

  EventLog::setSink([](const Event&) {});
  auto display = SdlDisplay::open(window, false, "play bench");
  if (!display) {
    std::fprintf(stderr, "play bench: no OpenGL ES 2 context\n");
    return 1;
  }
  bench::ReplayFloor floor;
  if (!floor.valid()) std::fprintf(stderr, "play bench: the floor's program did not build\n");
  const bool floorRuns = floor.valid() && withFloor;
  FillBreakdown fills(floorRuns ? &floor : nullptr);
  display->renderer().setListener(breakdown ? &fills : floorRuns ? static_cast<Renderer::Listener*>(&floor) : nullptr);
  const auto* gl = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const double loadBefore = loadAverage();
  std::vector<Frame> frames;
  std::map<std::string, double> rss;
  double sessionRss = 0;
  {
    Player player(*display, floorRuns ? &floor : nullptr, breakdown ? &fills : nullptr);
    player.launch(bench::kLooksKept);
    for (const bench::Segment& s : bench::childsSession()) {
      if (!only.empty() && !s.activity.empty() && s.activity != only) continue;
      if (!player.play(s)) return 1;
    }
    frames = player.frames();
    for (const char* a : {"menus", "salon", "spa", "make-up", "dress-up", "look book"}) rss[a] = player.peakRssMb(a);
    sessionRss = player.sessionPeakRssMb();
  }
  display->renderer().setListener(nullptr);

  std::printf(
      "play benchmark on %s at %.0fx%.0f%s (load average %.1f before, %.1f after: wall times grow with it)\n",
      gl ? gl : "?", window.width, window.height,
      std::getenv("GGP_ASSET_PATH") ? (std::string(", pictures of ") + std::getenv("GGP_ASSET_PATH")).c_str() : "",
      loadBefore, loadAverage());
  std::printf("start-up, from exec to the first frame drawn: %.0f ms (the median of three processes)\n", started);
  // Every activity in the order played, then its tools and steps, then its entry.
  std::vector<std::string> activities;
  std::map<std::string, std::vector<std::string>> labels;
  std::map<std::pair<std::string, std::string>, std::vector<const Frame*>> byLabel;
  std::map<std::string, std::vector<const Frame*>> byActivity;
  for (const Frame& f : frames) {
    if (!byActivity.count(f.activity) && !byLabel.count({f.activity, "entry"})) activities.push_back(f.activity);
    if (f.label != "entry") byActivity[f.activity].push_back(&f);
    if (f.label.empty()) continue;
    auto& seen = labels[f.activity];
    if (std::find(seen.begin(), seen.end(), f.label) == seen.end()) seen.push_back(f.label);
    byLabel[{f.activity, f.label}].push_back(&f);
  }
  for (const std::string& a : activities) {
    if (!byActivity[a].empty()) printLine(a, figuresOf(byActivity[a]), rss[a]);
    for (const std::string& l : labels[a]) {
      if (l != "entry") printLine(a + " " + l, figuresOf(byLabel[{a, l}]), 0);
    }
    if (byLabel.count({a, "entry"})) printLine(a + " entry", figuresOf(byLabel[{a, "entry"}]), 0);
  }
  std::printf("peak RSS over the session: %.0f MB, the floor's own pictures (%.0f MB) left out\n", sessionRss,
              floor.megabytes());
  if (breakdown) fills.print(window.width * window.height);
  if (!framesFile.empty()) {
    if (std::FILE* out = std::fopen(framesFile.c_str(), "w")) {
      std::fprintf(out, "activity\tlabel\tms\tfloor_ms\tscreens\tdraw_calls\n");
      for (const Frame& f : frames) {
        std::fprintf(out, "%s\t%s\t%.3f\t%.3f\t%.3f\t%.0f\n", f.activity.c_str(), f.label.c_str(), f.ms, f.floorMs,
                     f.screens, f.drawCalls);
      }
      std::fclose(out);
    }
  }
  return 0;
}
