#include "engine/platform/headless/ScriptRunner.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/base/EventLog.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/platform/headless/Monkey.h"
#include "engine/platform/headless/NodeDump.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/HostRequests.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A handler may interrupt the code at nearly any point, so it only stores into this type, the one
// the language permits for that. Zero means no signal so far.
volatile std::sig_atomic_t g_stopSignal = 0;

void noteStopSignal(int signal) { g_stopSignal = signal; }

}  // namespace

void ScriptRunner::stopOnSignals() {
  // Installed before any window opens: SDL leaves a handler that is already set in place
  // (its own would turn the signal into a quit event that no headless loop reads).
  struct sigaction action {};
  action.sa_handler = noteStopSignal;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGINT, &action, nullptr);
  ::sigaction(SIGTERM, &action, nullptr);
}

ScriptRunner::ScriptRunner(LaunchOptions options, AppDescription app, std::unique_ptr<Display> display)
    : options_(std::move(options)), description_(std::move(app)), display_(std::move(display)) {}

ScriptRunner::~ScriptRunner() {
  app_.reset();
  Services::endDirector();
  recording_.reset();
  EventLog::setSink(nullptr);
  if (log_) std::fclose(log_);
  std::error_code ec;
  if (!freshWritable_.empty()) fs::remove_all(freshWritable_, ec);
}

void ScriptRunner::record(const Event& event) {
  // The watch hears of transitions even when no log was asked for, so this comes before the test
  // of `log_`.
  if (watch_ && event.name == "transition") watch_->transitionBegan(inTransitionAtFrameStart_);
  if (!log_) return;
  // The event's JSON is an object; skipping its opening brace joins its fields to the one begun
  // with "t". The time is rounded to four decimals: the first frame's 1/60 is written as 0.0167.
  // The flush after each line keeps the log readable up to the last event if the process dies.
  const std::string json = event.toJson();
  // {"t":..., then the event's own fields.
  std::fprintf(log_, "{\"t\":%s,%s\n", json::number(std::round(clock_ * 1e4) / 1e4).c_str(), json.c_str() + 1);
  std::fflush(log_);
}

int ScriptRunner::start(const AppFactory& makeApp) {
  if (!options_.logPath.empty()) {
    log_ = std::fopen(options_.logPath.c_str(), "w");
    if (!log_) {
      std::fprintf(stderr, "cannot write the log %s\n", options_.logPath.c_str());
      return 1;
    }
  }
  EventLog::setSink([this](const Event& e) { record(e); });
  std::error_code ec;
  fs::create_directories(options_.outDir, ec);
  if (!options_.audioOut.empty() && fs::path(options_.audioOut).has_parent_path()) {
    fs::create_directories(fs::path(options_.audioOut).parent_path(), ec);
  }
  // The game's own mixer renders the sound on the run's clock whether or not it is kept. In a
  // browser the page's Web Audio plays it instead, unless it is asked to be kept.
#ifdef __EMSCRIPTEN__
  if (!options_.audioOut.empty()) recording_ = std::make_unique<MixRecording>(options_.audioOut);
#else
  recording_ = std::make_unique<MixRecording>(options_.audioOut);
#endif
  if (recording_ && !recording_->ok()) {
    std::fprintf(stderr, "cannot write the audio output %s\n", options_.audioOut.c_str());
    return 1;
  }

  if (options_.writableDir.empty()) {
    std::string pattern = (fs::temp_directory_path() / "ggp-run-XXXXXX").string();
    if (::mkdtemp(pattern.data())) options_.writableDir = freshWritable_ = pattern;
  }
  Services::files().setWritablePath(options_.writableDir);
  Random::shared().reseed(options_.seed);
  Device::setLanguageCode(options_.language);

  Director& director = Services::director();
  director.setScreen(options_.windowSize, options_.insets);
  app_ = makeApp(options_);
  // The factory says on stderr why it refused the options (a start it does not have).
  if (!app_) return 2;
  app_->applicationDidFinishLaunching();
  // Whoever drives the run (a test sending a signal) may act from here on.
  std::fprintf(stdout, "run: ready\n");
  std::fflush(stdout);
  return 0;
}

