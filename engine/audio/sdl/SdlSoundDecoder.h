#pragma once

#include "engine/audio/SoundDecoder.h"

namespace engine {

// Sound files decoded by SDL_mixer (every format it reads, the game's MP3s among them),
// converted to the mixer's 16-bit stereo at 44.1 kHz. SDL_mixer converts to the format its
// device was opened with, so `open` opens it (SDL's output is then the desktop device's).
class SdlSoundDecoder : public SoundDecoder {
 public:
  ~SdlSoundDecoder() override { close(); }
  bool open(std::string& why) override;
  std::optional<Pcm> decode(const std::string& path, std::string& why) override;
  // Closes SDL_mixer, and with it SDL's audio device.
  void close() override;
  // SDL keeps each thread's error text until told the thread is done with it.
  void threadEnds() override;

 private:
  bool open_ = false;
};

}  // namespace engine
