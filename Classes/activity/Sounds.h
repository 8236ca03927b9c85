#pragma once

// Sound files more than one scene plays, by what they are for.
namespace Sounds {

inline constexpr const char* kClick = "other sound.mp3";
inline constexpr const char* kSparkle = "particle 1.mp3";
inline constexpr const char* kPhaseSparkle = "PARTICLE.mp3";
inline constexpr const char* kPopupClick = "Other button.mp3";

}  // namespace Sounds
