/*
 * Forwards each device call to a C function the page provides, turning bools into 0 or 1 and
 * integer answers back into bools. No state is kept on this side, so channels, loaded sounds and
 * the music's state are the page's to track.
 */
#include "engine/audio/web/WebAudioDevice.h"

#include "engine/audio/Limiter.h"
#include "engine/audio/NoSoundDecoder.h"

// The page's sound service (web/ggp-services.js).
extern "C" {
int ggp_audio_open(float ceilingDb, double lookAheadSeconds, double releaseSeconds);
void ggp_audio_close();
// The pointer belongs to the caller's string, so the page has to copy the text if it needs it
// after the call returns.
int ggp_audio_load_effect(const char* path);
int ggp_audio_play_effect(const char* path, int loop);
int ggp_audio_channel_playing(int channel);
void ggp_audio_stop_channel(int channel);
void ggp_audio_stop_all();
void ggp_audio_effects_volume(float volume);
int ggp_audio_load_music(const char* path);
void ggp_audio_play_music(int loop);
void ggp_audio_stop_music();
void ggp_audio_pause_music();
void ggp_audio_resume_music();
int ggp_audio_music_playing();
void ggp_audio_music_volume(float volume);
}

namespace engine {

std::unique_ptr<SoundDevice> SoundDevice::makeDefault() { return std::make_unique<WebAudioDevice>(); }
// The browser decodes for itself, so a MixingSoundDevice opened in this build would fail with
// NoSoundDecoder's reason.
std::unique_ptr<SoundDecoder> SoundDecoder::makeDefault() { return std::make_unique<NoSoundDecoder>(); }

bool WebAudioDevice::open(std::string& why) {
  // The page's graph ends in the same master limiter as the desktop's mix.
  const Limiter::Shape shape;
  // The look-ahead is divided by the rate to give seconds: 441 at 44100 would be 0.01. The cast
  // keeps the division from being an integer one, which would give 0.
  if (ggp_audio_open(shape.ceilingDb, static_cast<double>(shape.lookAhead) / shape.rate, shape.release)) return true;
  why = "no audio: the browser has no Web Audio";
  return false;
}

void WebAudioDevice::close() { ggp_audio_close(); }

bool WebAudioDevice::loadEffect(const std::string& path) { return ggp_audio_load_effect(path.c_str()) != 0; }

int WebAudioDevice::playEffect(const std::string& path, bool loop) {
  // Spoken lines come through here too, since playVoice is not overridden. The page's number is
  // returned as it is, so it must be -1 when no channel is free.
  return ggp_audio_play_effect(path.c_str(), loop ? 1 : 0);
}

bool WebAudioDevice::isChannelPlaying(int channel) { return ggp_audio_channel_playing(channel) != 0; }

void WebAudioDevice::stopChannel(int channel) { ggp_audio_stop_channel(channel); }

void WebAudioDevice::stopAllChannels() { ggp_audio_stop_all(); }

void WebAudioDevice::setEffectsVolume(float volume) { ggp_audio_effects_volume(volume); }

bool WebAudioDevice::loadMusic(const std::string& path) { return ggp_audio_load_music(path.c_str()) != 0; }

void WebAudioDevice::playMusic(bool loop) { ggp_audio_play_music(loop ? 1 : 0); }

void WebAudioDevice::stopMusic() { ggp_audio_stop_music(); }

void WebAudioDevice::pauseMusic() { ggp_audio_pause_music(); }

void WebAudioDevice::resumeMusic() { ggp_audio_resume_music(); }

// The page must answer 0 while paused as well, because SoundDevice counts only unpaused music as
// playing.
bool WebAudioDevice::isMusicPlaying() { return ggp_audio_music_playing() != 0; }

void WebAudioDevice::setMusicVolume(float volume) { ggp_audio_music_volume(volume); }

}  // namespace engine
