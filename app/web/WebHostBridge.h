#pragma once

#include "Classes/common/HostBridge.h"

// The game's host calls in a browser page: logged as everywhere else, and the share call
// offers the saved picture to the player (the game's own yes/no panel stands before it).
class WebHostBridge : public LoggingHostBridge {
 public:
  bool callStatic(const char* javaClass, const char* method, const char* signature, const std::string& arg) override;
};
