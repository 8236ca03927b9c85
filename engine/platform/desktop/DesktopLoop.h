#pragma once

#include <functional>
#include <memory>

#include "engine/platform/common/LaunchOptions.h"
#include "engine/runtime/Application.h"

namespace engine {

// The windowed game: SDL events in, a vsynced 60 Hz loop in real time.
// Mouse and touch screens are touches; Escape, Backspace and the Android back key are the
// back key; minimising and restoring the window send the app to the background and back.
int runDesktop(const LaunchOptions& options, const AppDescription& app,
               const std::function<std::unique_ptr<Application>(const LaunchOptions&)>& makeApp);

}  // namespace engine
