// The built sounds against the mixing rules: speech leads at one loudness, effects sit under
// it, the music far under it; loops run on into their start; nothing clips, alone or mixed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "Classes/salon/SalonLayout.h"
#include "SoundFiles.h"
#include "engine/audio/MusicDuck.h"
#include "engine/audio/SoundTable.h"
#include "engine/storage/FileUtils.h"

namespace fs = std::filesystem;
using namespace soundtest;

namespace {

enum class Group { Voice, Effect, Music };

Group groupOf(const std::string& file, const std::set<std::string>& voices) {
  if (voices.count(file)) return Group::Voice;
  return isMusic(file) ? Group::Music : Group::Effect;
}

const char* nameOf(Group g) { return g == Group::Voice ? "voice" : g == Group::Music ? "music" : "effect"; }

// EBU R128 integrated loudness (LUFS) by ffmpeg's ebur128, as the asset build measures it:
// a sound shorter than one 400 ms block padded to one. The format is named: a very short MP3
// defeats ffmpeg's guess of it.
double loudness(const std::string& file) {
  const std::string report = run("ffmpeg -nostdin -nostats -hide_banner -f mp3 -i " +
                                 quoted((kAssets / file).string()) + " -af apad=whole_dur=0.4,ebur128 -f null - 2>&1");
  const size_t summary = report.find("Integrated loudness:");
  const size_t at = report.find("I:", summary);
  if (summary == std::string::npos || at == std::string::npos) return NAN;
  return std::strtod(report.c_str() + at + 2, nullptr);
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? NAN : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// RMS level (dBFS) of `frames` frames from `first`, wrapping round the end as a loop does.
double levelDb(const Decoded& d, size_t first, size_t frames) {
  double sum = 0;
  for (size_t i = 0; i < frames; ++i) {
    const double s = d.samples[2 * ((first + i) % d.frames())] / 32768.0;
    sum += s * s;
  }
  return 10 * std::log10(sum / static_cast<double>(frames) + 1e-12);
}

// The looping sounds of the salon's tools.
std::set<std::string> loopingSounds() {
  std::set<std::string> out;
  for (const auto& entry : salon::kMoveOrder) {
    if (entry.loop) out.insert(entry.effect);
  }
  return out;
}

TEST(Sounds, EachGroupKeepsItsLoudness) {
  std::set<std::string> voices;
  for (const auto& line : voiceLines()) voices.insert(line.file);
  const auto files = manifestSounds();
  std::vector<double> lufs(files.size());
  forEachInParallel(files.size(), [&](size_t i) { lufs[i] = loudness(files[i]); });

  std::vector<double> voice;
  double effectMax = -INFINITY, musicMax = -INFINITY;
  std::ostringstream table;
  for (size_t i = 0; i < files.size(); ++i) {
    const Group g = groupOf(files[i], voices);
    ASSERT_FALSE(std::isnan(lufs[i])) << files[i] << " could not be measured";
    if (g == Group::Voice) voice.push_back(lufs[i]);
    if (g == Group::Effect) effectMax = std::max(effectMax, lufs[i]);
    if (g == Group::Music) musicMax = std::max(musicMax, lufs[i]);
    char row[160];
    std::snprintf(row, sizeof row, "  %-7s %6.1f LUFS  %s\n", nameOf(g), lufs[i], files[i].c_str());
    table << row;
  }
  ASSERT_EQ(voice.size(), voices.size()) << "every voice line is in the manifest";
  const double mid = median(voice);
  const auto [low, high] = std::minmax_element(voice.begin(), voice.end());
  char summary[200];
  std::snprintf(summary, sizeof summary,
                "voice median %.1f (%.1f to %.1f), effects up to %.1f, music up to %.1f LUFS\n", mid, *low, *high,
                effectMax, musicMax);
  const std::string measured = summary + table.str();
  EXPECT_NEAR(mid, -16, 1) << measured;
  EXPECT_LE(*high - *low, 1.5) << "the lines are alike in loudness\n" << measured;
  EXPECT_LE(effectMax, mid + 3) << "no effect drowns a line\n" << measured;
  EXPECT_LE(musicMax, mid - 10) << "the music stays under the lines\n" << measured;
}

// The table the game times its lines by and plans a mix without a limiter by: every sound of
// the game in it, of the right kind, as long as it decodes, and no true peak over -1 dBTP.
TEST(Sounds, TheSoundTableListsEverySoundWithItsKindLengthAndPeak) {
  engine::FileUtils files;
  files.setSearchPaths({kAssets.string()});
  engine::SoundTable table;
  table.load(files);
  std::set<std::string> voices;
  for (const auto& line : voiceLines()) voices.insert(line.file);
  std::ostringstream problems;
  for (const auto& file : manifestSounds()) {
    const auto row = table.rows().find(file);
    if (row == table.rows().end()) {
      problems << file << ": not in the table\n";
      continue;
    }
    const auto kind = voices.count(file) ? engine::SoundKind::Voice
                      : isMusic(file)    ? engine::SoundKind::Music
                                         : engine::SoundKind::Effect;
    if (row->second.kind != kind) problems << file << ": listed as another kind\n";
    const double decoded = decode(file).seconds();
    if (std::abs(row->second.seconds - decoded) > 0.03) {
      problems << file << ": " << row->second.seconds << " s in the table, " << decoded << " s decoded\n";
    }
    if (row->second.peak > std::pow(10.0, -1 / 20.0)) {
      problems << file << ": true peak " << 20 * std::log10(row->second.peak) << " dBTP\n";
    }
  }
  EXPECT_EQ(table.rows().size(), manifestSounds().size()) << "and nothing else";
  EXPECT_TRUE(problems.str().empty()) << problems.str();
}

// Every looping tool sound repeats without a hole: no stretch much quieter than the loop, and
// the seam matched in level (the last 50 ms against the first) and in phase (the step across
// the seam no bigger than the steps inside). The snipping scissors are a rhythm: their pauses
// are the sound, so only their seam is held to this.
TEST(Sounds, LoopsRunOnWithoutAHole) {
  const std::set<std::string> rhythms = {"scissor cut.mp3"};
  std::ostringstream problems;
  for (const auto& file : loopingSounds()) {
    const Decoded d = decode(file);
    ASSERT_GT(d.frames(), 0u) << file;
    if (d.seconds() < 1.0) problems << file << ": " << d.seconds() << " s, shorter than a second\n";
    constexpr size_t kWindow = 441;  // 10 ms
    std::vector<double> windows;
    for (size_t at = 0; at < d.frames(); at += kWindow / 2) windows.push_back(levelDb(d, at, kWindow));
    const double typical = median(windows);
    const double quietest = *std::min_element(windows.begin(), windows.end());
    if (!rhythms.count(file) && quietest < typical - 12) {
      problems << file << ": a 10 ms stretch at " << quietest << " dB against " << typical << " dB\n";
    }
    constexpr size_t kEdge = 2205;  // 50 ms
    const double end = levelDb(d, d.frames() - kEdge, kEdge), start = levelDb(d, 0, kEdge);
    if (std::abs(std::max(end, -60.0) - std::max(start, -60.0)) > 3) {
      problems << file << ": " << end << " dB before the seam, " << start << " dB after\n";
    }
    std::vector<int> steps;
    for (size_t i = 1; i < d.frames(); ++i) steps.push_back(std::abs(d.samples[2 * i] - d.samples[2 * i - 2]));
    const int seamStep = std::abs(d.samples[0] - d.samples[2 * (d.frames() - 1)]);
    const int biggest = *std::max_element(steps.begin(), steps.end());
    if (seamStep > biggest)
      problems << file << ": a step of " << seamStep << " across the seam, at most " << biggest << " inside\n";
  }
  EXPECT_TRUE(problems.str().empty()) << problems.str();
}

// Where a loop falls silent: every stretch of at least 50 ms more than 24 dB under the sound's
// median level, looking across the end into the start as the loop plays on. At: where it
// begins, in seconds.
struct Hole {
  double at, seconds;
};
std::vector<Hole> silentHoles(const Decoded& d) {
  constexpr size_t kWindow = 2205, kStep = 441;  // 50 ms, looked at every 10 ms
  std::vector<double> levels;
  for (size_t at = 0; at < d.frames(); at += kStep) levels.push_back(levelDb(d, at, kWindow));
  const double floor = median(levels) - 24;
  std::vector<Hole> out;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels[i] >= floor || (i > 0 && levels[i - 1] < floor)) continue;
    size_t n = 0;
    while (n < levels.size() && levels[(i + n) % levels.size()] < floor) ++n;
    out.push_back({static_cast<double>(i * kStep) / 44100, static_cast<double>((n - 1) * kStep + kWindow) / 44100});
  }
  // A hole across the seam was found from its start near the end; its tail at the start is
  // the same hole.
  if (out.size() > 1 && levels.front() < floor && levels.back() < floor) out.erase(out.begin());
  return out;
}

