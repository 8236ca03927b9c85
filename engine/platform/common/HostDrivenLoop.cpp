#include "engine/platform/common/HostDrivenLoop.h"

#include <algorithm>

#include "engine/base/EventLog.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"

namespace engine {

HostDrivenLoop::HostDrivenLoop(SurfaceLifecycle::AppFactory makeApp) : lifecycle_(std::move(makeApp)) {}

HostDrivenLoop::~HostDrivenLoop() = default;

bool HostDrivenLoop::surfaceCreated(int pixelWidth, int pixelHeight) {
  width_ = pixelWidth;
  height_ = pixelHeight;
  if (!rendererReady_) {
    rendererReady_ = renderer_.init();  // logs why not
    if (!rendererReady_) return false;
    // Insets the host learnt before the surface came are the game's from its first frame.
    Services::director().setSafeInsets(insets_);
    lifecycle_.surfaceCreated(pixelWidth, pixelHeight, nullptr);
    followSurfaceDensity();
    return true;
  }
  lifecycle_.surfaceCreated(pixelWidth, pixelHeight, &renderer_);
  return true;
}

void HostDrivenLoop::surfaceChanged(int pixelWidth, int pixelHeight) {
  if (pixelWidth <= 0 || pixelHeight <= 0) return;
  width_ = pixelWidth;
  height_ = pixelHeight;
  if (!started()) return;
  Services::director().setWindowSize({static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)});
  followSurfaceDensity();
}

void HostDrivenLoop::screenChanged(int pixelWidth, int pixelHeight, Insets insets) {
  if (pixelWidth <= 0 || pixelHeight <= 0) return;
  width_ = pixelWidth;
  height_ = pixelHeight;
  insets_ = insets;
  if (!started()) return;
  Services::director().setScreen({static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)}, insets_);
  followSurfaceDensity();
}

void HostDrivenLoop::safeInsets(float left, float top, float right, float bottom) {
  insets_ = {left, top, right, bottom};
  if (!started()) return;
  Services::director().setSafeInsets(insets_);
  followSurfaceDensity();
}

void HostDrivenLoop::followSurfaceDensity() {
  // Text and offscreen pictures are made at the surface's own pixels per point (3.375 on a
  // phone 1080 pixels wide), so that nothing set at run time is magnified; labels already
  // set keep theirs until they are set again.
  Director& director = Services::director();
  const float designWidth = director.winSize().width;
  if (designWidth > 0) director.setContentScale(director.designInWindow().size.width / designWidth);
}

void HostDrivenLoop::drawFrame(double dt) {
  // The host shows whatever this leaves in the frame (Android swaps after every one, also
  // while the game is paused): a frame is always drawn, time passing or not.
  step(dt);
  draw();
}

bool HostDrivenLoop::step(double dt) {
  if (!started() || !rendererReady_) return false;
  Director& director = Services::director();
  director.step(std::clamp(dt, 0.0, 0.1));
  return director.isAnimating();
}

void HostDrivenLoop::draw() {
  if (!started() || !rendererReady_) return;
  Director& director = Services::director();
  Services::textures().decodeWaiting();
  renderer_.beginFrame(width_, height_, director.screen().visible());
  director.drawScene(renderer_);
  renderer_.endFrame();
}

void HostDrivenLoop::touch(TouchPhase phase, int id, float x, float y, bool newGesture) {
  // A lift or a cancel still counts while paused (a device cancels the touches of an app it
  // sends away): what a finger holds, a tool's looping sound, ends with it.
  const bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
  if (!started() || (paused_ && !ends)) return;
  if (newGesture && phase == TouchPhase::Began) Services::director().beginGesture();
  Services::director().handleTouches(phase, {{id, Vec2{x, y}}});
}

void HostDrivenLoop::backKey() {
  if (started() && !paused_) Services::director().handleBackKey();
}

void HostDrivenLoop::pause() {
  if (!started() || paused_) return;
  paused_ = true;
  // The context may go while in the background; offscreen pictures copy their pixels now.
  renderer_.keepContentsForContextLoss();
  lifecycle_.application()->applicationDidEnterBackground();
}

void HostDrivenLoop::resume() {
  if (!started() || !paused_) return;
  paused_ = false;
  lifecycle_.application()->applicationWillEnterForeground();
}

}  // namespace engine
