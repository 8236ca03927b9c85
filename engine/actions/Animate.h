/*
 * Holds the frames, timing and loop count of a sprite animation, and the interval action that
 * plays them on a sprite.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

struct Animation {
  std::vector<SpriteFrame> frames;
  double delayPerUnit = 0.1;
  unsigned loops = 1;
  bool restoreOriginalFrame = false;

  static Animation fromFiles(const std::vector<std::string>& files, double delay, unsigned loops = 1);
  double duration() const { return static_cast<double>(frames.size()) * delayPerUnit * loops; }
};

// Shows an animation's frames on a sprite, each for delayPerUnit.
class Animate : public ActionInterval {
 public:
  // The base is built first, so the duration is read before the move takes the frames.
  explicit Animate(Animation animation) : ActionInterval(animation.duration()), animation_(std::move(animation)) {}
  static std::unique_ptr<Animate> create(Animation animation) {
    return std::make_unique<Animate>(std::move(animation));
  }
  void startWithTarget(Target* target) override;
  void update(float t) override;
  void stop() override;

 private:
  Animation animation_;
  SpriteFrame original_;
  // Index of the frame last set; the largest size_t matches no frame, so the first update after a
  // start sets one.
  size_t shown_ = static_cast<size_t>(-1);
};

}  // namespace engine
