#include "engine/platform/headless/ScriptRunner.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/base/EventLog.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/platform/headless/NodeDump.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/HostRequests.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace fs = std::filesystem;

ScriptRunner::ScriptRunner(LaunchOptions options, std::unique_ptr<Display> display)
    : options_(std::move(options)), display_(std::move(display)) {}

ScriptRunner::~ScriptRunner() {
  app_.reset();
  Director::reset();
  EventLog::setSink(nullptr);
  if (log_) std::fclose(log_);
  std::error_code ec;
  if (!freshWritable_.empty()) fs::remove_all(freshWritable_, ec);
}

void ScriptRunner::record(const Event& event) {
  if (!log_) return;
  const std::string json = event.toJson();
  // {"t":..., then the event's own fields.
  std::fprintf(log_, "{\"t\":%s,%s\n", json::number(std::round(clock_ * 1e4) / 1e4).c_str(), json.c_str() + 1);
  std::fflush(log_);
}

int ScriptRunner::run(const Script& script, const AppFactory& makeApp) {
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

  if (options_.writableDir.empty()) {
    std::string pattern = (fs::temp_directory_path() / "ggp-run-XXXXXX").string();
    if (::mkdtemp(pattern.data())) options_.writableDir = freshWritable_ = pattern;
  }
  FileUtils::instance().setWritablePath(options_.writableDir);
  Random::shared().reseed(options_.seed);
  Device::setLanguageCode(options_.language);

  Director& director = Director::instance();
  director.setWindowSize(options_.windowSize);
  app_ = makeApp(options_);
  if (app_) app_->applicationDidFinishLaunching();

  bool ok = true;
  for (const ScriptCommand& cmd : script.commands) ok = execute(cmd) && ok;
  return ok ? 0 : 1;
}

void ScriptRunner::frame() {
  // What happens while a frame is computed happens at the end of its time step.
  clock_ = static_cast<double>(frameCount_ + 1) * kStep;
  Director& director = Director::instance();
  director.step(kStep);
  if (director.isAnimating()) display_->present(director);
  ++frameCount_;
  clock_ = static_cast<double>(frameCount_) * kStep;
}

void ScriptRunner::frames(double seconds) {
  const auto n = static_cast<long>(std::llround(seconds / kStep));
  for (long i = 0; i < n; ++i) frame();
}

void ScriptRunner::touch(TouchPhase phase, float canvasX, float canvasY) {
  const Size win = options_.windowSize;
  const Vec2 pixel{canvasX / kCanvasWidth * win.width, (kCanvasHeight - canvasY) / kCanvasHeight * win.height};
  Director::instance().handleTouches(phase, {{0, pixel}});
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
      for (long i = 1; i <= steps; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        touch(TouchPhase::Moved, n[0] + (n[2] - n[0]) * f, n[1] + (n[3] - n[1]) * f);
        frame();
      }
      touch(TouchPhase::Ended, n[2], n[3]);
      frame();
      break;
    }
    case K::Back:
      Director::instance().handleBackKey();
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
    case K::Shot: {
      const auto image = display_->capture();
      if (!image) {
        std::fprintf(stderr, "line %d: no frame to capture (no drawing context)\n", cmd.line);
        return false;
      }
      const std::string path = (fs::path(options_.outDir) / cmd.text).string();
      return image->savePng(path);
    }
    case K::Dump: {
      Scene* scene = Scene::running();
      return writeOutput(cmd.text, scene ? dumpNodeTree(*scene) : std::string("null\n"));
    }
  }
  return true;
}

int ScriptRunner::main(const std::vector<std::string>& args, const AppFactory& makeApp,
                       const std::function<std::unique_ptr<Display>(Size)>& makeDisplay) {
  std::string error;
  const auto options = LaunchOptions::parse(args, error);
  if (!options) {
    std::fprintf(stderr, "run: %s\n", error.c_str());
    return 2;
  }
  if (options->script.empty()) {
    std::fprintf(stderr, "run: --script FILE is required\n");
    return 2;
  }
  const auto text = FileUtils::readFile(options->script);
  if (!text) {
    std::fprintf(stderr, "run: cannot read the script %s\n", options->script.c_str());
    return 2;
  }
  const auto script = Script::parse(*text, error);
  if (!script) {
    std::fprintf(stderr, "run: %s: %s\n", options->script.c_str(), error.c_str());
    return 2;
  }
  ScriptRunner runner(*options, makeDisplay(options->windowSize));
  return runner.run(*script, makeApp);
}

}  // namespace engine
