#pragma once

#include <vector>

#include "engine/runtime/Touch.h"

namespace engine {

// Receives touches. Targeted delegates see one touch at a time and claim it by returning
// true from touchBegan; all-at-once delegates see every touch nobody swallowed.
class TouchDelegate {
 public:
  virtual ~TouchDelegate() = default;
  virtual bool touchBegan(Touch* /*touch*/) { return false; }
  virtual void touchMoved(Touch* /*touch*/) {}
  virtual void touchEnded(Touch* /*touch*/) {}
  virtual void touchCancelled(Touch* /*touch*/) {}
  virtual void touchesBegan(const std::vector<Touch*>& /*touches*/) {}
  virtual void touchesMoved(const std::vector<Touch*>& /*touches*/) {}
  virtual void touchesEnded(const std::vector<Touch*>& /*touches*/) {}
  virtual void touchesCancelled(const std::vector<Touch*>& /*touches*/) {}
};

class KeypadDelegate {
 public:
  virtual ~KeypadDelegate() = default;
  virtual void keyBackClicked() {}
};

}  // namespace engine
