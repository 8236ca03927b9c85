/*
 * Plays sprite frames over time: the interval base turns elapsed time into a fraction, update
 * turns that into a frame index, and stop can put back the starting frame.
 */
#include "engine/actions/Animate.h"

#include <cmath>

#include "engine/scene/Sprite.h"

namespace engine {

Animation Animation::fromFiles(const std::vector<std::string>& files, double delay, unsigned loops) {
  Animation a;
  for (const auto& f : files) a.frames.push_back(SpriteFrame::fromFile(f));
  a.delayPerUnit = delay;
  a.loops = loops;
  return a;
}

void Animate::startWithTarget(Target* target) {
  ActionInterval::startWithTarget(target);
  if (auto* sprite = dynamic_cast<Sprite*>(target)) original_ = sprite->displayFrame();
  shown_ = static_cast<size_t>(-1);
}

void Animate::update(float t) {
  auto* sprite = dynamic_cast<Sprite*>(target());
  const size_t n = animation_.frames.size();
  if (!sprite || n == 0) return;
  const double units = static_cast<double>(n) * std::max(1u, animation_.loops);
  // The clamp keeps t = 1 on the last frame instead of wrapping to the first: 3 frames looped
  // twice make 6 units, so t = 0.5 is step 3, frame 0, and t = 1 is step 5, frame 2.
  const auto step = static_cast<size_t>(std::min(units - 1, std::floor(t * units)));
  const size_t index = step % n;
  if (index == shown_) return;
  shown_ = index;
  sprite->setDisplayFrame(animation_.frames[index]);
}

void Animate::stop() {
  auto* sprite = dynamic_cast<Sprite*>(target());
  if (sprite && animation_.restoreOriginalFrame && original_.texture) sprite->setDisplayFrame(original_);
}

}  // namespace engine