int ScriptRunner::stopStatus() const {
  // One read, so the test, the message and the status agree even if another signal arrives. SIGINT
  // (2) gives 130 and SIGTERM (15) gives 143, as shells report it.
  const int signal = g_stopSignal;
  if (!signal) return 0;
  logf("stopped by %s", signal == SIGINT ? "SIGINT" : "SIGTERM");
  return 128 + signal;
}

int ScriptRunner::run(const Script& script, const AppFactory& makeApp) {
  if (const int failed = start(makeApp)) return failed;
  bool ok = true;
  for (const ScriptCommand& cmd : script.commands) {
    if (g_stopSignal) break;
    // execute() stands first so that an earlier failure does not short-circuit it: the later
    // commands still run, and the failure shows in the exit status.
    ok = execute(cmd) && ok;
  }
  // A signal takes precedence over a failed output.
  if (const int stopped = stopStatus()) return stopped;
  return ok ? 0 : 1;
}

namespace {

// The window, its safe area and the design area's place in it, for a dump.
std::string screenJson(const ScreenFit& screen) {
  auto rect = [](const Rect& r) {
    return "[" + json::number(r.origin.x) + "," + json::number(r.origin.y) + "," + json::number(r.size.width) + "," +
           json::number(r.size.height) + "]";
  };
  const Size w = screen.windowPixels();
  return "\"screen\":{\"window\":[" + json::number(w.width) + "," + json::number(w.height) +
         "],\"visible\":" + rect(screen.visible()) + ",\"safe\":" + rect(screen.safe()) +
         ",\"design_in_window\":" + rect(screen.designInWindow()) + "}";
}

// The name of what the player sees: the running scene's layer, or the scene a transition leads to.
std::string sceneName(Scene* scene) {
  if (!scene) return "none";
  return scene->displayName();
}

}  // namespace

int ScriptRunner::runMonkey(const AppFactory& makeApp) {
  watch_ = std::make_unique<InvariantWatch>(static_cast<uint64_t>(options_.monkeyMemoryMb) << 20);
  if (const int failed = start(makeApp)) return failed;
  Monkey monkey(options_.seed, description_.hostRequests);
  std::map<std::string, long> perScene;
  const double began = clock_;
  const auto wallStart = std::chrono::steady_clock::now();
  for (long event = 0; event < options_.monkeyEvents && !g_stopSignal; ++event) {
    Director& director = Services::director();
    ++perScene[sceneName(director.runningScene())];
    for (const ScriptCommand& cmd :
         monkey.next(director.runningScene(), director.winSize(), {kCanvasWidth, kCanvasHeight})) {
      execute(cmd);
      if (!broken_.empty()) break;
    }
    if (!broken_.empty()) {
      std::fprintf(stderr, "monkey: seed %llu, event %ld (%s): %s\n", static_cast<unsigned long long>(options_.seed),
                   event, sceneName(director.runningScene()).c_str(), broken_.c_str());
      return 3;
    }
  }
  if (const int stopped = stopStatus()) return stopped;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  std::printf("monkey: %ld events, seed %llu, %.0f s of play in %.1f s (%.0f events/s), peak RSS %llu MB\n",
              options_.monkeyEvents, static_cast<unsigned long long>(options_.seed), clock_ - began, wall,
              static_cast<double>(options_.monkeyEvents) / (wall > 0 ? wall : 1),
              static_cast<unsigned long long>(watch_->peakResidentBytes() >> 20));
  for (const auto& [scene, count] : perScene) std::printf("monkey: %8ld events in %s\n", count, scene.c_str());
  return 0;
}

