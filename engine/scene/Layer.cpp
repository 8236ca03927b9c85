/*
 * Keeps a layer's registration with the director's touch and keypad dispatchers in step with
 * whether it is running. The setters record the wish and act on it at once only while the layer
 * runs; otherwise onEnter() registers from the recorded flags, and onExit() takes the
 * registrations back but leaves the flags, so a layer that enters again gets its input back.
 */
#include "engine/scene/Layer.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"

namespace engine {

Layer::Layer() {
  setIgnoreAnchorForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Services::director().winSize());
}

void Layer::registerTouches() {
  auto& dispatcher = Services::director().touchDispatcher();
  if (mode_ == TouchMode::OneByOne) {
    dispatcher.addTargetedDelegate(this, this, priority_, swallows_);
  } else {
    dispatcher.addStandardDelegate(this, this, priority_);
  }
}

void Layer::unregisterTouches() { Services::director().touchDispatcher().removeDelegate(this); }

void Layer::setTouchEnabled(bool enabled) {
  if (enabled == touchEnabled_) return;
  touchEnabled_ = enabled;
  if (!isRunning()) return;
  if (enabled) {
    registerTouches();
  } else {
    unregisterTouches();
  }
}

void Layer::setTouchMode(TouchMode mode, int priority, bool swallows) {
  mode_ = mode;
  priority_ = priority;
  swallows_ = swallows;
  if (touchEnabled_ && isRunning()) registerTouches();
}

void Layer::setKeypadEnabled(bool enabled) {
  if (enabled == keypadEnabled_) return;
  keypadEnabled_ = enabled;
  if (!isRunning()) return;
  auto& keypad = Services::director().keypadDispatcher();
  if (enabled) {
    keypad.addDelegate(this, this);
  } else {
    keypad.removeDelegate(this);
  }
}

// Registers before Node::onEnter(), so a targeted delegate of equal priority added during that
// call is newer and gets touches ahead of a one-by-one layer.
void Layer::onEnter() {
  if (touchEnabled_) registerTouches();
  if (keypadEnabled_) Services::director().keypadDispatcher().addDelegate(this, this);
  Node::onEnter();
}

void Layer::onExit() {
  if (touchEnabled_) unregisterTouches();
  if (keypadEnabled_) Services::director().keypadDispatcher().removeDelegate(this);
  Node::onExit();
}

}  // namespace engine
