#pragma once

#include <cstdio>
#include <memory>

#include "engine/base/EventLog.h"
#include "engine/base/Geometry.h"
#include "engine/platform/desktop/SdlDisplay.h"

namespace bench {

// Every benchmark draws at a phone's size, offscreen.
inline constexpr engine::Size kWindow{640, 1136};

// The benchmark's offscreen window, the game's log silenced (its lines are not the
// benchmark's output); null, said on stderr, where there is no GLES2 context.
inline std::unique_ptr<engine::SdlDisplay> openWindow(const char* name) {
  engine::EventLog::setSink([](const engine::Event&) {});
  auto display = engine::SdlDisplay::open(kWindow, false, name);
  if (!display) std::fprintf(stderr, "%s: no OpenGL ES 2 context\n", name);
  return display;
}

}  // namespace bench
