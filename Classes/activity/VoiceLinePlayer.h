#pragma once

#include <string>
#include <vector>

// Spoken lines of an activity: a new line stops the tools' looping sounds (and nothing else),
// may be preceded by a sparkle sound, and keeps its id. A line is played as the audio
// player's voice, so it never cuts the line before it (it waits for its end, see
// AudioPlayer::playVoice) and a tool's sounds stopping (ActivityLayer's stopToolSounds) leaves
// it to be heard whole, with the music ducked under it.
class VoiceLinePlayer {
 public:
  VoiceLinePlayer() = default;
  // `lines[i]` is the file of line i; an empty entry (or an index outside the table) is no line.
  explicit VoiceLinePlayer(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  // Plays line `index` after `sparkle` (when not null); returns whether a line played.
  bool Play(int index, const char* sparkle = nullptr);
  // Plays `file` the same way.
  void PlayFile(const std::string& file, const char* sparkle = nullptr);
  // Says line `index` (or `file`) and stops nothing; returns whether a line played.
  bool Say(int index);
  void SayFile(const std::string& file);
  // Stops every effect and the line playing.
  void StopAll();
  unsigned currentId() const { return id_; }
  bool hasLine(int index) const;

 private:
  std::vector<std::string> lines_;
  unsigned id_ = 0;
};
