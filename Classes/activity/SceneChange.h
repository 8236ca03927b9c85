#pragma once

#include <memory>

namespace engine {
class Scene;
}

// Every change of scene a player asks for: the round fade over `seconds`.
namespace SceneChange {

inline constexpr double kFadeSeconds = 1.5;

// A scene's `scene()`: the next scene is made only once the change is decided.
using SceneMaker = std::shared_ptr<engine::Scene> (*)();

// Replaces the running scene with `next` through the round fade (nothing when `next` is null).
void FadeTo(std::shared_ptr<engine::Scene> next, double seconds = kFadeSeconds);
void FadeTo(SceneMaker make, double seconds = kFadeSeconds);
// The button click, then the fade.
void ClickAndFadeTo(std::shared_ptr<engine::Scene> next, double seconds = kFadeSeconds);
void ClickAndFadeTo(SceneMaker make, double seconds = kFadeSeconds);

}  // namespace SceneChange
