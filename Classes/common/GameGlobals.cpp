/*
 * Defines the variables the scenes share and two ways of clearing them: a narrow one for the
 * make-up and outfit choices, and a full one that puts back the initial values. The full reset
 * repeats the initialisers written here, so a changed starting value has to be changed in both
 * places.
 */
#include "GameGlobals.h"

engine::Size My_ScreenSize;
bool isIphone = false;
bool isIphone5 = false;
bool isIphone6 = false;
int I5_Width = 0;
int I5_Height = 0;

float ScalePixels = 100.0f;
bool IsScaleWithAnimation = false;

int LanguageID = 10;
bool isMultiLanguagePopupOpen = false;
LanguageSelection* language = nullptr;
LanguageSelection* Level_multi = nullptr;
bool isMainScreen = false;

int WhichCharacter = 0;
int RunningView = 2;
bool sound_flag = true;
bool sound_flag_bg = true;
int Menu_Open_Close = 0;
int selectedItam[15] = {};
int blush = 0, lips = 0, eye_shadow = 0, eye_lashes = 0, eye_ball = 0;

SettingPanel* hairSpaSetting = nullptr;
SettingPanel* spaSetting = nullptr;
SettingPanel* p3_setting = nullptr;
SettingPanel* P4_Setting = nullptr;
ParticleSetup* p3_particle = nullptr;
ParticleSetup* P4_Parti = nullptr;

// Slots 1 to 6 are cleared; slot 0 and slots 7 to 14 keep their values.
void ClearMakeUpAndOutfitChoices() {
  for (int i = 1; i <= 6; ++i) selectedItam[i] = 0;
  eye_ball = eye_lashes = blush = lips = eye_shadow = 0;
}

void ResetGameGlobals() {
  My_ScreenSize = {};
  isIphone = isIphone5 = isIphone6 = false;
  I5_Width = I5_Height = 0;
  ScalePixels = 100.0f;
  IsScaleWithAnimation = false;
  LanguageID = 10;
  isMultiLanguagePopupOpen = false;
  language = Level_multi = nullptr;
  isMainScreen = false;
  WhichCharacter = 0;
  RunningView = 2;
  sound_flag = sound_flag_bg = true;
  Menu_Open_Close = 0;
  for (int& item : selectedItam) item = 0;
  ClearMakeUpAndOutfitChoices();
  // Only the handles are cleared; nothing is deleted, since the components belong to their scene.
  hairSpaSetting = spaSetting = p3_setting = P4_Setting = nullptr;
  p3_particle = P4_Parti = nullptr;
}
