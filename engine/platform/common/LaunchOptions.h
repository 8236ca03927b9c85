#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/ScreenFit.h"

namespace engine {

// The command-line options of `play` and `run`.
struct LaunchOptions {
  std::string script;
  std::string logPath;
  std::string outDir = ".";
  Size windowSize{640, 1136};
  bool sizeGiven = false;  // --size was on the command line
  // The system bars' and display cutout's insets of the window, in pixels (--insets L,T,R,B).
  Insets insets;
  std::string language;
  uint64_t seed = 1;
  std::string writableDir;
  // Where a headless run writes the game's audio output, mixed in step with its clock (a WAV;
  // empty: nowhere).
  std::string audioOut;
  // Events of the random player instead of a script (0: a script runs).
  long monkeyEvents = 0;
  // The random player's memory bound in MB (0: 1 GB more than after the first second).
  long monkeyMemoryMb = 0;
  // A headless run draws one frame in this many (a screenshot draws its own); 1 draws
  // every frame, as a device does.
  long drawEvery = 30;
  // Which application to drive: "game", or the engine's own "sandbox".
  std::string app = "game";
  // Where the application starts instead of its first scene, and with which girl (0: none
  // given); the application checks both against what it has.
  std::string start;
  long girl = 0;

  // Unknown options and bad values fail with a message.
  static std::optional<LaunchOptions> parse(const std::vector<std::string>& args, std::string& error);
  // The two-letter code of the environment's locale, "en" if it names none.
  static std::string environmentLanguage();
};

}  // namespace engine
