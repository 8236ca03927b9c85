#pragma once

#include "engine/runtime/Application.h"

namespace engine {

// The engine's own little scene, for trying the engine without the game: a spinning tile,
// a button, touches and the back key (which swaps in a fresh sandbox through a transition).
class SandboxApp : public Application {
 public:
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};

}  // namespace engine
