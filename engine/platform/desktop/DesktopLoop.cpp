/*
 * Runs the game in a desktop window, from starting SDL to shutting it down. runDesktop opens the
 * display, prepares the shared services, then builds the application and hands both to Loop, which
 * alternates between events, game time and drawing until a quit is seen. The services are reached
 * through Services rather than passed along, so they must be set up before the factory runs and
 * ended before the display goes.
 */
#include "engine/platform/desktop/DesktopLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/base/Random.h"
#include "engine/platform/desktop/SdlDisplay.h"
#include "engine/platform/desktop/WindowEvents.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/storage/FileUtils.h"

namespace engine {
namespace {

// Holds references only: the display and the application must outlive it.
class Loop {
 public:
  Loop(SdlDisplay& display, Application& app) : display_(display), events_(display, app) {}

  void run() {
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!events_.quit()) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) events_.handle(e);
      // Read after the events are handled and kept as `last`, so time spent on events, drawing and
      // sleeping all counts towards the next dt.
      const Uint64 now = SDL_GetPerformanceCounter();
      // A long stall (a debugger, a dragged window) must not fast-forward the game.
      const double dt = std::min(0.1, static_cast<double>(now - last) / frequency);
      last = now;
      Director& director = Services::director();
      director.step(dt);
      if (director.isAnimating()) {
        display_.present(director);
      } else {
        // With nothing presented there is no swap to wait for, and the loop would otherwise spin
        // at full speed.
        SDL_Delay(16);
      }
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
      // Tops the frame up to 1/60 s when the swap didn't wait: 5 ms spent leaves 11.67, cut to an
      // 11 ms delay. Within 2 ms of the target it doesn't sleep, as an oversleep could miss the
      // next refresh.
      if (spent < 1.0 / 60 - 0.002) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
    }
  }

 private:
  SdlDisplay& display_;
  WindowEvents events_;
};

// The default window shrunk, keeping its shape, to fit the screen it opens on.
Size fittingWindow(const LaunchOptions& options) {
  SDL_Rect usable{};
  // A size given by the user is kept exactly, and so is the default when the screen can't be
  // measured.
  if (options.sizeGiven || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayUsableBounds(0, &usable) != 0) {
    return options.windowSize;
  }
  const Size want = options.windowSize;
  // Never enlarges. On a usable 1920x1040, 640x1136 is bound by height: 0.92 * 1040 / 1136 is
  // about 0.842, giving 539x956.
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
    // SDL allocates this string for the caller, hence the SDL_free after it is handed over.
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
  // The application is already destroyed here, at the end of the if. The director ends while the
  // GL context still exists, and SDL_Quit comes last because the display's destructor still calls
  // SDL.
  Services::endDirector();
  Services::audio().shutdown();
  display.reset();
  SDL_Quit();
  return status;
}

}  // namespace engine
