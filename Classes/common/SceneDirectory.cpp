/*
 * Keeps a view of the scene table its caller installs and answers lookups by scanning it in order.
 * Before Install and after Clear the table is empty, so lookups find nothing. Make and PicturesOf
 * both go through Find.
 */
#include "SceneDirectory.h"

#include "engine/base/Assert.h"
#include "engine/base/EventLog.h"
#include "engine/scene/Scene.h"

namespace SceneDirectory {

namespace {

std::span<const Entry>& table() {
  static std::span<const Entry> installed;
  return installed;
}

}  // namespace

void Install(std::span<const Entry> entries) {
  // Each name is compared with those before it, as Find stops at the first match and would never
  // reach a duplicate.
  for (size_t i = 0; i < entries.size(); ++i) {
    GGP_ASSERT(entries[i].make);
    for (size_t j = 0; j < i; ++j) GGP_ASSERT(entries[j].name != entries[i].name);
  }
  table() = entries;
}

void Clear() { table() = {}; }

std::span<const Entry> Entries() { return table(); }

const Entry* Find(std::string_view name) {
  for (const Entry& e : table()) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

const Entry* FindActivity(int number) {
  for (const Entry& e : table()) {
    // Menus carry activity 0, so asking for 0 must give null rather than the first menu.
    if (number != 0 && e.activity == number) return &e;
  }
  return nullptr;
}

std::shared_ptr<engine::Scene> Make(std::string_view name) {
  const Entry* entry = Find(name);
  if (!entry || !entry->make) {
    engine::logf("no scene is named %s", std::string(name).c_str());
    return nullptr;
  }
  return entry->make();
}

std::vector<std::string> PicturesOf(std::string_view name) {
  const Entry* entry = Find(name);
  // An entry without a picture function gives an empty list, just as an unknown name does.
  return entry && entry->pictures ? entry->pictures() : std::vector<std::string>{};
}

}  // namespace SceneDirectory
