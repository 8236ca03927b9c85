#pragma once

// The game's audio output as a run renders it (--audio-out), measured: the mix as a device
// plays it, the buses beside it and where each sound started and ended.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "RunScript.h"

namespace e2e {

struct MixCue {
  uint64_t frame;
  std::string kind, file;
  bool voice;
};

inline std::vector<MixCue> readCues(const fs::path& path) {
  std::vector<MixCue> out;
  std::ifstream in(path);
  const std::regex row(R"re(\{"frame":(\d+),"kind":"(\w+)","file":"([^"]*)","voice":(true|false))re");
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, row)) out.push_back({std::stoull(m[1]), m[2], m[3], m[4] == "true"});
  }
  return out;
}

// The 16-bit samples of a WAV the runner wrote (its header is 44 bytes).
inline std::vector<int16_t> readMixSamples(const fs::path& path) {
  const std::string bytes = slurp(path);
  std::vector<int16_t> out(bytes.size() > 44 ? (bytes.size() - 44) / 2 : 0);
  if (!out.empty()) std::memcpy(out.data(), bytes.data() + 44, out.size() * 2);
  return out;
}

// Runs ffmpeg on `input` with `filters`, returning what it printed.
inline std::string ffmpeg(const fs::path& input, const std::string& filters) {
  const std::string cmd =
      "ffmpeg -nostdin -nostats -hide_banner -i '" + input.string() + "' -af '" + filters + "' -f null - 2>&1";
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

// The number after `label` in ffmpeg's ebur128 summary.
inline double summaryValue(const std::string& report, const std::string& section, const std::string& label) {
  const size_t at = report.find(label, report.find(section, report.rfind("Summary:")));
  return at == std::string::npos ? NAN : std::strtod(report.c_str() + at + label.size(), nullptr);
}

// Integrated loudness (LUFS) of stem channel `channel` (0 music, 2 lines) from frame `from` to `to`.
inline double stemLoudness(const fs::path& stems, int channel, uint64_t from, uint64_t to) {
  const std::string report =
      ffmpeg(stems, "pan=mono|c0=c" + std::to_string(channel) + ",atrim=start_sample=" + std::to_string(from) +
                        ":end_sample=" + std::to_string(to) + ",apad=whole_dur=0.4,ebur128");
  const double lufs = summaryValue(report, "Integrated loudness", "I:");
  return std::isnan(lufs) ? -120 : lufs;
}

// The sound table's length of each file, in frames.
inline std::map<std::string, double> soundLengths() {
  std::map<std::string, double> out;
  std::ifstream in(std::string(GGP_ASSET_DIR) + "/SoundTable.txt");
  for (std::string row; std::getline(in, row);) {
    const size_t a = row.find('|');
    if (a != std::string::npos) out[row.substr(0, a)] = std::strtod(row.c_str() + a + 1, nullptr) * 44100;
  }
  return out;
}

// The rules of a mix a child hears: nothing at full scale, true peak at or under -1 dBTP,
// every line heard from its start to its end with no other line over it, and the music at
// least 15 LU under every line. `what` names the run.
inline void expectAGoodMix(const fs::path& wav, const std::string& what, size_t linesAtLeast) {
  const fs::path stems = wav.parent_path() / (wav.stem().string() + ".stems.wav");
  const auto samples = readMixSamples(wav);
  ASSERT_GT(samples.size(), 44100u * 2) << what;
  size_t full = 0;
  for (const int16_t s : samples) full += s >= 32767 || s <= -32767;
  EXPECT_EQ(full, 0u) << what << ": samples at full scale";
  const double truePeak = summaryValue(ffmpeg(wav, "ebur128=peak=true"), "True peak", "Peak:");
  EXPECT_LE(truePeak, -1.0) << what << ": true peak";

  const auto cues = readCues(wav.parent_path() / (wav.stem().string() + ".cues.jsonl"));
  const auto lengths = soundLengths();
  size_t lines = 0;
  double closest = INFINITY;
  for (size_t i = 0; i < cues.size(); ++i) {
    if (!cues[i].voice || cues[i].kind != "start") continue;
    ++lines;
    const MixCue& start = cues[i];
    size_t j = i + 1;
    while (j < cues.size() && !(cues[j].voice && cues[j].file == start.file && cues[j].kind != "start")) {
      EXPECT_FALSE(cues[j].voice && cues[j].kind == "start")
          << what << ": " << cues[j].file << " starts over " << start.file << " at frame " << cues[j].frame;
      ++j;
    }
    ASSERT_LT(j, cues.size()) << what << ": " << start.file << " never ended";
    EXPECT_EQ(cues[j].kind, "end") << what << ": " << start.file << " was cut at frame " << cues[j].frame;
    const double heard = static_cast<double>(cues[j].frame - start.frame);
    // The table's lengths are rounded to 0.1 ms, 4.4 frames.
    EXPECT_NEAR(heard, lengths.at(start.file), 5) << what << ": " << start.file << " heard in part";
    const double line = stemLoudness(stems, 2, start.frame, cues[j].frame);
    const double music = stemLoudness(stems, 0, start.frame, cues[j].frame);
    EXPECT_GT(line, -20) << what << ": " << start.file << " is heard";
    EXPECT_GE(line - music, 15) << what << ": the music under " << start.file;
    closest = std::min(closest, line - music);
  }
  EXPECT_GE(lines, linesAtLeast) << what;
  std::printf("%s: %zu lines, true peak %.1f dBTP, the music at least %.1f LU under a line\n", what.c_str(), lines,
              truePeak, closest);
}

}  // namespace e2e
