// The game's desktop and headless entry: `play` opens a window, `run` runs a script.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/shell/GameApp.h"
#include "app/GameEntry.h"
#include "engine/platform/common/Display.h"
#include "engine/platform/desktop/DesktopLoop.h"
#include "engine/platform/desktop/SdlDisplay.h"
#include "engine/platform/headless/ScriptRunner.h"
#include "engine/platform/sandbox/SandboxApp.h"
#include "engine/runtime/Services.h"
#include "engine/storage/FileUtils.h"

namespace {

void addAssetPaths() {
  auto& files = engine::Services::files();
  // Hand-made files in the repository win over generated ones of the same name.
  if (const char* extra = std::getenv("GGP_ASSET_PATH")) files.addSearchPath(extra);
  files.addSearchPath(GGP_SOURCE_ASSETS);
  files.addSearchPath(GGP_BUILD_ASSETS);
}

std::unique_ptr<engine::Application> makeApp(const engine::LaunchOptions& options) {
  if (options.app == "sandbox") return std::make_unique<engine::SandboxApp>();
  return game_entry::make(options);
}

// Scripted runs draw offscreen when they can, and still run (without screenshots) when not.
std::unique_ptr<engine::Display> openOffscreen(engine::Size window) {
  if (auto display = engine::SdlDisplay::open(window, false, GameApp::kTitle)) return display;
  std::fprintf(stderr, "run: no offscreen drawing context; screenshots are off\n");
  return std::make_unique<engine::NullDisplay>();
}

int usage() {
  std::fprintf(stderr, "usage: ghoulglam play|run [options]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  const std::vector<std::string> args(argv + 2, argv + argc);
  addAssetPaths();
  if (command == "run") {
    return engine::ScriptRunner::main(args, game_entry::describe(), makeApp, openOffscreen);
  }
  if (command == "play") {
    std::string error;
    const auto options = engine::LaunchOptions::parse(args, error);
    if (!options) {
      std::fprintf(stderr, "play: %s\n", error.c_str());
      return 2;
    }
    return engine::runDesktop(*options, game_entry::describe(), makeApp);
  }
  return usage();
}
