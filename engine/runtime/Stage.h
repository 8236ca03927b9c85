#pragma once

#include <string>

namespace engine {

class Renderer;

// What the director runs: a scene, or a transition that brings one in.
class Stage {
 public:
  virtual ~Stage() = default;
  // Starts its timers and actions and tells it that it is shown.
  virtual void enterStage() = 0;
  // Stops its timers and actions for good.
  virtual void leaveStage() = 0;
  virtual void drawStage(Renderer& renderer) = 0;
  // The window, its safe area or the design area's place in it changed.
  virtual void screenChanged() {}
  // Its touch targets' hit areas grown to at least `minimumSide` points a side where their
  // neighbours leave room, never overlapping (see HitAreas), before a touch is dispatched.
  virtual void settleHitAreas(float /*minimumSide*/) {}
  // How logs name it.
  virtual std::string stageName() const = 0;
  virtual bool isTransition() const { return false; }
  // A transition's incoming stage, which has entered already when the transition ends.
  virtual const Stage* incomingStage() const { return nullptr; }
};

}  // namespace engine
