#pragma once

// The game's two sound switches, `sound_flag` (effects) and `sound_flag_bg` (music): each
// only sets its volume to 1 or 0.
namespace SoundSwitches {

// The music the character selection starts, which plays on through the activities.
inline constexpr const char* kActivitiesMusic = "LEVEL SCREEN MUSIC.mp3";

// Flips the switch, sets its volume and returns whether it is now on.
bool FlipEffects();
bool FlipMusic();
// The music volume the switch asks for (a scene that starts its own music).
void ApplyMusicVolume();

}  // namespace SoundSwitches
