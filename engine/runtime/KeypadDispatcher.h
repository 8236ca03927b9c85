#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/TouchDelegate.h"

namespace engine {

class Target;

// Hands the back key to every registered delegate, in registration order.
class KeypadDispatcher {
 public:
  void addDelegate(KeypadDelegate* delegate, Target* owner);
  void removeDelegate(KeypadDelegate* delegate);
  void dispatchBack();

 private:
  struct Handler {
    KeypadDelegate* delegate = nullptr;
    std::weak_ptr<Target> owner;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Handler>> handlers_;
};

}  // namespace engine
