// The one place that knows every activity class: each adds its line here.

#include "ActivityRegistry.h"

namespace ActivityRegistry {

void RegisterActivities() {}

}  // namespace ActivityRegistry
