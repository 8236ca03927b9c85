// The one place that knows every activity class: each adds its line here.

#include "ActivityRegistry.h"
#include "P3_MakeUp_View.h"

namespace ActivityRegistry {

void RegisterActivities() {
  ActivityRegistry::Register(ActivityRegistry::kMakeUp, [] { return P3_MakeUp_View::scene(); });
}

}  // namespace ActivityRegistry
