#include "engine/platform/common/Display.h"

#include "engine/runtime/Director.h"

namespace engine {

void NullDisplay::present(Director& director) {
  renderer_.resetCounters();
  director.drawScene(renderer_);
}

}  // namespace engine
