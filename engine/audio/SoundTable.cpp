/*
 * Turns the table's text into a map from file name to length, linear peak and kind. A damaged row
 * is counted and skipped, so it costs only itself. load does its work once, while parse may be
 * called again and adds to the rows already there.
 */
#include "engine/audio/SoundTable.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/base/EventLog.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

SoundKind kindNamed(const std::string& name) {
  if (name == "voice") return SoundKind::Voice;
  if (name == "effect" || name == "loop") return SoundKind::Effect;
  if (name == "music") return SoundKind::Music;
  return SoundKind::Unknown;
}

}  // namespace

void SoundTable::load(const FileUtils& files) {
  if (loaded_) return;
  const auto text = files.read(kFile);
  if (!text) {
    // Set on failure too, so the file is not tried again and the message appears once.
    loaded_ = true;
    logf("%s cannot be read: lines are timed by the sound device", kFile);
    return;
  }
  parse(*text, kFile);
}

void SoundTable::parse(const std::string& text, const std::string& from) {
  loaded_ = true;
  std::istringstream in(text);
  size_t bad = 0;
  for (std::string row; std::getline(in, row);) {
    // Without a first bar the second search starts at npos and finds nothing; npos + 1 would wrap
    // to 0.
    const size_t a = row.find('|'), b = row.find('|', a == std::string::npos ? a : a + 1);
    if (a == std::string::npos || b == std::string::npos) {
      bad += !row.empty();
      continue;
    }
    char* end = nullptr;
    const double seconds = std::strtod(row.c_str() + a + 1, &end);
    char* peakEnd = nullptr;
    const double peakDb = std::strtod(row.c_str() + b + 1, &peakEnd);
    const bool peakRead = peakEnd != row.c_str() + b + 1 && (*peakEnd == '\0' || *peakEnd == '|');
    // The length must end exactly at the second bar, so "1.5s" is refused. Writing the range as a
    // negated test also turns away NaN.
    if (end != row.c_str() + b || !(seconds > 0 && seconds < 3600) || !peakRead || !std::isfinite(peakDb)) {
      ++bad;
      continue;
    }
    const SoundKind kind = *peakEnd == '|' ? kindNamed(peakEnd + 1) : SoundKind::Unknown;
    // Decibels become amplitude: -6 gives 10^(-0.3), about 0.5, and the cap at 6 keeps it to about
    // 2. A file listed twice keeps its last row.
    rows_[row.substr(0, a)] = {seconds, std::pow(10.0, std::min(peakDb, 6.0) / 20), kind};
  }
  if (bad) logf("%s: %zu rows could not be read", from.c_str(), bad);
}

std::optional<double> SoundTable::seconds(const std::string& file) const {
  auto it = rows_.find(file);
  if (it == rows_.end()) return std::nullopt;
  return it->second.seconds;
}

double SoundTable::peak(const std::string& file) const {
  auto it = rows_.find(file);
  return it == rows_.end() ? 1.0 : it->second.peak;
}

}  // namespace engine
