/*
 * Launches the application on the first surface and, on later ones, restores drawing for the
 * application that is already running.
 */
#include "engine/platform/common/SurfaceLifecycle.h"

#include "engine/base/EventLog.h"
#include "engine/render/GlRenderer.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"

namespace engine {

void SurfaceLifecycle::surfaceCreated(int pixelWidth, int pixelHeight, GlRenderer* renderer) {
  Director& director = Services::director();
  if (!app_) {
    director.setWindowSize({static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)});
    // The director has its size by now, so launch code can lay out against it. A factory that
    // returns null leaves app_ empty, and the next surface tries again.
    app_ = makeApp_();
    if (app_) app_->applicationDidFinishLaunching();
    return;
  }
  if (renderer) renderer->contextRecreated();
  EventLog::emit({"notification", {{"name", std::string("event_come_to_foreground")}}});
  director.setAnimationInterval(director.animationInterval());
}

}  // namespace engine
