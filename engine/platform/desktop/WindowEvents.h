#pragma once

#include <SDL.h>

#include "engine/base/Geometry.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Touch.h"

namespace engine {

class SdlDisplay;

// What a desktop window's events do to the game: the mouse and touch screens are touches,
// Escape, Backspace and the Android back key the back key, minimising and restoring the
// window the background and foreground; a window resized to any shape fits the design area
// into it again (never stretched, the scene filling the rest) and the running scene follows.
class WindowEvents {
 public:
  WindowEvents(SdlDisplay& display, Application& app) : display_(display), app_(app) {}
  void handle(const SDL_Event& e);
  bool quit() const { return quit_; }

 private:
  Vec2 windowToPixels(float x, float y) const;
  static void touch(TouchPhase phase, int id, Vec2 pixels);

  SdlDisplay& display_;
  Application& app_;
  bool quit_ = false;
  bool mouseDown_ = false;
  bool background_ = false;
};

}  // namespace engine
