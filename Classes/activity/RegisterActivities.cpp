// The one place that knows every activity class: each adds its line here.

#include "ActivityRegistry.h"
#include "P4_DressUp.h"

namespace ActivityRegistry {

void RegisterActivities() {
  ActivityRegistry::Register(ActivityRegistry::kDressUp, [] { return P4_DressUp::scene(); });
}

}  // namespace ActivityRegistry
