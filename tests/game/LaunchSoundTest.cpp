// The launch's sounds through a decoder ten times slower than SDL_mixer's: each is late,
// none is missing, and every one the game asked for starts, from its beginning.

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "GameFixture.h"
#include "engine/audio/MixingSoundDevice.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/audio/SoundDevice.h"
#include "shell/GameApp.h"

namespace gametest {
namespace {

using engine::Mixer;

// The platform's decoder, then nine times as long again on the loader's thread: a phone
// decoding under a heavy load.
class SlowDecoder : public engine::SoundDecoder {
 public:
  bool open(std::string& why) override { return real_->open(why); }
  std::optional<engine::Pcm> decode(const std::string& path, std::string& why) override {
    const auto began = std::chrono::steady_clock::now();
    auto pcm = real_->decode(path, why);
    std::this_thread::sleep_for(9 * (std::chrono::steady_clock::now() - began) + std::chrono::milliseconds(20));
    return pcm;
  }
  void close() override { real_->close(); }

 private:
  std::unique_ptr<engine::SoundDecoder> real_ = engine::SoundDecoder::makeDefault();
};

class LaunchSound : public GameFixture {};

TEST_F(LaunchSound, EverySoundOfTheLaunchIsLateNeverMissingUnderASlowDecoder) {
  engine::SoundDecoder::install(std::make_unique<SlowDecoder>());
  sound = std::make_unique<engine::MixRecording>();  // a mixer of its own, over the slow decoder
  auto* device = dynamic_cast<engine::MixingSoundDevice*>(&engine::SoundDevice::current());
  ASSERT_NE(device, nullptr) << "the desktop mixes for itself";
  device->mixer().record(true);
  GameApp app;
  app.applicationDidFinishLaunching();
  seconds(6);
  std::set<std::string> asked;
  for (const auto& e : events) {
    const auto at = e.find(R"("file":")");
    if ((e.find(R"("event":"effect")") != std::string::npos || e.find(R"("event":"music")") != std::string::npos) &&
        at != std::string::npos && e.find("joins") == std::string::npos) {
      asked.insert(e.substr(at + 8, e.find('"', at + 8) - at - 8));
    }
  }
  if (events.end() != std::find_if(events.begin(), events.end(),
                                   [](const std::string& e) { return e.find("no audio") != std::string::npos; })) {
    GTEST_SKIP() << "no audio device here";
  }
  ASSERT_GE(asked.size(), 2u) << "the main screen's music and its title line";
  // Still decoding when the game asked for them; once decoded, each starts.
  device->finishLoads();
  int16_t block[2 * 1024];
  device->render(block, 1024);
  Mixer::Stems stems;
  std::vector<Mixer::Cue> cues;
  device->mixer().takeRecording(stems, cues);
  std::set<std::string> started;
  for (const auto& c : cues) {
    if (c.kind == Mixer::Cue::Kind::Start) started.insert(std::filesystem::path(c.path).filename().string());
  }
  for (const auto& file : asked) EXPECT_TRUE(started.count(file)) << file << " never started";
  EXPECT_EQ(count("missing_asset"), 0u);
}

}  // namespace
}  // namespace gametest
