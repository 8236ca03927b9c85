#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

// Every scene of the game by its design name. A scene asks for another by name through
// here, so no scene includes another; the shell installs the one table that knows the scene
// classes at launch (and the activity registry, the start point and the tests read it).
namespace SceneDirectory {

using Factory = std::shared_ptr<engine::Scene> (*)();

struct Entry {
  std::string_view name;    // the scene class's name, as the log and `--start` spell it
  int activity = 0;         // the activity's number (1 to 4), 0 for a menu
  bool girlChosen = false;  // whether the player has chosen a girl by the time it shows
  Factory make = nullptr;
  // What it shows first, for the scene before it to decode ahead; null when nothing is.
  std::vector<std::string> (*pictures)() = nullptr;
};

// The table stays the caller's: it must outlive every lookup (the shell's is static).
void Install(std::span<const Entry> table);
void Clear();
std::span<const Entry> Entries();

// Null when no entry has that name or that activity number.
const Entry* Find(std::string_view name);
const Entry* FindActivity(int number);
// A new scene by name; null, with a log line, for a name the table lacks.
std::shared_ptr<engine::Scene> Make(std::string_view name);
// The pictures the scene of that name shows first (none for a name the table lacks).
std::vector<std::string> PicturesOf(std::string_view name);

}  // namespace SceneDirectory
