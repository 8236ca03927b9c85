#include "engine/audio/sdl/SdlSoundDecoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/EventLog.h"

namespace engine {

std::unique_ptr<SoundDecoder> SoundDecoder::makeDefault() { return std::make_unique<SdlSoundDecoder>(); }

bool SdlSoundDecoder::open(std::string& why) {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = std::string("no audio: ") + SDL_GetError();
    return false;
  }
  // SDL chooses its sample converters, unguarded, the first time a conversion is set up; a
  // load racing the audio thread to it once found none ("No conversion from source format to
  // float available") and the music read as missing. Set up here, before any other thread.
  SDL_AudioCVT first;
  SDL_BuildAudioCVT(&first, AUDIO_S16SYS, 2, 22050, AUDIO_F32SYS, 2, 44100);
  // Every sound is an MP3: without the decoder each would read as missing, so say why once.
  if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) logf("no MP3 decoder: %s", Mix_GetError());
  if (Mix_OpenAudio(Pcm::kRate, AUDIO_S16SYS, Pcm::kChannels, 1024) != 0) {
    why = std::string("no audio device: ") + Mix_GetError();
    return false;
  }
  // SDL_mixer's own channels are not used: the game mixes for itself.
  Mix_AllocateChannels(0);
  open_ = true;
  return true;
}

void SdlSoundDecoder::threadEnds() { SDL_TLSCleanup(); }

void SdlSoundDecoder::close() {
  if (!open_) return;
  Mix_CloseAudio();
  Mix_Quit();
  open_ = false;
}

std::optional<Pcm> SdlSoundDecoder::decode(const std::string& path, std::string& why) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&rate, &format, &channels) || rate != Pcm::kRate || format != AUDIO_S16SYS ||
      channels != Pcm::kChannels) {
    why = "the mixer is not open at 16-bit stereo 44.1 kHz";
    return std::nullopt;
  }
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    why = Mix_GetError();
    return std::nullopt;
  }
  const auto* first = reinterpret_cast<const int16_t*>(chunk->abuf);
  Pcm pcm;
  pcm.samples.assign(first, first + chunk->alen / sizeof(int16_t));
  Mix_FreeChunk(chunk);
  return pcm;
}

}  // namespace engine
