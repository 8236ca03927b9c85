/*
 * Turns SDL events into calls on the director and the application. Positions are converted to
 * drawable pixels first, so mouse and finger touches reach the director in one unit. A press tells
 * the director that a gesture begins before its touch is sent, and flags remember the pressed
 * button and the background state, so that unmatched events are dropped. Quitting only sets a flag
 * for the caller to read.
 */
#include "engine/platform/desktop/WindowEvents.h"

#include "engine/platform/desktop/SdlDisplay.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"

namespace engine {

// SDL gives mouse positions in window units, which differ from pixels on a high-density display: x
// = 100 in a window 800 wide with a drawable 1600 wide becomes 200.
Vec2 WindowEvents::windowToPixels(float x, float y) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(display_.window(), &ww, &wh);
  const Size px = display_.drawableSize();
  return {x * px.width / static_cast<float>(ww), y * px.height / static_cast<float>(wh)};
}

void WindowEvents::touch(TouchPhase phase, int id, Vec2 pixels) {
  Services::director().handleTouches(phase, {{id, pixels}});
}

void WindowEvents::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL also makes mouse events out of touches, marked SDL_TOUCH_MOUSEID; without this test
      // one finger would arrive twice.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        mouseDown_ = true;
        // The mouse is a hand of one finger: each press starts a gesture.
        Services::director().beginGesture();
        touch(TouchPhase::Began, 0, windowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      }
      break;
    case SDL_MOUSEMOTION:
      // Hovering is not a touch, so motion counts only between a press and its release.
      if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID) {
        touch(TouchPhase::Moved, 0, windowToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (mouseDown_ && e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        mouseDown_ = false;
        touch(TouchPhase::Ended, 0, windowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const Size px = display_.drawableSize();
      const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
      // Finger ids are large; keep them apart from the mouse's 0.
      const int id = 1 + static_cast<int>(e.tfinger.fingerId % 1000);
      // The only finger on the device starts a gesture: what is still believed down lost its lift.
      if (e.type == SDL_FINGERDOWN && SDL_GetNumTouchFingers(e.tfinger.touchId) <= 1) {
        Services::director().beginGesture();
      }
      // SDL gives finger positions as fractions of the window, so they scale straight to pixels
      // without windowToPixels: 0.5 across 1600 is 800.
      touch(phase, id, {e.tfinger.x * px.width, e.tfinger.y * px.height});
      break;
    }
    case SDL_KEYDOWN:
      // A held key sends repeated key-downs; only the first is a back press.
      if (!e.key.repeat &&
          (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_AC_BACK)) {
        Services::director().handleBackKey();
      }
      break;
    case SDL_WINDOWEVENT:
      // The flag pairs the two calls: a second minimise is ignored, and so is a restore that
      // follows no minimise, such as leaving the maximised state.
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !background_) {
        background_ = true;
        app_.applicationDidEnterBackground();
      } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && background_) {
        background_ = false;
        app_.applicationWillEnterForeground();
      } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        Services::director().setWindowSize(display_.drawableSize());
      }
      break;
    default: break;
  }
}

}  // namespace engine
