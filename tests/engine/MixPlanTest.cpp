// The mix plan of a device that adds its sounds up without a limiter (Android's sound pool
// and media player): worked out from the sound table, and kept by the audio player through
// a hand that taps as fast as it can, on a stand-in of the host's device that hands out its
// channels in turn as the host's does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/MixPlan.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundTable.h"
#include "engine/base/EventLog.h"
#include "engine/storage/FileUtils.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

const double kCeiling = std::pow(10.0, MixPlan::kCeilingDb / 20);

SoundTable tableOf(const std::string& text) {
  SoundTable table;
  table.parse(text, "test table");
  return table;
}

TEST(MixPlan, BringsTheLoudestPossibleSumToTheCeiling) {
  struct Case {
    const char* what;
    const char* table;
    double music, line, effects;  // the worst case's parts, linear
  };
  const double db3 = std::pow(10.0, -3 / 20.0), db6 = std::pow(10.0, -6 / 20.0), db12 = std::pow(10.0, -12 / 20.0);
  const Case cases[] = {
      {"one of each", "m.mp3|30|-12|music\nv.mp3|2|-3|voice\ne.mp3|1|-6|effect\n", db12, db3, 3 * db6},
      {"the loudest of each kind, a loop an effect",
       "m.mp3|30|-12|music\nq.mp3|30|-20|music\nv.mp3|2|-3|voice\nw.mp3|2|-9|voice\n"
       "e.mp3|1|-12|effect\nl.mp3|2|-6|loop\n",
       db12, db3, 3 * db6},
      {"a row that does not say what it is may be any", "m.mp3|30|-12|music\nu.mp3|1|-3\n", db3, db3, 3 * db3},
      {"no music or lines listed: at full scale", "e.mp3|1|-6|effect\n", 1, 1, 3 * db6},
      {"no table at all", "", 1, 1, 3},
  };
  for (const Case& c : cases) {
    const MixPlan plan = MixPlan::from(tableOf(c.table));
    EXPECT_NEAR(plan.music, c.music, 1e-9) << c.what;
    EXPECT_NEAR(plan.line, c.line, 1e-9) << c.what;
    EXPECT_NEAR(plan.effects, c.effects, 1e-9) << c.what;
    EXPECT_EQ(plan.musicGain, plan.effectsGain) << c.what << ": the balance is kept";
    EXPECT_NEAR(plan.worstPeak(), kCeiling, 1e-9) << c.what;
  }
  const MixPlan quiet = MixPlan::from(tableOf("m.mp3|30|-30|music\nv.mp3|2|-20|voice\ne.mp3|1|-30|effect\n"));
  EXPECT_EQ(quiet.effectsGain, 1) << "sounds that cannot reach the ceiling are not turned up";
  EXPECT_LT(quiet.worstPeak(), kCeiling);
}

// The host's sound as the audio player sees it: 32 channels handed out in turn (the one whose
// turn it is stops what it played), a sound sounding for its length from when it was asked
// for, the buses' volumes. `now` is the test's clock.
class RoundRobinDevice : public SoundDevice {
 public:
  struct Channel {
    std::string file;
    double startedAt = 0;
    bool loop = false, voice = false, on = false;
  };

  RoundRobinDevice(const SoundTable& table, bool limits) : table_(table), limits_(limits) {}
  bool open(std::string&) override { return true; }
  void close() override {}
  bool limitsItsOutput() const override { return limits_; }
  bool loadEffect(const std::string&) override { return true; }
  int playEffect(const std::string& path, bool loop) override { return start(path, loop, false); }
  int playVoice(const std::string& path) override { return start(path, false, true); }
  bool isChannelPlaying(int c) override { return sounding(channels_[static_cast<size_t>(c)]); }
  void stopChannel(int c) override { channels_[static_cast<size_t>(c)].on = false; }
  void stopAllChannels() override {
    for (auto& c : channels_) c.on = false;
  }
  void setEffectsVolume(float v) override { effectsVolume_ = v; }
  bool loadMusic(const std::string& path) override {
    music_ = fs::path(path).filename().string();
    return true;
  }
  void playMusic(bool) override { musicOn_ = true; }
  void stopMusic() override { musicOn_ = false; }
  void pauseMusic() override {}
  void resumeMusic() override {}
  bool isMusicPlaying() override { return musicOn_; }
  void setMusicVolume(float v) override { musicVolume_ = v; }

  bool sounding(const Channel& c) const {
    const auto seconds = table_.seconds(c.file);
    return c.on && (c.loop || (seconds && now < c.startedAt + *seconds));
  }
  // The highest the sum of what sounds now can reach: each sound at its true peak.
  double worstSum() const {
    double sum = musicOn_ ? table_.peak(music_) * musicVolume_ : 0;
    for (const auto& c : channels_) sum += sounding(c) ? table_.peak(c.file) * effectsVolume_ : 0;
    return sum;
  }
  size_t effectsSounding() const {
    return static_cast<size_t>(
        std::count_if(channels_.begin(), channels_.end(), [&](const Channel& c) { return sounding(c) && !c.voice; }));
  }
  size_t loopsSounding() const {
    return static_cast<size_t>(
        std::count_if(channels_.begin(), channels_.end(), [&](const Channel& c) { return sounding(c) && c.loop; }));
  }

