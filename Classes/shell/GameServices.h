#pragma once

// The engine's services and the game's own process-wide state (the host bridge, the shared
// globals, the registered activities) put back as a fresh process has them, in one call.
namespace GameServices {

void Reset();

}  // namespace GameServices
