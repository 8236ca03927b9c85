#pragma once

// The game's cross-scene state: process-wide variables with fixed names, read and written
// directly by the scenes on the drawing thread. Only the store keys below survive a restart.

#include "engine/base/Geometry.h"

class LanguageSelection;
class ParticleSetup;
class SettingPanel;

// Screen profile, fixed at launch.
extern engine::Size My_ScreenSize;
extern bool isIphone;
extern bool isIphone5;
extern bool isIphone6;
extern int I5_Width;
extern int I5_Height;

// Banner view scaling.
extern float ScalePixels;
extern bool IsScaleWithAnimation;

// Language.
extern int LanguageID;
extern bool isMultiLanguagePopupOpen;
extern LanguageSelection* language;
extern LanguageSelection* Level_multi;
extern bool isMainScreen;

// Player and activity state.
inline constexpr int kGirls = 3;
extern int WhichCharacter;  // 1..kGirls once a girl is chosen
extern int RunningView;
extern bool sound_flag;
extern bool sound_flag_bg;
extern int Menu_Open_Close;
extern int selectedItam[15];
extern int blush, lips, eye_shadow, eye_lashes, eye_ball;

// Handles of the running activity's shared components (children of its scene).
extern SettingPanel* hairSpaSetting;
extern SettingPanel* spaSetting;
extern SettingPanel* p3_setting;
extern SettingPanel* P4_Setting;
extern ParticleSetup* p3_particle;
extern ParticleSetup* P4_Parti;

// Keys of the key-value store.
inline constexpr const char* kKeyIsLocalAppLanguage = "IsLocalAppLanguage";
inline constexpr const char* kKeyMyMultiLanguageID = "MyMultiLanguageID";
inline constexpr const char* kKeyScaleRatio = "Scale_Ratio";
inline constexpr const char* kKeyAdGravityBottom = "Ad_Gravity_Bottom";

// Clears the make-up and outfit choices (entering the main screen, the salon or the spa).
void ClearMakeUpAndOutfitChoices();
// Puts every variable back to its initial value (a fresh process), for tests.
void ResetGameGlobals();