std::string describe(const std::vector<Hole>& holes) {
  std::ostringstream out;
  for (const Hole& h : holes) out << " " << h.seconds << " s at " << h.at << " s;";
  return out.str();
}

// Both music loops play on without a silent hole, inside them or where they start over.
TEST(Sounds, TheMusicLoopsWithoutASilentHole) {
  const auto tone = [](double t) { return 0.2 * std::sin(2 * M_PI * 440 * t); };
  EXPECT_TRUE(silentHoles(synthesised(4, tone)).empty()) << "a steady tone";
  const auto pause = silentHoles(synthesised(4, [&](double t) { return t > 2 && t < 2.3 ? 0 : tone(t); }));
  ASSERT_EQ(pause.size(), 1u) << "a pause inside:" << describe(pause);
  EXPECT_NEAR(pause[0].at, 2, 0.06);
  EXPECT_NEAR(pause[0].seconds, 0.3, 0.06);
  const auto seam = silentHoles(synthesised(4, [&](double t) { return t < 0.1 || t > 3.8 ? 0 : tone(t); }));
  ASSERT_EQ(seam.size(), 1u) << "silence at the end and the start is one hole:" << describe(seam);
  EXPECT_NEAR(seam[0].at, 3.8, 0.06);
  EXPECT_NEAR(seam[0].seconds, 0.3, 0.06);

  size_t music = 0;
  for (const auto& file : manifestSounds()) {
    if (!isMusic(file)) continue;
    ++music;
    const Decoded d = decode(file);
    ASSERT_GT(d.seconds(), 10) << file;
    const auto holes = silentHoles(d);
    EXPECT_TRUE(holes.empty()) << file << ":" << describe(holes);
  }
  EXPECT_EQ(music, 2u);
}

