/*
 * Describes the game to the platform loops and builds it from launch options, checking the
 * starting point before any GameApp exists.
 */
#include "app/GameEntry.h"

#include <cstdio>
#include <string>

#include "Classes/common/ViewScaler.h"
#include "Classes/lookbook/GrownUpCheck.h"
#include "Classes/shell/GameApp.h"
#include "Classes/shell/StartPoint.h"

namespace game_entry {

engine::AppDescription describe() {
  return {.windowTitle = GameApp::kTitle,
          .organisation = "GhoulGlam",
          .name = "GhoulGlamParlor",
          .hostRequests = {ViewScaler::kHostRequest, GrownUpCheck::kHostAnswer}};
}

std::unique_ptr<engine::Application> make(const engine::LaunchOptions& options) {
  StartPoint start(options.start, static_cast<int>(options.girl));
  std::string error;
  // A bad start leaves its reason in error, which is printed here before the caller gets null.
  if (!start.valid(error)) {
    std::fprintf(stderr, "ghoulglam: %s\n", error.c_str());
    return nullptr;
  }
  return std::make_unique<GameApp>(std::move(start));
}

}  // namespace game_entry
