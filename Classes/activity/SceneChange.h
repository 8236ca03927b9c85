#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Scene;
}

// Every change of scene a player asks for: the round fade over `seconds`.
namespace SceneChange {

inline constexpr double kFadeSeconds = 1.5;

// Replaces the running scene with `next` through the round fade (nothing when `next` is null).
void FadeTo(std::shared_ptr<engine::Scene> next, double seconds = kFadeSeconds);
// The scene of that design name (see SceneNames.h), made once the change is decided.
void FadeTo(std::string_view name, double seconds = kFadeSeconds);
// The button click, then the fade.
void ClickAndFadeTo(std::shared_ptr<engine::Scene> next, double seconds = kFadeSeconds);
void ClickAndFadeTo(std::string_view name, double seconds = kFadeSeconds);

}  // namespace SceneChange