void ScriptRunner::frame() {
  if (g_stopSignal) return;
  // What happens while a frame is computed happens at the end of its time step.
  clock_ = static_cast<double>(frameCount_ + 1) * kStep;
  Director& director = Services::director();
  inTransitionAtFrameStart_ = director.isInTransition();
  director.step(kStep);
  if (recording_) recording_->renderFrame(kStep);
  // Drawing has no effect on what the game does, and every frame drawn would only make the
  // run slower: one in `drawEvery` still draws (and uploads the pictures decoded meanwhile).
  if (director.isAnimating() && frameCount_ % static_cast<uint64_t>(options_.drawEvery) == 0) {
    display_->present(director);
  }
  ++frameCount_;
  clock_ = static_cast<double>(frameCount_) * kStep;
  if (watch_ && broken_.empty()) {
    ++framesSinceLift_;
    broken_ = watch_->afterFrame({!fingersDown_.empty(), framesSinceLift_});
  }
}

void ScriptRunner::frames(double seconds) {
  // Rounded to the nearest frame: 0.5 s is 30 frames, 0.01 s is 1, and 0.005 s is none.
  const auto n = static_cast<long>(std::llround(seconds / kStep));
  for (long i = 0; i < n && !g_stopSignal; ++i) frame();
}

void ScriptRunner::touch(TouchPhase phase, float canvasX, float canvasY, int finger, bool oneFinger) {
  // The canvas is where the design area is shown: the whole window, or a band of it.
  const Rect shown = Services::director().designInWindow();
  const float rowsAbove = options_.windowSize.height - shown.origin.y - shown.size.height;
  const Vec2 pixel{shown.origin.x + canvasX / kCanvasWidth * shown.size.width,
                   rowsAbove + (kCanvasHeight - canvasY) / kCanvasHeight * shown.size.height};
  if (phase == TouchPhase::Began) {
    // A one-finger command is a hand of its own, as a mouse is; a finger of a hand begins a
    // gesture when no other finger of the script is down.
    if (oneFinger || fingersDown_.empty()) {
      Services::director().beginGesture();
      fingersDown_.clear();
    }
    fingersDown_.insert(finger);
  } else if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
    if (fingersDown_.erase(finger)) framesSinceLift_ = 0;
  }
  Services::director().handleTouches(phase, {{finger, pixel}});
}

