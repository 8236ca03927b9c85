// The one place that knows every activity class: each adds its line here.

#include "ActivityRegistry.h"
#include "HairSalon.h"
#include "P3_MakeUp_View.h"
#include "P4_DressUp.h"
#include "halloween_spa.h"

namespace ActivityRegistry {

void RegisterActivities() {
  ActivityRegistry::Register(ActivityRegistry::kHairSalon, [] { return HairSalon::scene(); });
  ActivityRegistry::Register(ActivityRegistry::kSpa, [] { return halloween_spa::scene(); });
  ActivityRegistry::Register(ActivityRegistry::kMakeUp, [] { return P3_MakeUp_View::scene(); });
  ActivityRegistry::Register(ActivityRegistry::kDressUp, [] { return P4_DressUp::scene(); });
}

}  // namespace ActivityRegistry
