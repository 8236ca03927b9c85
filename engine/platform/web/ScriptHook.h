#pragma once

#include "engine/platform/headless/ScriptRunner.h"

namespace engine {

// The browser tests' way in: a scripted run of the application inside the page, as
// `run --script` makes one, its log and outputs in the page's memory file system. Only the
// test build installs it.
class ScriptHook {
 public:
  static void install(AppDescription app, ScriptRunner::AppFactory makeApp);
  // `args` as on the command line, one a line; the run's exit status.
  static int run(const std::string& args);
};

}  // namespace engine
