#pragma once

#include "engine/audio/MixingSoundDevice.h"

namespace engine {

// The desktop's sound: the game's own mix (MixingSoundDevice) played on SDL's audio device,
// which SDL_mixer opens for its decoder.
class SdlSoundDevice : public MixingSoundDevice {
 public:
  ~SdlSoundDevice() override { SdlSoundDevice::close(); }
  bool open(std::string& why) override;
  void close() override;

 private:
  bool hooked_ = false;
};

}  // namespace engine
