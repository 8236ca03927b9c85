#pragma once

#include <memory>

namespace engine {
class Scene;
}

// Every change of scene a player asks for: the round fade over `seconds`.
namespace SceneChange {

inline constexpr double kFadeSeconds = 1.5;

// Replaces the running scene with `next` through the round fade.
void FadeTo(std::shared_ptr<engine::Scene> next, double seconds = kFadeSeconds);
// The button click, then the fade.
void ClickAndFadeTo(std::shared_ptr<engine::Scene> next, double seconds = kFadeSeconds);

}  // namespace SceneChange
