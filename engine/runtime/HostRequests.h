#pragma once

#include <functional>
#include <string>

namespace engine {

// Calls from the host into the game, by method name (the platform glue or the runner's
// `host` command deliver them on the drawing thread).
class HostRequests {
 public:
  using Handler = std::function<void(const std::string& argument)>;
  static void setHandler(const std::string& method, Handler handler);
  // False when the game has no handler for the method.
  static bool deliver(const std::string& method, const std::string& argument);
  static void clear();
};

}  // namespace engine
