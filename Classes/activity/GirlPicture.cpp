/*
 * Picks the file name to load for a picture: the girl's own version when that file exists,
 * otherwise the shared one, kept in a static map for the rest of the run.
 */
#include "GirlPicture.h"

#include <map>
#include <utility>

#include "activity/GirlPictureName.h"
#include "common/GameGlobals.h"
#include "engine/runtime/Services.h"
#include "engine/storage/FileUtils.h"

std::string GirlPicture(const std::string& shared, int girl) {
  const size_t dot = shared.rfind('.');
  if (girl < 1 || dot == std::string::npos) return shared;
  // The moods change pictures many times a second: each name is looked up on disk once.
  static std::map<std::pair<std::string, int>, std::string> known;
  const auto key = std::make_pair(shared, girl);
  if (const auto it = known.find(key); it != known.end()) return it->second;
  const std::string own = GirlPictureName(shared, girl);
  const std::string chosen = engine::Services::files().exists(own) ? own : shared;
  // The shared name is kept too, so a file added later goes unnoticed.
  known.emplace(key, chosen);
  return chosen;
}

std::string GirlPicture(const std::string& shared) { return GirlPicture(shared, WhichCharacter); }
