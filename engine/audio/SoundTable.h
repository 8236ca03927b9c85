#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

class FileUtils;

// What a sound is to the mix. A row that does not say may be any of them.
enum class SoundKind { Unknown, Voice, Effect, Music };

// What the asset build measured of each sound ("SoundTable.txt", one "FILE|SECONDS|PEAK|KIND"
// a line: its length as decoded, its true peak in dBTP, and voice, effect, loop or music).
// The audio player times lines by these lengths on the game's clock, so that what waits for
// a line is the same on every platform and every run, however the device plays it; the peaks
// plan the mix where the device has no limiter (MixPlan).
class SoundTable {
 public:
  static constexpr const char* kFile = "SoundTable.txt";
  struct Row {
    double seconds, peak;  // the peak as a linear amplitude
    SoundKind kind;
  };

  // Reads the table through `files` (a missing or damaged table is logged once and empty).
  void load(const FileUtils& files);
  // Reads the table's text; `from` names it in the log.
  void parse(const std::string& text, const std::string& from);
  bool loaded() const { return loaded_; }
  std::optional<double> seconds(const std::string& file) const;
  // The sound's true peak as a linear amplitude (1 when not measured: full scale).
  double peak(const std::string& file) const;
  const std::map<std::string, Row>& rows() const { return rows_; }

 private:
  bool loaded_ = false;
  std::map<std::string, Row> rows_;
};

}  // namespace engine
