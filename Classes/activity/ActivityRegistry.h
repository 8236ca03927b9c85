#pragma once

#include <functional>
#include <memory>

namespace engine {
class Scene;
}

// The four activities by number (1 hair salon, 2 spa, 3 make-up, 4 dress-up). The level
// selection and the settings panel open an activity through here, so neither knows the
// activity classes.
namespace ActivityRegistry {

using SceneFactory = std::function<std::shared_ptr<engine::Scene>()>;

inline constexpr int kHairSalon = 1;
inline constexpr int kSpa = 2;
inline constexpr int kMakeUp = 3;
inline constexpr int kDressUp = 4;

// Registers (or replaces) the scene factory of activity `number`; numbers outside 1..4 are
// refused (said once in the log).
void Register(int number, SceneFactory factory);
// A new scene of activity `number`, or null while that activity is not in the game.
std::shared_ptr<engine::Scene> SceneFor(int number);
// The class name of activity `number` (for log lines), or "" when out of range.
const char* NameOf(int number);
// Forgets every registration (tests).
void Clear();

// Registers every activity the game has; called once at launch.
void RegisterActivities();

}  // namespace ActivityRegistry
