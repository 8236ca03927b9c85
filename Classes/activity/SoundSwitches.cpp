/*
 * Flips a global switch first and then derives the volume from it, so the switch stays the one
 * record and playback is neither started nor stopped.
 */
#include "SoundSwitches.h"

#include "common/GameGlobals.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/runtime/Services.h"

namespace SoundSwitches {

bool FlipEffects() {
  sound_flag = !sound_flag;
  engine::Services::audio().setEffectsVolume(sound_flag ? 1 : 0);
  return sound_flag;
}

bool FlipMusic() {
  sound_flag_bg = !sound_flag_bg;
  ApplyMusicVolume();
  return sound_flag_bg;
}

void ApplyMusicVolume() { engine::Services::audio().setBackgroundMusicVolume(sound_flag_bg ? 1 : 0); }

}  // namespace SoundSwitches
