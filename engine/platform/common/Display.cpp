/*
 * Runs the scene's drawing against the counting renderer, then finishes the count.
 */
#include "engine/platform/common/Display.h"

#include "engine/runtime/Director.h"

namespace engine {

void NullDisplay::present(Director& director) {
  director.drawScene(renderer_);
  renderer_.finishCounting();
}

}  // namespace engine
