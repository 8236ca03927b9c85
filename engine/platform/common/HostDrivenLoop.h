#pragma once

#include <memory>

#include "engine/base/ScreenFit.h"
#include "engine/platform/common/SurfaceLifecycle.h"
#include "engine/render/GlRenderer.h"
#include "engine/runtime/Touch.h"

namespace engine {

// The game driven by a host that owns the window, the drawing surface and its GL context
// (an Android GLSurfaceView and its renderer thread, a browser page and its animation
// frames). Every call comes on that one drawing thread with the context current, so
// nothing here locks.
class HostDrivenLoop {
 public:
  explicit HostDrivenLoop(SurfaceLifecycle::AppFactory makeApp);
  ~HostDrivenLoop();
  HostDrivenLoop(const HostDrivenLoop&) = delete;
  HostDrivenLoop& operator=(const HostDrivenLoop&) = delete;

  // A new drawing context: the first one starts the game, a later one (after the host lost
  // its context in the background) rebuilds every GL object. False if nothing can draw.
  bool surfaceCreated(int pixelWidth, int pixelHeight);
  void surfaceChanged(int pixelWidth, int pixelHeight);
  // The insets of the system bars and display cutout over the surface, in its pixels, as the
  // host learns them (before the surface, or whenever they change: a fold, the taskbar).
  void safeInsets(float left, float top, float right, float bottom);
  // Both at once, where the host learns them together (a browser's viewport): one change.
  void screenChanged(int pixelWidth, int pixelHeight, Insets insets);
  // One frame: `dt` seconds since the last one (a stall is cut to 0.1 s so that the game
  // does not fast-forward), then the drawing, which is made whether time passed or not.
  void drawFrame(double dt);
  // The two halves of a frame: time passes (false when there is nothing to draw), then the
  // running scene is drawn, after the pictures it waits for are decoded.
  bool step(double dt);
  void draw();
  // A finger in surface pixels, origin top-left as hosts report them; `newGesture`: the first
  // finger down of a gesture (every earlier pointer is gone).
  void touch(TouchPhase phase, int id, float x, float y, bool newGesture = false);
  void backKey();
  void pause();
  void resume();

  bool started() const { return lifecycle_.application() != nullptr; }
  bool paused() const { return paused_; }

 private:
  void followSurfaceDensity();

  SurfaceLifecycle lifecycle_;
  GlRenderer renderer_;
  bool rendererReady_ = false;
  bool paused_ = false;
  int width_ = 0;
  int height_ = 0;
  Insets insets_;
};

}  // namespace engine
