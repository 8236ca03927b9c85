#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

class FileUtils;

// What the asset build measured of each sound ("SoundTable.txt", one "FILE|SECONDS|PEAK" a
// line: its length as decoded and its true peak in dBTP). The audio player times lines by
// these lengths on the game's clock, so that what waits for a line is the same on every
// platform and every run, however the device plays it.
class SoundTable {
 public:
  static constexpr const char* kFile = "SoundTable.txt";
  // Reads the table through `files` (a missing or damaged table is logged once and empty).
  void load(const FileUtils& files);
  bool loaded() const { return loaded_; }
  std::optional<double> seconds(const std::string& file) const;
  // The sound's true peak as a linear amplitude (1 when not measured: full scale).
  double peak(const std::string& file) const;

 private:
  struct Row {
    double seconds, peak;
  };
  bool loaded_ = false;
  std::map<std::string, Row> rows_;
};

}  // namespace engine
