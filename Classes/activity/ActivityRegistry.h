#pragma once

#include <memory>

namespace engine {
class Scene;
}

// The four activities by number (1 hair salon, 2 spa, 3 make-up, 4 dress-up), as the scene
// directory's table numbers them. The level selection and the settings panel open an
// activity through here, so neither knows the activity classes.
namespace ActivityRegistry {

inline constexpr int kHairSalon = 1;
inline constexpr int kSpa = 2;
inline constexpr int kMakeUp = 3;
inline constexpr int kDressUp = 4;

// A new scene of activity `number`, or null while that activity is not in the table; numbers
// outside 1..4 are refused (said once in the log).
std::shared_ptr<engine::Scene> SceneFor(int number);
// The class name of activity `number` (for log lines), or "" when out of range.
const char* NameOf(int number);

}  // namespace ActivityRegistry
