/*
 * Resets the engine's services first, then removes the host bridge and clears the game's globals
 * and scene directory.
 */
#include "GameServices.h"

#include "common/GameGlobals.h"
#include "common/HostBridge.h"
#include "common/SceneDirectory.h"
#include "engine/runtime/Services.h"

namespace GameServices {

void Reset() {
  engine::Services::reset();
  HostBridge::install(nullptr);
  ResetGameGlobals();
  SceneDirectory::Clear();
}

}  // namespace GameServices
