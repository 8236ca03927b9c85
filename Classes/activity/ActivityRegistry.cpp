#include "ActivityRegistry.h"

#include <array>

#include "engine/scene/Scene.h"

namespace ActivityRegistry {

namespace {

constexpr std::array<const char*, 5> kNames = {"", "HairSalon", "halloween_spa", "P3_MakeUp_View", "P4_DressUp"};

std::array<SceneFactory, 5>& factories() {
  static std::array<SceneFactory, 5> table;
  return table;
}

bool inRange(int number) { return number >= kHairSalon && number <= kDressUp; }

}  // namespace

void Register(int number, SceneFactory factory) {
  if (inRange(number)) factories()[number] = std::move(factory);
}

std::shared_ptr<engine::Scene> SceneFor(int number) {
  if (!inRange(number) || !factories()[number]) return nullptr;
  return factories()[number]();
}

const char* NameOf(int number) { return inRange(number) ? kNames[number] : ""; }

void Clear() { factories() = {}; }

}  // namespace ActivityRegistry
