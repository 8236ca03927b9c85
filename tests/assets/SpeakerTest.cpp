// The built effects against what a phone's speaker can play: it gives out little under
// 400 Hz, so an effect must keep its loudness through a high-pass there; a DC offset or
// rumble under 30 Hz only takes up headroom; much power over 8 kHz is a shrill hiss.
// Measured with the asset build's own tools: sox decodes and filters, ffmpeg measures
// loudness (EBU R128, a sound shorter than a block padded to one, as the build levels it).

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "SoundFiles.h"

namespace fs = std::filesystem;
using namespace soundtest;

namespace {

// The high-pass standing for a phone's speaker: sox's steep one, 6 dB down at 400 Hz, 20 dB
// at 200 Hz, 33 dB at 100 Hz.
constexpr const char* kSpeaker = "sinc 400";
constexpr const char* kUnder30Hz = "sinc -t 10 -30";
constexpr const char* kOver8kHz = "sinc -t 400 8000";

struct Measured {
  double lostLu = NAN;     // loudness lost through the speaker's high-pass
  double dc = NAN;         // the mean sample, full scale 1
  double under30Hz = NAN;  // share of the power
  double over8kHz = NAN;
};

// Integrated loudness of `path` after sox's `effects`.
double loudness(const fs::path& path, const std::string& effects) {
  const std::string report = run("sox -R " + quoted(path.string()) + " -t wav - " + effects +
                                 " 2>/dev/null | ffmpeg -nostdin -nostats -hide_banner -f wav -i - -af "
                                 "apad=whole_dur=0.4,ebur128 -f null - 2>&1");
  const size_t at = report.find("I:", report.find("Integrated loudness:"));
  return at == std::string::npos ? NAN : std::strtod(report.c_str() + at + 2, nullptr);
}

// The number sox's stats give after `label`, of `path` after `effects`.
double stat(const std::string& report, const std::string& label) {
  const size_t at = report.find(label);
  return at == std::string::npos ? NAN : std::strtod(report.c_str() + at + label.size(), nullptr);
}
std::string stats(const fs::path& path, const std::string& effects) {
  return run("sox -R " + quoted(path.string()) + " -n " + effects + " stats 2>&1");
}

Measured measure(const fs::path& path) {
  Measured m;
  m.lostLu = loudness(path, "") - loudness(path, kSpeaker);
  const std::string whole = stats(path, "");
  m.dc = stat(whole, "DC offset");
  const double rms = stat(whole, "RMS lev dB");
  m.under30Hz = std::pow(10.0, (stat(stats(path, kUnder30Hz), "RMS lev dB") - rms) / 10);
  m.over8kHz = std::pow(10.0, (stat(stats(path, kOver8kHz), "RMS lev dB") - rms) / 10);
  return m;
}

// The rules, each a limit on one measure: the names of those `m` breaks (or cannot show).
std::string broken(const Measured& m) {
  struct Rule {
    const char* name;
    double value, limit;
  };
  const Rule rules[] = {{"speaker", m.lostLu, 8},
                        {"dc", std::abs(m.dc), 0.001},
                        {"rumble", m.under30Hz, 0.05},
                        {"hiss", m.over8kHz, 0.40}};
  std::string out;
  for (const Rule& r : rules) {
    if (!(r.value <= r.limit)) out += out.empty() ? r.name : std::string(" ") + r.name;
  }
  return out;
}

std::string row(const std::string& name, const Measured& m) {
  char text[200];
  std::snprintf(text, sizeof text, "  %-32s lost %4.1f LU  dc %+.4f  under 30 Hz %4.1f %%  over 8 kHz %4.1f %%\n",
                name.c_str(), m.lostLu, m.dc, 100 * m.under30Hz, 100 * m.over8kHz);
  return text;
}

// The rules catch each fault alone, on sounds made to have it.
TEST(Speaker, EachRuleCatchesItsFault) {
  struct Case {
    const char* what;
    const char* recipe;  // sox synth arguments
    const char* breaks;
  };
  const Case cases[] = {
      {"a chime", "synth 1 sine 1500 gain -12", ""},
      {"a hum under the speaker", "synth 1 sine 150 gain -12", "speaker"},
      {"a tone off centre", "synth 1 sine 1500 1 gain -12", "dc"},
      {"rumble", "synth 1 sine 1500 synth 1 sine mix 20 gain -12", "rumble"},
      {"a hiss", "synth 1 whitenoise gain -12", "hiss"},
  };
  const fs::path work = fs::temp_directory_path() / ("ggp-speaker-" + std::to_string(::getpid()));
  fs::create_directories(work);
  for (const Case& c : cases) {
    const fs::path wav = work / "case.wav";
    run("sox -R -n -r 44100 -c 1 " + wav.string() + " " + c.recipe + " 2>&1");
    const Measured m = measure(wav);
    EXPECT_EQ(broken(m), c.breaks) << c.what << "\n" << row(c.what, m);
  }
  fs::remove_all(work);
}

TEST(Speaker, EveryEffectPlaysOnAPhone) {
  const auto effects = effectSounds();
  ASSERT_GT(effects.size(), 20u);
  std::vector<Measured> measured(effects.size());
  forEachInParallel(effects.size(), [&](size_t i) { measured[i] = measure(kAssets / effects[i]); });
  std::ostringstream table, faults;
  for (size_t i = 0; i < effects.size(); ++i) {
    table << row(effects[i], measured[i]);
    const std::string bad = broken(measured[i]);
    if (!bad.empty()) faults << "  " << effects[i] << ": " << bad << "\n";
  }
  EXPECT_TRUE(faults.str().empty()) << faults.str() << "measured:\n" << table.str();
  std::printf("%s", table.str().c_str());
}

}  // namespace
