#pragma once

#include <string>
#include <vector>

namespace engine {

// What the platform needs to know of the application it drives, given by the application.
struct AppDescription {
  std::string windowTitle;
  // Where the desktop keeps the player's files: SDL's folder for this organisation and name.
  std::string organisation;
  std::string name;
  // The calls the host makes into the application (scripts and the random player make them too).
  std::vector<std::string> hostRequests;
};

// What the platform drives: launch once, then background and foreground.
class Application {
 public:
  virtual ~Application() = default;
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
