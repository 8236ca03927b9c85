#pragma once

// Timer keys used by more than one scene, named once so that a schedule and its cancel
// cannot drift apart by a typo.
namespace TimerKey {

inline constexpr const char* kBackKey = "setkeyback";
inline constexpr const char* kScaleMyView = "ScaleMyView";
inline constexpr const char* kTouchOn = "layerTouchOn";
inline constexpr const char* kPrompt = "mainsound";
inline constexpr const char* kVoiceLine = "audioSound";
inline constexpr const char* kSoundReset = "soundReset";
inline constexpr const char* kFullScreenAd = "fullAddShow";
inline constexpr const char* kCoverWindow = "coverWindow";
inline constexpr const char* kTitleReset = "titlereset";
inline constexpr const char* kSettingTouchOn = "fun_settingTouchOn";
inline constexpr const char* kSettingTouchOff = "fun_settingTouchOff";

}  // namespace TimerKey
