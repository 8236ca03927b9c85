#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/base/EventLog.h"
#include "engine/platform/common/Display.h"
#include "engine/platform/common/LaunchOptions.h"
#include "engine/platform/headless/InvariantWatch.h"
#include "engine/platform/headless/MixRecording.h"
#include "engine/platform/headless/Script.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Touch.h"

namespace engine {

// Runs the application at a fixed 1/60 s step under a script, writing a JSON Lines
// event log, screenshots and node dumps.
class ScriptRunner {
 public:
  using AppFactory = std::function<std::unique_ptr<Application>(const LaunchOptions&)>;
  static constexpr double kStep = 1.0 / 60;
  // Script points are on this canvas, whatever the window size.
  static constexpr float kCanvasWidth = 768;
  static constexpr float kCanvasHeight = 1024;

  ScriptRunner(LaunchOptions options, AppDescription app, std::unique_ptr<Display> display);
  ~ScriptRunner();

  // 0 when the script ran, 1 when an output could not be written, 2 when the application
  // refused the options, 128 + the signal's number when SIGINT or SIGTERM stopped it. Once
  // the application has launched, "run: ready" goes to stdout.
  int run(const Script& script, const AppFactory& makeApp);
  // The random player for `options.monkeyEvents` events from launch, checking the rules of
  // InvariantWatch after every frame: 0 when none broke, 3 when one did (reported on stderr
  // with the seed and the event), a summary per scene on stdout.
  int runMonkey(const AppFactory& makeApp);
  // From now on SIGINT and SIGTERM end a run after the frame they arrive in.
  static void stopOnSignals();

  // Command-line entry: parses options and script; exit status 2 for bad input.
  static int main(const std::vector<std::string>& args, const AppDescription& app, const AppFactory& makeApp,
                  const std::function<std::unique_ptr<Display>(Size)>& makeDisplay);

 private:
  // Opens the log and the writable folder, then launches the application; 0 or an exit status.
  int start(const AppFactory& makeApp);
  int stopStatus() const;
  bool execute(const ScriptCommand& cmd);
  void frame();
  void frames(double seconds);
  // `oneFinger`: a command of the one-finger hand (tap, down, move, up, drag), not `finger`.
  void touch(TouchPhase phase, float canvasX, float canvasY, int finger = 0, bool oneFinger = true);
  bool writeOutput(const std::string& name, const std::string& bytes);
  void record(const Event& event);

  LaunchOptions options_;
  AppDescription description_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<Application> app_;
  std::FILE* log_ = nullptr;
  uint64_t frameCount_ = 0;
  double clock_ = 0;           // seconds since start, as the log shows them
  std::string freshWritable_;  // made for this run, removed after it
  // The sound on the run's clock (kept with --audio-out); in a browser only when kept.
  std::unique_ptr<MixRecording> recording_;
  // The random player's watch over each frame, while it plays.
  std::unique_ptr<InvariantWatch> watch_;
  std::string broken_;
  std::set<int> fingersDown_;
  int framesSinceLift_ = 0;
  bool inTransitionAtFrameStart_ = false;
};

}  // namespace engine
