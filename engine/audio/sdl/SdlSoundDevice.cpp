#include "engine/audio/sdl/SdlSoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {
namespace {

// SDL's audio thread asks for the next block of the mix here (SDL_mixer's music hook, the one
// stream it plays).
void feed(void* device, Uint8* stream, int bytes) {
  static_cast<SdlSoundDevice*>(device)->mixer().mix(reinterpret_cast<int16_t*>(stream),
                                                    static_cast<size_t>(bytes) / (sizeof(int16_t) * Pcm::kChannels));
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::makeDefault() { return std::make_unique<SdlSoundDevice>(); }

bool SdlSoundDevice::open(std::string& why) {
  if (!MixingSoundDevice::open(why)) return false;
  if (!hooked_) Mix_HookMusic(feed, this);
  hooked_ = true;
  return true;
}

void SdlSoundDevice::close() {
  if (hooked_) Mix_HookMusic(nullptr, nullptr);
  hooked_ = false;
  MixingSoundDevice::close();
}

}  // namespace engine
