#pragma once

#include "engine/runtime/TouchDelegate.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

// A screen-sized node that can take touches and the back key while it is running.
class Layer : public Node, public TouchDelegate, public KeypadDelegate {
 public:
  enum class TouchMode { AllAtOnce, OneByOne };

  Layer();
  static std::shared_ptr<Layer> create() { return makeNode<Layer>(); }
  const char* className() const override { return "Layer"; }

  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  // One-by-one layers are targeted delegates with this priority and swallow flag.
  void setTouchMode(TouchMode mode, int priority = 0, bool swallows = false);
  void setKeypadEnabled(bool enabled);
  bool isKeypadEnabled() const { return keypadEnabled_; }

  void onEnter() override;
  void onExit() override;

 private:
  void registerTouches();
  void unregisterTouches();

  bool touchEnabled_ = false;
  bool keypadEnabled_ = false;
  TouchMode mode_ = TouchMode::AllAtOnce;
  int priority_ = 0;
  bool swallows_ = false;
};

}  // namespace engine
