#pragma once

#include <string_view>

// The scenes' design names: what a scene asks the directory for, and what the log says.
namespace SceneNames {

inline constexpr std::string_view kSplashScreen = "SplashScreen";
inline constexpr std::string_view kMainScreen = "Main_Screen";
inline constexpr std::string_view kLookBook = "LookBook";
inline constexpr std::string_view kCharacterSelection = "CharacterSelection";
inline constexpr std::string_view kLevelSelection = "LevelSelection";
inline constexpr std::string_view kHairSalon = "HairSalon";
inline constexpr std::string_view kSpa = "halloween_spa";
inline constexpr std::string_view kMakeUp = "P3_MakeUp_View";
inline constexpr std::string_view kDressUp = "P4_DressUp";

}  // namespace SceneNames
