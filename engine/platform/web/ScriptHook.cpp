#include "engine/platform/web/ScriptHook.h"

#include <emscripten.h>

#include <optional>
#include <sstream>

#include "engine/platform/web/BrowserLoop.h"
#include "engine/platform/web/WebGlDisplay.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {
namespace {

struct Installed {
  AppDescription app;
  ScriptRunner::AppFactory makeApp;
};

std::optional<Installed>& installed() {
  static std::optional<Installed> hook;
  return hook;
}

}  // namespace

void ScriptHook::install(AppDescription app, ScriptRunner::AppFactory makeApp) {
  installed() = Installed{std::move(app), std::move(makeApp)};
}

int ScriptHook::run(const std::string& args) {
  if (!installed()) return 2;
  BrowserLoop::end();
  Services::textures().clear();
  std::vector<std::string> words;
  std::istringstream lines(args);
  for (std::string line; std::getline(lines, line);) words.push_back(line);
  const int status = ScriptRunner::main(words, installed()->app, installed()->makeApp, [](Size window) {
    std::unique_ptr<Display> display = WebGlDisplay::open(window);
    if (!display) display = std::make_unique<NullDisplay>();
    return display;
  });
  // A run in a process of its own starts from nothing; in the page the next run at least
  // starts without the last one's pictures and settings file.
  Services::textures().clear();
  Services::store().reload();
  return status;
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE int ggp_run_script(const char* args) {
  return engine::ScriptHook::run(args ? args : "");
}
