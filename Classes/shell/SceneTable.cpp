/*
 * Keeps the game's scenes in one constant table, the menus first and then the four activities.
 * Each row ties a name to the factory that makes the scene; activity rows add their number, and
 * the rows from the level selection on are marked girlChosen. Fields a row leaves out keep Entry's
 * defaults. GameApp installs the table before the first scene is made, and StartPoint searches it
 * by name.
 */
#include "SceneTable.h"

#include <array>

#include "activity/ActivityRegistry.h"
#include "common/SceneDirectory.h"
#include "common/SceneNames.h"
#include "dressup/P4_DressUp.h"
#include "engine/scene/Scene.h"
#include "lookbook/LookBook.h"
#include "makeup/P3_MakeUp_View.h"
#include "menus/CharacterSelection.h"
#include "menus/LevelSelection.h"
#include "menus/Main_Screen.h"
#include "menus/SplashScreen.h"
#include "salon/HairSalon.h"
#include "spa/halloween_spa.h"

namespace SceneTable {

namespace {

using SceneDirectory::Entry;
using namespace SceneNames;

// The menus before the activities, in the order a player meets them.
constexpr std::array<Entry, 9> kScenes = {{
    {.name = kSplashScreen, .make = &SplashScreen::scene},
    {.name = kMainScreen, .make = &Main_Screen::scene, .pictures = &Main_Screen::pictures},
    {.name = kLookBook, .make = &LookBook::scene},
    {.name = kCharacterSelection, .make = &CharacterSelection::scene},
    {.name = kLevelSelection, .girlChosen = true, .make = &LevelSelection::scene},
    {.name = kHairSalon, .activity = ActivityRegistry::kHairSalon, .girlChosen = true, .make = &HairSalon::scene},
    {.name = kSpa, .activity = ActivityRegistry::kSpa, .girlChosen = true, .make = &halloween_spa::scene},
    {.name = kMakeUp, .activity = ActivityRegistry::kMakeUp, .girlChosen = true, .make = &P3_MakeUp_View::scene},
    {.name = kDressUp, .activity = ActivityRegistry::kDressUp, .girlChosen = true, .make = &P4_DressUp::scene},
}};

}  // namespace

// The table has static storage, so pointers to its entries stay valid for the whole run.
std::span<const Entry> Scenes() { return kScenes; }

void Install() { SceneDirectory::Install(kScenes); }

}  // namespace SceneTable
