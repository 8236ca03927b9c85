#include "engine/audio/sdl/SdlSoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/EventLog.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::makeDefault() { return std::make_unique<SdlSoundDevice>(); }

bool SdlSoundDevice::open(std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = std::string("no audio: ") + SDL_GetError();
    return false;
  }
  // SDL chooses its sample converters, without a lock, when a conversion is first set up; a
  // load once found none ("No conversion from source format to float available") and the
  // music read as missing. One is set up here, before any sound thread runs.
  SDL_AudioCVT first;
  SDL_BuildAudioCVT(&first, AUDIO_S16SYS, 2, 22050, AUDIO_F32SYS, 2, 44100);
  // Every sound is an MP3: without the decoder each would read as missing, so say why once.
  if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) logf("no MP3 decoder: %s", Mix_GetError());
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    why = std::string("no audio device: ") + Mix_GetError();
    return false;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
  return true;
}

void SdlSoundDevice::close() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [path, c] : chunks_) Mix_FreeChunk(c);
  chunks_.clear();
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
  Mix_CloseAudio();
  Mix_Quit();
  open_ = false;
}

bool SdlSoundDevice::loadEffect(const std::string& path) {
  if (chunks_.count(path)) return true;
  Mix_Chunk* c = Mix_LoadWAV(path.c_str());
  if (c) chunks_[path] = c;
  return c != nullptr;
}

int SdlSoundDevice::playEffect(const std::string& path, bool loop) {
  auto it = chunks_.find(path);
  if (it == chunks_.end()) return -1;
  return Mix_PlayChannel(-1, it->second, loop ? -1 : 0);
}

bool SdlSoundDevice::isChannelPlaying(int channel) { return Mix_Playing(channel) != 0; }

void SdlSoundDevice::stopChannel(int channel) { Mix_HaltChannel(channel); }

void SdlSoundDevice::stopAllChannels() { Mix_HaltChannel(-1); }

void SdlSoundDevice::setEffectsVolume(float volume) { Mix_Volume(-1, mixVolume(volume)); }

bool SdlSoundDevice::loadMusic(const std::string& path) {
  if (music_) Mix_FreeMusic(music_);
  music_ = Mix_LoadMUS(path.c_str());
  return music_ != nullptr;
}

void SdlSoundDevice::playMusic(bool loop) {
  if (music_) Mix_PlayMusic(music_, loop ? -1 : 0);
}

void SdlSoundDevice::stopMusic() { Mix_HaltMusic(); }

void SdlSoundDevice::pauseMusic() { Mix_PauseMusic(); }

void SdlSoundDevice::resumeMusic() { Mix_ResumeMusic(); }

bool SdlSoundDevice::isMusicPlaying() { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlSoundDevice::setMusicVolume(float volume) { Mix_VolumeMusic(mixVolume(volume)); }

}  // namespace engine
