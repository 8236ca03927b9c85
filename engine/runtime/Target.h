#pragma once

#include <memory>

namespace engine {

// What timers, actions and touch handlers belong to (the scene's nodes). Its owner keeps it
// in a shared_ptr, so that a pass over the handlers can keep it alive while it runs.
class Target : public std::enable_shared_from_this<Target> {
 public:
  Target() = default;
  virtual ~Target() = default;
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
};

}  // namespace engine
