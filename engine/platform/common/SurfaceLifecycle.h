#pragma once

#include <functional>
#include <memory>

#include "engine/runtime/Application.h"

namespace engine {

class GlRenderer;

// What the platform does when its drawing surface appears: the first time it sizes the
// view, makes the one application and launches it; after the drawing context was lost
// and made anew (back from the background) it rebuilds the drawing state, every texture
// uploads again, and "event_come_to_foreground" is posted. Returns the application.
class SurfaceLifecycle {
 public:
  using AppFactory = std::function<std::unique_ptr<Application>()>;
  explicit SurfaceLifecycle(AppFactory makeApp) : makeApp_(std::move(makeApp)) {}

  void surfaceCreated(int pixelWidth, int pixelHeight, GlRenderer* renderer);
  Application* application() const { return app_.get(); }

 private:
  AppFactory makeApp_;
  std::unique_ptr<Application> app_;
};

}  // namespace engine
