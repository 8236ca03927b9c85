#pragma once

#include "engine/base/Color.h"
#include "engine/scene/TransitionScene.h"

// The game's scene change: a mask with a round opening closes over the outgoing scene like
// an iris, the scenes swap while it is closed, and it opens over the incoming one.
class RoundFadeTransition : public engine::TransitionScene {
 public:
  static constexpr int kMaskTag = static_cast<int>(0xFADEFADEu);
  // Shown from the transition's first frame, so decoded ahead of the first one.
  static constexpr const char* kMaskPicture = "RoundFadeMask.png";

  RoundFadeTransition(double duration, std::shared_ptr<engine::Scene> incoming, engine::Color3B fill);
  static std::shared_ptr<RoundFadeTransition> create(double duration, std::shared_ptr<engine::Scene> incoming);
  static std::shared_ptr<RoundFadeTransition> create(double duration, std::shared_ptr<engine::Scene> incoming,
                                                     engine::Color3B fill);
  const char* className() const override { return "RoundFadeTransition"; }

  void onEnter() override;
  void onExit() override;
  engine::Color3B fillColor() const { return fill_; }

 protected:
  // Within the mask's opening: it hides the rest.
  std::optional<engine::Rect> shownArea() const override;

 private:
  engine::Color3B fill_;
};
