#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

// A pressable entry of a Menu.
class MenuItem : public Node {
 public:
  using Callback = std::function<void(MenuItem*)>;

  MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
    setTouchable(true);
  }
  const char* className() const override { return "MenuItem"; }

  void setCallback(Callback cb) { callback_ = std::move(cb); }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  bool isSelected() const { return selected_; }
  // Runs the call-back when the item is enabled.
  virtual void activate();
  // Enabled, in an enabled menu.
  bool takesTouchesNow() const override;

 private:
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

}  // namespace engine
