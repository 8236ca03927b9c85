/*
 * Plays lines by index or by file through the audio player and remembers the id of the latest, 0
 * until one is played. Play stops looping effects first, Say does not.
 */
#include "VoiceLinePlayer.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/runtime/Services.h"

bool VoiceLinePlayer::hasLine(int index) const {
  // The order matters: the line is read only after the index is known to be in range.
  return index >= 0 && static_cast<size_t>(index) < lines_.size() && !lines_[index].empty();
}

bool VoiceLinePlayer::Play(int index, const char* sparkle) {
  if (!hasLine(index)) return false;
  PlayFile(lines_[index], sparkle);
  return true;
}

void VoiceLinePlayer::PlayFile(const std::string& file, const char* sparkle) {
  auto& audio = engine::Services::audio();
  audio.stopLoopingEffects();
  if (sparkle) audio.playEffect(sparkle);
  id_ = audio.playVoice(file);
}

bool VoiceLinePlayer::Say(int index) {
  if (!hasLine(index)) return false;
  SayFile(lines_[index]);
  return true;
}

void VoiceLinePlayer::SayFile(const std::string& file) { id_ = engine::Services::audio().playVoice(file); }

void VoiceLinePlayer::StopAll() {
  auto& audio = engine::Services::audio();
  // `id_` keeps its value afterwards, so currentId() can name a line already stopped.
  if (id_) audio.stopEffect(id_);
  audio.stopAllEffects();
}