// What the mixer plays at the game's settings (every volume full, the music ducked under a
// line as the audio player ducks it): the music from its loudest moment, an effect started with
// the line (a looping one repeated under it) and the line, each scaled by its volume and added
// as SDL_mixer adds them, buffer by buffer. No sum may pass full scale.
TEST(Sounds, MusicAnEffectAndALineTogetherNeverClip) {
  std::set<std::string> voiceFiles;
  std::vector<Decoded> voices, effects, musics;
  std::vector<std::string> effectNames;
  for (const auto& line : voiceLines()) {
    if (voiceFiles.insert(line.file).second) voices.push_back(decode(line.file));
  }
  for (const auto& file : manifestSounds()) {
    if (voiceFiles.count(file)) continue;
    const bool music = groupOf(file, voiceFiles) == Group::Music;
    (music ? musics : effects).push_back(decode(file));
    if (!music) effectNames.push_back(file);
  }
  const auto loops = loopingSounds();
  constexpr size_t kBuffer = 1024;  // the game's mixer buffer, in frames
  size_t clipped = 0;
  double worst = 0;
  std::string worstMix;
  for (const auto& music : musics) {
    size_t loudest = 0;
    for (size_t i = 0; i < music.samples.size(); ++i) {
      if (std::abs(music.samples[i]) > std::abs(music.samples[loudest])) loudest = i;
    }
    const size_t musicStart = loudest / 2 > 4410 ? loudest / 2 - 4410 : 0;
    for (size_t v = 0; v < voices.size(); ++v) {
      const Decoded& voice = voices[v];
      // The music's volume each buffer, as the audio player sets it a frame at a time.
      engine::MusicDuck duck;
      std::vector<int> musicVolume;
      for (size_t at = 0; at < voice.frames(); at += kBuffer) {
        musicVolume.push_back(static_cast<int>(std::lround(duck.gain() * 128)));
        duck.advance(true, static_cast<double>(kBuffer) / 44100);
      }
      for (size_t e = 0; e < effects.size(); ++e) {
        const Decoded& effect = effects[e];
        const bool looping = loops.count(effectNames[e]) > 0;
        for (size_t i = 0; i < voice.samples.size(); ++i) {
          const size_t frame = i / 2;
          const size_t m = (2 * musicStart + i) % music.samples.size();
          int sum = music.samples[m] * musicVolume[frame / kBuffer] / 128 + voice.samples[i];
          if (looping || i < effect.samples.size()) sum += effect.samples[i % effect.samples.size()];
          const double over = std::abs(sum) / 32767.0;
          if (over > 1) ++clipped;
          if (over > worst) {
            worst = over;
            worstMix = effectNames[e] + " with line " + std::to_string(v);
          }
        }
      }
    }
  }
  EXPECT_EQ(clipped, 0u) << "loudest mix at " << 20 * std::log10(worst) << " dBFS: " << worstMix;
  std::printf("loudest mix %.2f dBFS (%s)\n", 20 * std::log10(worst), worstMix.c_str());
}

// The asset build keeps each sound's warnings beside its recipe: none may say it clipped.
TEST(Sounds, TheBuildClippedNothing) {
  std::ostringstream clipped;
  size_t logs = 0;
  for (const auto& file : manifestSounds()) {
    std::ifstream log(kAssets / ".recipes" / (file + ".log"));
    if (!log) continue;
    ++logs;
    for (std::string row; std::getline(log, row);) {
      if (row.find("clipped") != std::string::npos) clipped << file << ": " << row << "\n";
    }
  }
  EXPECT_EQ(logs, manifestSounds().size()) << "every sound was made with its warnings kept";
  EXPECT_TRUE(clipped.str().empty()) << clipped.str();
}

}  // namespace
