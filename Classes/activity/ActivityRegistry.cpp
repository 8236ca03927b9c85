/*
 * Turns an activity number into a new scene, through the scene directory, or into its class name.
 * Both check the range first, so a bad number gives null or an empty string.
 */
#include "ActivityRegistry.h"

#include <array>

#include "common/SceneDirectory.h"
#include "common/SceneNames.h"
#include "engine/base/Refusal.h"
#include "engine/scene/Scene.h"

namespace ActivityRegistry {

namespace {

// The empty name at index 0 lets the number, which starts at 1, be the index itself.
constexpr std::array<std::string_view, 5> kNames = {"", SceneNames::kHairSalon, SceneNames::kSpa, SceneNames::kMakeUp,
                                                    SceneNames::kDressUp};
static_assert(kNames.size() == kDressUp + 1, "a name for every activity number");

bool inRange(int number) { return number >= kHairSalon && number <= kDressUp; }

}  // namespace

std::shared_ptr<engine::Scene> SceneFor(int number) {
  GGP_REFUSE_IF_V(!inRange(number), nullptr, "an activity is numbered 1 to 4");
  const SceneDirectory::Entry* entry = SceneDirectory::FindActivity(number);
  if (!entry || !entry->make) return nullptr;  // not in the game yet: the level selection says so
  return entry->make();
}

// data() works as a C string only while each name covers a whole null-terminated literal.
const char* NameOf(int number) { return inRange(number) ? kNames[number].data() : ""; }

}  // namespace ActivityRegistry
