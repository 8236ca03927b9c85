#pragma once

#include <optional>

#include "engine/scene/Scene.h"

namespace engine {

// Shows the running scene turning into another over a duration. The incoming scene enters
// (its timers start) when the transition starts and is told when it finishes; subclasses
// call hideOutShowIn() at the swap and finish() at the end.
class TransitionScene : public Scene {
 public:
  TransitionScene(double duration, std::shared_ptr<Scene> incoming);
  const char* className() const override { return "TransitionScene"; }

  double duration() const { return duration_; }
  Scene* inScene() const { return in_.get(); }
  Scene* outScene() const { return out_.get(); }
  bool isTransition() const override { return true; }
  const Stage* incomingStage() const override { return in_.get(); }

  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  void onScreenChanged() override;
  void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

  void hideOutShowIn();
  // Hands the incoming scene to the director; the swap happens at the next frame.
  void finish();

 protected:
  // Where on the screen (world points) the scenes show this frame, if not everywhere: what
  // the transition draws over them hides the rest with opaque pixels, so they are drawn there
  // only.
  virtual std::optional<Rect> shownArea() const { return std::nullopt; }

 private:
  double duration_;
  std::shared_ptr<Scene> in_;
  std::shared_ptr<Scene> out_;
  int framesDrawn_ = 0;
};

}  // namespace engine
