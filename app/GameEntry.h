#pragma once

// What every entry of the game (the desktop's, the browser's) starts it with.

#include <memory>

#include "engine/platform/common/LaunchOptions.h"
#include "engine/runtime/Application.h"

namespace game_entry {

engine::AppDescription describe();
// The game at the options' starting point; null, with the reason on stderr, for a bad one.
std::unique_ptr<engine::Application> make(const engine::LaunchOptions& options);

}  // namespace game_entry
