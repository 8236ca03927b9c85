// The one place that knows every activity class: each adds its line here.

#include "ActivityRegistry.h"
#include "halloween_spa.h"

namespace ActivityRegistry {

void RegisterActivities() {
  ActivityRegistry::Register(ActivityRegistry::kSpa, [] { return halloween_spa::scene(); });
}

}  // namespace ActivityRegistry
