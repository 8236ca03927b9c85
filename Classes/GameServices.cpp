/*
 * Runs the four resets in turn, engine services first and registered activities last.
 */
#include "GameServices.h"

#include "GameGlobals.h"
#include "HostBridge.h"
#include "activity/ActivityRegistry.h"
#include "engine/runtime/Services.h"

namespace GameServices {

void Reset() {
  engine::Services::reset();
  HostBridge::install(nullptr);
  ResetGameGlobals();
  ActivityRegistry::Clear();
}

}  // namespace GameServices
