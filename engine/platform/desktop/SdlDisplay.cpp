#include "engine/platform/desktop/SdlDisplay.h"

#include "engine/base/EventLog.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"

namespace engine {

std::unique_ptr<SdlDisplay> SdlDisplay::open(Size windowPixels, bool visible, const char* title) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    logf("no video: %s", SDL_GetError());
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  std::unique_ptr<SdlDisplay> display(new SdlDisplay());
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= visible ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN;
  display->window_ =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(windowPixels.width),
                       static_cast<int>(windowPixels.height), flags);
  if (!display->window_) {
    logf("no window: %s", SDL_GetError());
    return nullptr;
  }
  display->context_ = SDL_GL_CreateContext(display->window_);
  if (!display->context_) {
    logf("no OpenGL ES 2 context: %s", SDL_GetError());
    return nullptr;
  }
  SDL_GL_SetSwapInterval(visible ? 1 : 0);
  display->visible_ = visible;
  if (!display->renderer_.init()) return nullptr;
  if (!visible && !display->makeOffscreen(windowPixels)) return nullptr;
  return display;
}

SdlDisplay::~SdlDisplay() {
  offscreen_.reset();  // while its context is current
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

bool SdlDisplay::makeOffscreen(Size pixels) {
  offscreen_.reset();
  offscreen_ = RenderTarget::create(renderer_, static_cast<int>(pixels.width), static_cast<int>(pixels.height), 1.0f);
  offscreenSize_ = pixels;
  return offscreen_ != nullptr;  // logged where it failed
}

Size SdlDisplay::drawableSize() const {
  if (offscreen_) return offscreenSize_;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

std::optional<Size> SdlDisplay::resize(Size pixels) {
  SDL_SetWindowSize(window_, static_cast<int>(pixels.width), static_cast<int>(pixels.height));
  if (offscreen_ && !makeOffscreen(pixels)) return std::nullopt;
  return drawableSize();
}

void SdlDisplay::draw(Director& director) {
  // A lost context makes the offscreen picture again under another name.
  renderer_.setWindowFramebuffer(offscreen_ ? offscreen_->target({}).framebuffer : 0);
  const Size px = drawableSize();
  renderer_.beginFrame(static_cast<int>(px.width), static_cast<int>(px.height), director.screen().visible());
  director.drawScene(renderer_);
  renderer_.endFrame();
}

void SdlDisplay::present(Director& director) {
  draw(director);
  // A hidden window's swap waits for nothing: without a wait here a headless run queues
  // frames in the driver faster than it draws them, and its memory grows without bound.
  // Waiting every few frames bounds the queue and still lets drawing overlap the next frame.
  if (!visible_ && ++presented_ % kFramesInFlight == 0) renderer_.finish();
  swap();
}

bool SdlDisplay::loseContext() {
  // Everything of the old context goes with it, unread.
  SDL_GL_MakeCurrent(window_, nullptr);
  SDL_GL_DeleteContext(context_);
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    logf("no new OpenGL ES 2 context: %s", SDL_GetError());
    return false;
  }
  SDL_GL_SetSwapInterval(visible_ ? 1 : 0);
  renderer_.contextRecreated();
  return true;
}

void SdlDisplay::swap() { SDL_GL_SwapWindow(window_); }

std::optional<Image> SdlDisplay::capture() {
  // Drawing has no side effects, so the frame is drawn again and read before any swap.
  if (!Services::hasDirector()) return std::nullopt;
  draw(Services::director());
  const Size px = drawableSize();
  Image image{static_cast<int>(px.width), static_cast<int>(px.height), {}};
  image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
  if (!renderer_.readPixels(image.width, image.height, image.pixels.data())) return std::nullopt;
  return image;
}

}  // namespace engine
