#pragma once

#include <functional>
#include <string>

namespace engine {

// Rules the application promises to keep at every frame, checked by the headless random
// player. A check returns an empty string when its rule holds, else what is wrong.
class Invariants {
 public:
  struct Context {
    bool fingerDown = false;  // a touch is in progress
    int framesSinceLastLift = 0;
  };
  using Check = std::function<std::string(const Context&)>;

  static void add(const std::string& name, Check check);
  static void clear();
  // The first broken rule as "name: what is wrong", or an empty string.
  static std::string firstBroken(const Context& context);
};

}  // namespace engine
