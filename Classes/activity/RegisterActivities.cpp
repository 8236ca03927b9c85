// The one place that knows every activity class: each adds its line here.

#include "ActivityRegistry.h"
#include "HairSalon.h"

namespace ActivityRegistry {

void RegisterActivities() {
  ActivityRegistry::Register(ActivityRegistry::kHairSalon, [] { return HairSalon::scene(); });
}

}  // namespace ActivityRegistry
