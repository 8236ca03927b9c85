#include "engine/audio/AudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/EventLog.h"
#include "engine/storage/FileUtils.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

AudioPlayer& AudioPlayer::instance() {
  static AudioPlayer player;
  return player;
}

AudioPlayer::~AudioPlayer() { shutdown(); }

bool AudioPlayer::ensureDevice() {
  if (triedDevice_) return device_;
  triedDevice_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logf("no audio: %s", SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    logf("no audio device: %s", Mix_GetError());
    return false;
  }
  Mix_AllocateChannels(kChannels);
  Mix_Volume(-1, mixVolume(effectsVolume_));
  device_ = true;
  applyMusicVolume();
  return true;
}

void AudioPlayer::shutdown() {
  if (device_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [file, c] : chunks_) Mix_FreeChunk(c);
    if (music_) Mix_FreeMusic(music_);
    Mix_CloseAudio();
    Mix_Quit();
  }
  chunks_.clear();
  music_ = nullptr;
  musicFile_.clear();
  channelEffect_.clear();
  duckFor_ = 0;
  duck_ = MusicDuck();
  device_ = false;
  triedDevice_ = false;
}

void AudioPlayer::reportMissing(const std::string& file) {
  if (missing_.insert(file).second) reportMissingAsset(file);
}

Mix_Chunk* AudioPlayer::chunk(const std::string& file) {
  if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
  const std::string path = FileUtils::instance().fullPathFor(file);
  Mix_Chunk* c = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
  if (!c) {
    reportMissing(file);
    return nullptr;
  }
  chunks_[file] = c;
  return c;
}

void AudioPlayer::preloadEffect(const std::string& file) {
  if (ensureDevice()) chunk(file);
}

void AudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
  EventLog::emit({"music", {{"file", file}, {"loop", loop}}});
  if (!ensureDevice()) return;
  Mix_HaltMusic();
  if (file != musicFile_ || !music_) {
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    musicFile_ = file;
    const std::string path = FileUtils::instance().fullPathFor(file);
    music_ = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
    if (!music_) {
      reportMissing(file);
      return;
    }
  }
  Mix_PlayMusic(music_, loop ? -1 : 0);
}

void AudioPlayer::stopBackgroundMusic() {
  EventLog::emit({"music_stopped", {}});
  if (device_) Mix_HaltMusic();
}

void AudioPlayer::pauseBackgroundMusic() {
  EventLog::emit({"music_paused", {}});
  if (device_) Mix_PauseMusic();
}

void AudioPlayer::resumeBackgroundMusic() {
  EventLog::emit({"music_resumed", {}});
  if (device_) Mix_ResumeMusic();
}

bool AudioPlayer::isBackgroundMusicPlaying() const { return device_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void AudioPlayer::setBackgroundMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  EventLog::emit({"volume", {{"kind", std::string("music")}, {"value", static_cast<double>(musicVolume_)}}});
  applyMusicVolume();
}

void AudioPlayer::applyMusicVolume() {
  if (device_) Mix_VolumeMusic(mixVolume(musicVolume_ * duck_.gain()));
}

void AudioPlayer::duckMusicWhile(unsigned id) { duckFor_ = id; }

void AudioPlayer::advance(double dt) {
  if (duckFor_ && !isEffectPlaying(duckFor_)) duckFor_ = 0;
  if (!duckFor_ && !duck_.ducked()) return;
  duck_.advance(duckFor_ != 0, dt);
  applyMusicVolume();
}

void AudioPlayer::setEffectsVolume(float volume) {
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  EventLog::emit({"volume", {{"kind", std::string("effects")}, {"value", static_cast<double>(effectsVolume_)}}});
  if (device_) Mix_Volume(-1, mixVolume(effectsVolume_));
}

unsigned AudioPlayer::playEffect(const std::string& file, bool loop) {
  const unsigned id = nextId_++;
  EventLog::emit({"effect", {{"file", file}, {"loop", loop}}});
  if (!ensureDevice()) return id;
  Mix_Chunk* c = chunk(file);
  if (!c) return id;
  const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (channel >= 0) channelEffect_[channel] = id;
  return id;
}

void AudioPlayer::stopEffect(unsigned id) {
  for (auto it = channelEffect_.begin(); it != channelEffect_.end(); ++it) {
    if (it->second != id) continue;
    if (device_) Mix_HaltChannel(it->first);
    channelEffect_.erase(it);
    return;
  }
}

void AudioPlayer::stopAllEffects() {
  EventLog::emit({"effects_stopped", {}});
  if (device_) Mix_HaltChannel(-1);
  channelEffect_.clear();
  voiceId_ = 0;
}

unsigned AudioPlayer::playVoice(const std::string& file) {
  if (voiceId_) stopEffect(voiceId_);
  voiceId_ = playEffect(file);
  duckMusicWhile(voiceId_);
  return voiceId_;
}

bool AudioPlayer::isEffectPlaying(unsigned id) const {
  if (!device_) return false;
  return std::any_of(channelEffect_.begin(), channelEffect_.end(),
                     [id](const auto& entry) { return entry.second == id && Mix_Playing(entry.first); });
}

void AudioPlayer::stopEffectsButVoice() {
  EventLog::emit({"effects_stopped", {{"except", std::string("voice")}}});
  for (auto it = channelEffect_.begin(); it != channelEffect_.end();) {
    if (it->second == voiceId_) {
      ++it;
      continue;
    }
    if (device_) Mix_HaltChannel(it->first);
    it = channelEffect_.erase(it);
  }
}

}  // namespace engine
