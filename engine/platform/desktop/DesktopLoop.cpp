#include "engine/platform/desktop/DesktopLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/base/Random.h"
#include "engine/platform/desktop/SdlDisplay.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/storage/FileUtils.h"

namespace engine {
namespace {

class Loop {
 public:
  Loop(SdlDisplay& display, Application& app) : display_(display), app_(app) {}

  void run() {
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!quit_) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) handle(e);
      const Uint64 now = SDL_GetPerformanceCounter();
      // A long stall (a debugger, a dragged window) must not fast-forward the game.
      const double dt = std::min(0.1, static_cast<double>(now - last) / frequency);
      last = now;
      Director& director = Services::director();
      director.step(dt);
      if (director.isAnimating()) {
        display_.present(director);
      } else {
        SDL_Delay(16);
      }
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
      if (spent < 1.0 / 60 - 0.002) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
    }
  }

 private:
  Vec2 windowToPixels(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(display_.window(), &ww, &wh);
    const Size px = display_.drawableSize();
    return {x * px.width / static_cast<float>(ww), y * px.height / static_cast<float>(wh)};
  }

  void touch(TouchPhase phase, int id, Vec2 pixels) { Services::director().handleTouches(phase, {{id, pixels}}); }

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT: quit_ = true; break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
          mouseDown_ = true;
          // The mouse is a hand of one finger: each press starts a gesture.
          Services::director().beginGesture();
          touch(TouchPhase::Began, 0, windowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        }
        break;
      case SDL_MOUSEMOTION:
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
        touch(phase, id, {e.tfinger.x * px.width, e.tfinger.y * px.height});
        break;
      }
      case SDL_KEYDOWN:
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                              e.key.keysym.sym == SDLK_AC_BACK)) {
          Services::director().handleBackKey();
        }
        break;
      case SDL_WINDOWEVENT:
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

  SdlDisplay& display_;
  Application& app_;
  bool quit_ = false;
  bool mouseDown_ = false;
  bool background_ = false;
};

// The default window shrunk, keeping its shape, to fit the screen it opens on.
Size fittingWindow(const LaunchOptions& options) {
  SDL_Rect usable{};
  if (options.sizeGiven || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayUsableBounds(0, &usable) != 0) {
    return options.windowSize;
  }
  const Size want = options.windowSize;
  const float k = std::min({1.0f, usable.w * 0.95f / want.width, usable.h * 0.92f / want.height});
  return {std::floor(want.width * k), std::floor(want.height * k)};
}

}  // namespace

int runDesktop(const LaunchOptions& options, const AppDescription& description,
               const std::function<std::unique_ptr<Application>(const LaunchOptions&)>& makeApp) {
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "play: SDL cannot start: %s\n", SDL_GetError());
    return 1;
  }
  auto display = SdlDisplay::open(fittingWindow(options), true, description.windowTitle.c_str());
  if (!display) {
    std::fprintf(stderr, "play: cannot open a window with OpenGL ES 2 (is a display available?)\n");
    return 1;
  }
  if (!options.writableDir.empty()) {
    Services::files().setWritablePath(options.writableDir);
  } else if (char* pref = SDL_GetPrefPath(description.organisation.c_str(), description.name.c_str())) {
    Services::files().setWritablePath(pref);
    SDL_free(pref);
  }
  Random::shared().reseed(static_cast<uint64_t>(SDL_GetPerformanceCounter()));
  Device::setLanguageCode(options.language);
  // A desktop window has no system bars over it; --insets tries a device's.
  Services::director().setScreen(display->drawableSize(), options.insets);
  int status = 0;
  if (auto app = makeApp(options)) {
    app->applicationDidFinishLaunching();
    Loop(*display, *app).run();
  } else {
    status = 2;  // the factory said why
  }
  Services::endDirector();
  Services::audio().shutdown();
  display.reset();
  SDL_Quit();
  return status;
}

}  // namespace engine
