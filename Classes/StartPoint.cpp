#include "StartPoint.h"

#include <array>

#include "CharacterSelection.h"
#include "GameGlobals.h"
#include "LevelSelection.h"
#include "LookBook.h"
#include "Main_Screen.h"
#include "RoundFadeTransition.h"
#include "SplashScreen.h"
#include "activity/ActivityRegistry.h"
#include "activity/SoundSwitches.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace {

// The scenes a launch may start in before the activities, and whether the player has
// chosen a girl by then.
struct MenuStart {
  const char* name;
  std::shared_ptr<engine::Scene> (*make)();
  bool girlChosen;
};
constexpr std::array<MenuStart, 5> kMenuStarts = {{
    {"SplashScreen", &SplashScreen::scene, false},
    {"Main_Screen", &Main_Screen::scene, false},
    {"LookBook", &LookBook::scene, false},
    {"CharacterSelection", &CharacterSelection::scene, false},
    {"LevelSelection", &LevelSelection::scene, true},
}};

const MenuStart* menuStart(const std::string& name) {
  for (const MenuStart& s : kMenuStarts) {
    if (name == s.name) return &s;
  }
  return nullptr;
}

// The activity of that class name, or 0.
int activityNamed(const std::string& name) {
  for (int i = ActivityRegistry::kHairSalon; i <= ActivityRegistry::kDressUp; ++i) {
    if (name == ActivityRegistry::NameOf(i)) return i;
  }
  return 0;
}

// What the character selection leaves behind: the girl and its music, which plays on
// through the level selection and the activities.
void chooseGirl(int girl) {
  WhichCharacter = girl == 0 ? 1 : girl;
  auto& audio = engine::AudioPlayer::instance();
  audio.stopBackgroundMusic();
  audio.playBackgroundMusic("LEVEL SCREEN MUSIC.mp3", true);
  SoundSwitches::ApplyMusicVolume();
}

}  // namespace

bool StartPoint::valid(std::string& error) const {
  if (!scene_.empty() && !menuStart(scene_) && !activityNamed(scene_)) {
    error = "--start " + scene_ + " is no scene of the game; it has";
    for (const MenuStart& s : kMenuStarts) error += std::string(" ") + s.name;
    for (int i = ActivityRegistry::kHairSalon; i <= ActivityRegistry::kDressUp; ++i) {
      error += std::string(" ") + ActivityRegistry::NameOf(i);
    }
    return false;
  }
  if (girl_ < 0 || girl_ > kGirls) {
    error = "--girl is 1, 2 or 3";
    return false;
  }
  return true;
}

std::shared_ptr<engine::Scene> StartPoint::enter() const {
  if (scene_.empty()) return SplashScreen::scene();
  const MenuStart* menu = menuStart(scene_);
  // The music first, as the character selection starts it before any of its pictures.
  if (!menu || menu->girlChosen) chooseGirl(girl_);
  // The splash keeps the fade's picture for every later scene change.
  engine::TextureCache::instance().keep({RoundFadeTransition::kMaskPicture});
  return menu ? menu->make() : ActivityRegistry::SceneFor(activityNamed(scene_));
}