  double now = 0;

 private:
  int start(const std::string& path, bool loop, bool voice) {
    const int c = next_;
    next_ = (next_ + 1) % static_cast<int>(channels_.size());
    channels_[static_cast<size_t>(c)] = {fs::path(path).filename().string(), now, loop, voice, true};
    return c;
  }

  const SoundTable& table_;
  bool limits_;
  std::vector<Channel> channels_ = std::vector<Channel>(32);
  int next_ = 0;
  float effectsVolume_ = 1, musicVolume_ = 1;
  std::string music_;
  bool musicOn_ = false;
};

struct Storm {
  double loudestSum = 0;
  size_t mostEffects = 0, unanswered = 0, loopGaps = 0, loopsCut = 0;
  bool loopStops = false;
};

// Ten seconds of a hand that taps as fast as it can, over the built game's sounds: a tool's
// loop held throughout, the music, a line asked for every half second and a different short
// effect every two frames, each file again no sooner than its copies are heard apart.
Storm tapAsFastAsPossible(bool deviceLimits) {
  FileUtils files;
  files.setSearchPaths({GGP_ASSET_DIR});
  SoundTable table;
  table.load(files);
  std::vector<std::string> effects, lines;
  for (const auto& [file, row] : table.rows()) {
    if (row.kind == SoundKind::Voice) lines.push_back(file);
    if (row.kind == SoundKind::Effect && row.seconds < 2.5) effects.push_back(file);
  }
  Storm storm;
  size_t loopsCut = 0;
  EventLog::setSink([&](const Event& e) { loopsCut += e.name == "loop_cut_by_device"; });
  RoundRobinDevice device(table, deviceLimits);
  AudioPlayer audio(files, &device);
  audio.playBackgroundMusic("LEVEL SCREEN MUSIC.mp3");
  const unsigned loop = audio.playEffect("blower.mp3", true);
  for (int frame = 0; frame < 600; ++frame) {
    if (frame % 30 == 0) audio.playVoice(lines[static_cast<size_t>(frame / 30) % lines.size()]);
    if (frame % 2 == 0) {
      const unsigned id = audio.playEffect(effects[static_cast<size_t>(frame / 2) % effects.size()]);
      storm.unanswered += !audio.isEffectPlaying(id);
    }
    storm.loudestSum = std::max(storm.loudestSum, device.worstSum());
    storm.mostEffects = std::max(storm.mostEffects, device.effectsSounding());
    storm.loopGaps += device.loopsSounding() != 1 || !audio.isEffectPlaying(loop);
    audio.advance(1 / 60.0);
    device.now += 1 / 60.0;
  }
  audio.stopEffect(loop);
  storm.loopStops = device.loopsSounding() == 0;
  storm.loopsCut = loopsCut;
  EventLog::setSink(nullptr);
  return storm;
}

TEST(MixPlan, NoSumOfTheGamesSoundsReachesFullScaleOnADeviceWithoutALimiter) {
  FileUtils files;
  files.setSearchPaths({GGP_ASSET_DIR});
  SoundTable table;
  table.load(files);
  ASSERT_GT(table.rows().size(), 90u) << "the built game's sound table";
  const MixPlan plan = MixPlan::from(table);
  EXPECT_LE(plan.worstPeak(), kCeiling * (1 + 1e-9));
  std::printf("the plan: every bus at %.3f (%.1f dB), %d effects at once besides a line\n", plan.effectsGain,
              20 * std::log10(plan.effectsGain), plan.effectsAtOnce);

  const Storm planned = tapAsFastAsPossible(false);
  EXPECT_LE(planned.loudestSum, kCeiling * (1 + 1e-6)) << 20 * std::log10(planned.loudestSum) << " dBFS";
  EXPECT_LE(planned.mostEffects, static_cast<size_t>(plan.effectsAtOnce));
  EXPECT_EQ(planned.unanswered, 0u) << "every tap is heard at once: the oldest sound gives way";
  EXPECT_GT(planned.loopsCut, 0u) << "the device's channels came round to the tool's loop";
  EXPECT_EQ(planned.loopGaps, 0u) << "and the loop was started again at once, under its id";
  EXPECT_TRUE(planned.loopStops) << "so that the tool still stops it";
  std::printf("a storm of taps: the loudest sum %.2f dBFS, at most %zu effects at once\n",
              20 * std::log10(planned.loudestSum), planned.mostEffects);

  const Storm unplanned = tapAsFastAsPossible(true);
  EXPECT_GT(unplanned.loudestSum, 1.0) << "without the plan the same hand could clip";
}

}  // namespace
