#pragma once

#include <memory>

#include "engine/actions/Action.h"

namespace engine {
class Layer;
class ActionInterval;
}  // namespace engine

// Animations the menu scenes share.
namespace MenuAnimations {

// Together: 10 little hops of 15 * sx in 1 s, and a wobble of -10, 10, 0 degrees.
std::unique_ptr<engine::ActionInterval> ButtonPress();
// Forever: a pause of `delay`, then three hops of height 10 in 5 s.
std::unique_ptr<engine::Action> Bobbing(double delay);
// A quick grow and shrink back to `scale` (1.1 times, `half` seconds each way).
std::unique_ptr<engine::ActionInterval> Pulse(float scale, double half);
// The pale lantern glow drifting over the whole screen, at `z`.
void AddLantern(engine::Layer* layer, int z);
// Four bats that flap back and forth across the top half of the screen.
void AddBats(engine::Layer* layer);

}  // namespace MenuAnimations
