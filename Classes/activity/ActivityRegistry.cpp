/*
 * Keeps one scene factory per activity number and calls it for each request, so every scene handed
 * out is newly made. The number is the table index, and slot 0 stays unused because inRange() is
 * checked before indexing.
 */
#include "ActivityRegistry.h"

#include <array>

#include "engine/base/Refusal.h"
#include "engine/scene/Scene.h"

namespace ActivityRegistry {

namespace {

constexpr std::array<const char*, 5> kNames = {"", "HairSalon", "halloween_spa", "P3_MakeUp_View", "P4_DressUp"};
static_assert(kNames.size() == kDressUp + 1, "a name for every activity number");

// A static inside the function is built on first use, so registering works even during another
// file's static initialisation.
std::array<SceneFactory, 5>& factories() {
  static std::array<SceneFactory, 5> table;
  return table;
}

bool inRange(int number) { return number >= kHairSalon && number <= kDressUp; }

}  // namespace

void Register(int number, SceneFactory factory) {
  GGP_REFUSE_IF(!inRange(number), "an activity is numbered 1 to 4");
  factories()[number] = std::move(factory);
}

std::shared_ptr<engine::Scene> SceneFor(int number) {
  GGP_REFUSE_IF_V(!inRange(number), nullptr, "an activity is numbered 1 to 4");
  if (!factories()[number]) return nullptr;  // not in the game yet: the level selection says so
  return factories()[number]();
}

const char* NameOf(int number) { return inRange(number) ? kNames[number] : ""; }

void Clear() { factories() = {}; }

}  // namespace ActivityRegistry
