#include "engine/platform/web/BrowserLoop.h"

#include <emscripten.h>

#include <memory>

#include "engine/platform/web/CanvasContext.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"

namespace engine {
namespace {

std::unique_ptr<BrowserLoop>& slot() {
  static std::unique_ptr<BrowserLoop> loop;
  return loop;
}

TouchPhase phaseOf(int phase) {
  switch (phase) {
    case 0: return TouchPhase::Began;
    case 1: return TouchPhase::Moved;
    case 2: return TouchPhase::Ended;
    default: return TouchPhase::Cancelled;
  }
}

}  // namespace

void BrowserLoop::install(SurfaceLifecycle::AppFactory makeApp) {
  slot() = std::make_unique<BrowserLoop>(std::move(makeApp));
}

BrowserLoop* BrowserLoop::current() { return slot().get(); }

void BrowserLoop::end() {
  slot().reset();
  if (Services::hasDirector()) Services::endDirector();
}

bool BrowserLoop::start(int pixelWidth, int pixelHeight) {
  if (loop_.started()) return true;
  CanvasContext::setPixelSize(pixelWidth, pixelHeight);
  return CanvasContext::makeCurrent() && loop_.surfaceCreated(pixelWidth, pixelHeight);
}

void BrowserLoop::frame(double seconds) {
  // A hidden page gets no animation frames; one already on its way does nothing.
  if (contextLost_ || loop_.paused() || !loop_.step(seconds)) return;
  Services::textures().decodeWaiting();
  const size_t decoded = PictureDecoder::decodedBytes();
  loop_.draw();
  // A picture first asked for while drawing stopped the frame halfway, and the page showed
  // and cleared what was drawn before it: the frame is drawn again, whole.
  if (PictureDecoder::decodedBytes() != decoded) loop_.draw();
}

void BrowserLoop::resize(int pixelWidth, int pixelHeight) {
  CanvasContext::setPixelSize(pixelWidth, pixelHeight);
  loop_.surfaceChanged(pixelWidth, pixelHeight);
}

void BrowserLoop::screenChanged(int pixelWidth, int pixelHeight, Insets insets) {
  CanvasContext::setPixelSize(pixelWidth, pixelHeight);
  loop_.screenChanged(pixelWidth, pixelHeight, insets);
}

void BrowserLoop::contextRestored() {
  if (!contextLost_) return;
  contextLost_ = false;
  int width = 0, height = 0;
  CanvasContext::pixelSize(width, height);
  if (CanvasContext::makeCurrent()) loop_.surfaceCreated(width, height);
}

}  // namespace engine

// The page's way in (web/ggp-page.js). Every call may suspend while the browser decodes a
// picture, so the page makes them one at a time through its asynchronous call chain.
extern "C" {

EMSCRIPTEN_KEEPALIVE int ggp_start(int width, int height, const char* language) {
  engine::BrowserLoop* loop = engine::BrowserLoop::current();
  if (!loop) return 0;
  engine::Device::setLanguageCode(language ? language : "en");
  return loop->start(width, height) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void ggp_frame(double seconds) {
  if (auto* loop = engine::BrowserLoop::current()) loop->frame(seconds);
}

EMSCRIPTEN_KEEPALIVE void ggp_resize(int width, int height) {
  if (auto* loop = engine::BrowserLoop::current()) loop->resize(width, height);
}

// The insets of the page's safe area, in canvas pixels; before ggp_start or at any change.
EMSCRIPTEN_KEEPALIVE void ggp_safe_insets(float left, float top, float right, float bottom) {
  if (auto* loop = engine::BrowserLoop::current()) loop->safeInsets(left, top, right, bottom);
}

// The viewport changed: the canvas's pixels and its safe area's insets, in one call.
EMSCRIPTEN_KEEPALIVE void ggp_screen(int width, int height, float left, float top, float right, float bottom) {
  if (auto* loop = engine::BrowserLoop::current()) loop->screenChanged(width, height, {left, top, right, bottom});
}

// phase: 0 down, 1 move, 2 up, 3 cancel; x, y in canvas pixels from the top-left corner.
EMSCRIPTEN_KEEPALIVE void ggp_touch(int phase, int id, float x, float y, int newGesture) {
  if (auto* loop = engine::BrowserLoop::current()) loop->touch(engine::phaseOf(phase), id, x, y, newGesture != 0);
}

EMSCRIPTEN_KEEPALIVE void ggp_back_key() {
  if (auto* loop = engine::BrowserLoop::current()) loop->backKey();
}

EMSCRIPTEN_KEEPALIVE void ggp_visibility(int visible) {
  auto* loop = engine::BrowserLoop::current();
  if (!loop) return;
  if (visible) {
    loop->shown();
  } else {
    loop->hidden();
  }
}

EMSCRIPTEN_KEEPALIVE void ggp_context(int restored) {
  auto* loop = engine::BrowserLoop::current();
  if (!loop) return;
  if (restored) {
    loop->contextRestored();
  } else {
    loop->contextLost();
  }
}

}  // extern "C"
