// Where the host gives the platform's sound (Android), it installs it as it loads the
// library; until then the game runs silent and says why once.
#include "engine/audio/NoSoundDecoder.h"
#include "engine/audio/SoundDevice.h"

namespace engine {
namespace {

class NoSoundDevice : public SoundDevice {
 public:
  bool open(std::string& why) override {
    why = "no audio: the host gave no sound device";
    return false;
  }
  void close() override {}
  bool loadEffect(const std::string& /*path*/) override { return false; }
  int playEffect(const std::string& /*path*/, bool /*loop*/) override { return -1; }
  bool isChannelPlaying(int /*channel*/) override { return false; }
  void stopChannel(int /*channel*/) override {}
  void stopAllChannels() override {}
  void setEffectsVolume(float /*volume*/) override {}
  bool loadMusic(const std::string& /*path*/) override { return false; }
  void playMusic(bool /*loop*/) override {}
  void stopMusic() override {}
  void pauseMusic() override {}
  void resumeMusic() override {}
  bool isMusicPlaying() override { return false; }
  void setMusicVolume(float /*volume*/) override {}
};

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::makeDefault() { return std::make_unique<NoSoundDevice>(); }
std::unique_ptr<SoundDecoder> SoundDecoder::makeDefault() { return std::make_unique<NoSoundDecoder>(); }

}  // namespace engine