bool ScriptRunner::writeOutput(const std::string& name, const std::string& bytes) {
  const std::string path = (fs::path(options_.outDir) / name).string();
  if (FileUtils::writeAtomically(path, bytes)) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

bool ScriptRunner::execute(const ScriptCommand& cmd) {
  using K = ScriptCommand::Kind;
  const auto& n = cmd.numbers;
  switch (cmd.kind) {
    case K::Wait: frames(n[0]); break;
    case K::Tap:
      touch(TouchPhase::Began, n[0], n[1]);
      frame();
      touch(TouchPhase::Ended, n[0], n[1]);
      frame();
      break;
    case K::Down:
      touch(TouchPhase::Began, n[0], n[1]);
      frame();
      break;
    case K::Move:
      touch(TouchPhase::Moved, n[0], n[1]);
      frame();
      break;
    case K::Up:
      touch(TouchPhase::Ended, n[0], n[1]);
      frame();
      break;
    case K::Drag: {
      touch(TouchPhase::Began, n[0], n[1]);
      frame();
      const auto steps = std::max(1L, static_cast<long>(std::llround(n[4] / kStep)));
      for (long i = 1; i <= steps && !g_stopSignal; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        touch(TouchPhase::Moved, n[0] + (n[2] - n[0]) * f, n[1] + (n[3] - n[1]) * f);
        frame();
      }
      touch(TouchPhase::Ended, n[2], n[3]);
      frame();
      break;
    }
    case K::Finger: {
      const TouchPhase phase = cmd.text == "down"     ? TouchPhase::Began
                               : cmd.text == "up"     ? TouchPhase::Ended
                               : cmd.text == "cancel" ? TouchPhase::Cancelled
                                                      : TouchPhase::Moved;
      // No frame: several fingers can act between two frames, as a hand does.
      touch(phase, n[0], n[1], cmd.finger, false);
      break;
    }
    case K::Back:
      Services::director().handleBackKey();
      frame();
      break;
    case K::Host:
      if (!HostRequests::deliver(cmd.text, cmd.hostArgument)) logf("no handler for the host call %s", cmd.text.c_str());
      frame();
      break;
    case K::Background:
      display_->renderer().keepContentsForContextLoss();
      if (app_) app_->applicationDidEnterBackground();
      break;
    case K::Foreground:
      if (app_) app_->applicationWillEnterForeground();
      break;
    case K::Kill:
      // As a device kills an app in the background: nothing more of it runs, not even its end.
      if (log_) std::fflush(log_);
#ifdef __EMSCRIPTEN__
      std::_Exit(128 + SIGKILL);
#else
      ::raise(SIGKILL);
#endif
      break;
    case K::LoseContext:
      if (!display_->loseContext()) {
        std::fprintf(stderr, "line %d: no drawing context to lose\n", cmd.line);
        return false;
      }
      frame();
      break;
    case K::Shot: {
      const auto image = display_->capture();
      if (!image) {
        std::fprintf(stderr, "line %d: no frame to capture (no drawing context)\n", cmd.line);
        return false;
      }
      const std::string path = (fs::path(options_.outDir) / cmd.text).string();
      return image->savePng(path);
    }
    case K::Screen: {
      // The window changes shape (a fold, a split screen dragged, a taskbar shown), as a
      // device tells the game between two frames.
      const auto drawn = display_->resize({n[0], n[1]});
      if (!drawn) {
        std::fprintf(stderr, "line %d: this display cannot change its size\n", cmd.line);
        return false;
      }
      options_.windowSize = *drawn;
      Director& director = Services::director();
      director.setScreen(*drawn, {n[2], n[3], n[4], n[5]});
      frame();
      break;
    }
    case K::Dump: {
      Director& director = Services::director();
      Scene* scene = director.runningScene();
      if (!scene) return writeOutput(cmd.text, "null\n");
      // The hit areas as the next finger down would find them, and the screen they are on.
      if (!director.isInTransition()) scene->settleHitAreas(director.minimumHitSide());
      return writeOutput(cmd.text, dumpNodeTree(*scene, screenJson(director.screen()), director.screen().visible()));
    }
  }
  return true;
}

int ScriptRunner::main(const std::vector<std::string>& args, const AppDescription& app, const AppFactory& makeApp,
                       const std::function<std::unique_ptr<Display>(Size)>& makeDisplay) {
  std::string error;
  const auto options = LaunchOptions::parse(args, error);
  if (!options) {
    std::fprintf(stderr, "run: %s\n", error.c_str());
    return 2;
  }
  if (options->monkeyEvents > 0) {
    if (!options->script.empty()) {
      std::fprintf(stderr, "run: --monkey plays instead of a script: give one of them\n");
      return 2;
    }
    stopOnSignals();
    ScriptRunner runner(*options, app, makeDisplay(options->windowSize));
    return runner.runMonkey(makeApp);
  }
  if (options->script.empty()) {
    std::fprintf(stderr, "run: --script FILE (or --monkey N) is required\n");
    return 2;
  }
  const auto text = FileUtils::readFile(options->script);
  if (!text) {
    std::fprintf(stderr, "run: cannot read the script %s\n", options->script.c_str());
    return 2;
  }
  // The whole script is parsed before a display is made, so a mistake in its last line ends the
  // run with status 2 before anything has played.
  const auto script = Script::parse(*text, error, app.hostRequests);
  if (!script) {
    std::fprintf(stderr, "run: %s: %s\n", options->script.c_str(), error.c_str());
    return 2;
  }
  stopOnSignals();
  ScriptRunner runner(*options, app, makeDisplay(options->windowSize));
  return runner.run(*script, makeApp);
}

}  // namespace engine
