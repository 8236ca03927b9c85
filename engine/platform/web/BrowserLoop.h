#pragma once

#include "engine/platform/common/HostDrivenLoop.h"
#include "engine/platform/common/SurfaceLifecycle.h"

namespace engine {

// The game in a browser page: the page's script (web/ggp-page.js) calls in through the
// exported `ggp_*` functions on each animation frame, for every pointer and key, when the
// page is hidden or shown and when its WebGL context is lost or restored; this hands them
// to the same host-driven loop the Android host drives.
class BrowserLoop {
 public:
  // The application the page will start; the page starts it once its fonts are in.
  static void install(SurfaceLifecycle::AppFactory makeApp);
  static BrowserLoop* current();
  // Ends the page's game for good (a scripted run takes the page over).
  static void end();

  explicit BrowserLoop(SurfaceLifecycle::AppFactory makeApp) : loop_(std::move(makeApp)) {}
  bool start(int pixelWidth, int pixelHeight);
  void frame(double seconds);
  void resize(int pixelWidth, int pixelHeight);
  // The page's safe area: env(safe-area-inset-*) in canvas pixels (a notch, a home bar).
  void safeInsets(float left, float top, float right, float bottom) { loop_.safeInsets(left, top, right, bottom); }
  // A new viewport: the canvas's size and its safe area, at once.
  void screenChanged(int pixelWidth, int pixelHeight, Insets insets);
  void touch(TouchPhase phase, int id, float x, float y, bool newGesture) { loop_.touch(phase, id, x, y, newGesture); }
  void backKey() { loop_.backKey(); }
  void hidden() { loop_.pause(); }
  void shown() { loop_.resume(); }
  // The browser took the context away: nothing draws until it gives it back, and then every
  // GL object is made anew as after Android's lost surface.
  void contextLost() { contextLost_ = true; }
  void contextRestored();

 private:
  HostDrivenLoop loop_;
  bool contextLost_ = false;
};

}  // namespace engine
