// The game's browser entry: the page (web/ggp-page.js) starts it once its assets and fonts
// are in; the test build also takes scripted runs from the browser tests.

#include <memory>

#include "Classes/shell/GameApp.h"
#include "app/GameEntry.h"
#include "app/web/WebHostBridge.h"
#include "engine/platform/web/BrowserLoop.h"
#include "engine/platform/web/LocalStorageMirror.h"
#include "engine/runtime/Services.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#if defined(GGP_WEB_TEST)
#include "engine/platform/web/ScriptHook.h"
#endif

namespace {

// Where the page's bundle puts the assets, and where the game writes (the page's memory).
constexpr const char* kAssets = "/assets";
constexpr const char* kWritable = "/home/web_user/GhoulGlamParlor/";

}  // namespace

int main() {
  auto& files = engine::Services::files();
  files.addSearchPath(kAssets);
  files.setWritablePath(kWritable);
  engine::Services::store().setMirror(std::make_unique<engine::LocalStorageMirror>());
  HostBridge::install(std::make_unique<WebHostBridge>());
  engine::BrowserLoop::install([] { return std::make_unique<GameApp>(); });
#if defined(GGP_WEB_TEST)
  engine::ScriptHook::install(game_entry::describe(), game_entry::make);
#endif
  // The page keeps running after main returns: it calls in on every animation frame.
  return 0;
}
