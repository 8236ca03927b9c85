#include "StartPoint.h"

#include "SceneTable.h"
#include "activity/SoundSwitches.h"
#include "common/GameGlobals.h"
#include "common/RoundFadeTransition.h"
#include "common/SceneNames.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Assert.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Scene.h"

namespace {

const SceneDirectory::Entry* sceneNamed(const std::string& name) {
  for (const SceneDirectory::Entry& e : SceneTable::Scenes()) {
    if (name == e.name) return &e;
  }
  return nullptr;
}

// What the character selection leaves behind: the girl and its music, which plays on
// through the level selection and the activities.
void chooseGirl(int girl) {
  WhichCharacter = girl == 0 ? 1 : girl;
  auto& audio = engine::Services::audio();
  audio.stopBackgroundMusic();
  audio.playBackgroundMusic(SoundSwitches::kActivitiesMusic, true);
  SoundSwitches::ApplyMusicVolume();
}

}  // namespace

bool StartPoint::valid(std::string& error) const {
  if (!scene_.empty() && !sceneNamed(scene_)) {
    error = "--start " + scene_ + " is no scene of the game; it has";
    for (const SceneDirectory::Entry& e : SceneTable::Scenes()) error += " " + std::string(e.name);
    return false;
  }
  if (girl_ < 0 || girl_ > kGirls) {
    error = "--girl is 1, 2 or 3";
    return false;
  }
  return true;
}

std::shared_ptr<engine::Scene> StartPoint::enter() const {
  if (scene_.empty()) return sceneNamed(std::string(SceneNames::kSplashScreen))->make();
  const SceneDirectory::Entry* start = sceneNamed(scene_);
  GGP_ASSERT(start);  // valid() said so
  // The music first, as the character selection starts it before any of its pictures.
  if (start->girlChosen) chooseGirl(girl_);
  // The splash keeps the fade's picture for every later scene change.
  engine::Services::textures().keep({RoundFadeTransition::kMaskPicture});
  return start->make();
}
