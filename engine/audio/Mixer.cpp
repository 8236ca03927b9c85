/*
 * Sums decoded sounds into three float buses, scales them, limits the sum and writes it out as
 * 16-bit samples. A voice goes from Free to Waiting when a control call asks for it, and from
 * Waiting to Playing inside mix, once its buffer is decoded. Control calls therefore only change
 * state under the lock, and what they ask for is heard from the next block on. The private helpers
 * take no lock themselves, because their callers already hold it and a std::mutex must not be
 * locked twice by one thread.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

// Takes the lowest free channel. The sound must not be null, since ready asks a waiting voice's
// buffer for its state without checking.
int Mixer::play(std::shared_ptr<const SoundBuffer> sound, bool loop, bool voice) {
  std::lock_guard<std::mutex> hold(lock_);
  for (int c = 0; c < kChannels; ++c) {
    Voice& v = channels_[static_cast<size_t>(c)];
    if (v.phase != Phase::Free) continue;
    v = Voice{Phase::Waiting, std::move(sound), 0, loop, voice};
    return c;
  }
  return -1;
}

bool Mixer::isPlaying(int channel) const {
  if (channel < 0 || channel >= kChannels) return false;
  std::lock_guard<std::mutex> hold(lock_);
  return channels_[static_cast<size_t>(channel)].phase != Phase::Free;
}

void Mixer::stop(int channel) {
  if (channel < 0 || channel >= kChannels) return;
  std::lock_guard<std::mutex> hold(lock_);
  stopVoice(channels_[static_cast<size_t>(channel)], false);
}

void Mixer::stopAll() {
  std::lock_guard<std::mutex> hold(lock_);
  for (Voice& v : channels_) stopVoice(v, false);
}

// The cue is noted before the reset, which drops the buffer whose path the cue needs. A voice
// still waiting gets no Stop, as it never had a Start.
void Mixer::stopVoice(Voice& v, bool music) {
  if (v.phase == Phase::Playing) note(Cue::Kind::Stop, v, music, mixed_);
  v = Voice{};
}

void Mixer::setEffectsVolume(float volume) {
  std::lock_guard<std::mutex> hold(lock_);
  effectsVolume_.target = clamp01(volume);
}

void Mixer::setMusic(std::shared_ptr<const SoundBuffer> sound) {
  std::lock_guard<std::mutex> hold(lock_);
  stopVoice(music_, true);
  music_.sound = std::move(sound);
  musicPaused_ = false;
}

void Mixer::playMusic(bool loop) {
  std::lock_guard<std::mutex> hold(lock_);
  if (!music_.sound) return;
  // A restart ends the current run with a Stop, so that the Start noted by a later mix is paired.
  if (music_.phase == Phase::Playing) note(Cue::Kind::Stop, music_, true, mixed_);
  music_.phase = Phase::Waiting;
  music_.at = 0;
  music_.loop = loop;
  musicPaused_ = false;
}

// Keeps the sound, unlike stopVoice, so playMusic can start the same track again without another
// setMusic.
void Mixer::stopMusic() {
  std::lock_guard<std::mutex> hold(lock_);
  if (music_.phase == Phase::Playing) note(Cue::Kind::Stop, music_, true, mixed_);
  music_.phase = Phase::Free;
  music_.at = 0;
  musicPaused_ = false;
}

void Mixer::pauseMusic() {
  std::lock_guard<std::mutex> hold(lock_);
  if (music_.phase != Phase::Free) musicPaused_ = true;
}

void Mixer::resumeMusic() {
  std::lock_guard<std::mutex> hold(lock_);
  musicPaused_ = false;
}

bool Mixer::isMusicPlaying() const {
  std::lock_guard<std::mutex> hold(lock_);
  return music_.phase != Phase::Free && !musicPaused_;
}

void Mixer::setMusicVolume(float volume) {
  std::lock_guard<std::mutex> hold(lock_);
  musicVolume_.target = clamp01(volume);
}

void Mixer::record(bool on) {
  std::lock_guard<std::mutex> hold(lock_);
  recording_ = on;
}

void Mixer::takeRecording(Stems& stems, std::vector<Cue>& cues) {
  std::lock_guard<std::mutex> hold(lock_);
  stems = std::move(stems_);
  cues = std::move(cues_);
  // A moved-from vector's contents are unspecified, so both are emptied explicitly before
  // recording goes on.
  stems_ = {};
  cues_.clear();
}

std::vector<std::shared_ptr<const SoundBuffer>> Mixer::awaited() const {
  std::lock_guard<std::mutex> hold(lock_);
  std::vector<std::shared_ptr<const SoundBuffer>> out;
  for (const Voice& v : channels_) {
    if (v.phase == Phase::Waiting) out.push_back(v.sound);
  }
  if (music_.phase == Phase::Waiting) out.push_back(music_.sound);
  return out;
}

void Mixer::note(Cue::Kind kind, const Voice& v, bool music, uint64_t frame) {
  if (recording_ && v.sound) cues_.push_back({kind, frame, v.sound->path(), v.voice, music});
}

bool Mixer::ready(Voice& v, bool music, uint64_t frame) {
  if (v.phase == Phase::Waiting) {
    switch (v.sound->state()) {
      case SoundBuffer::State::Decoding: return false;
      case SoundBuffer::State::Failed:
        v.phase = Phase::Free;
        // A failed effect frees its channel and buffer at once, while the music keeps its sound
        // until setMusic replaces it.
        if (!music) v = Voice{};
        return false;
      case SoundBuffer::State::Ready:
        v.phase = Phase::Playing;
        note(Cue::Kind::Start, v, music, frame);
        break;
    }
  }
  return v.phase == Phase::Playing;
}

void Mixer::addInto(Voice& v, float* bus, size_t frames, bool music, uint64_t frame) {
  const Pcm& pcm = v.sound->pcm();
  const size_t length = pcm.frames();
  for (size_t i = 0; i < frames; ++i) {
    // Tested before reading, so a sound of 100 frames in blocks of 64 ends at i = 36 of its second
    // block. One that ends exactly with a block stays Playing until the next mix notes its End at
    // i = 0.
    if (v.at >= length) {
      if (!v.loop) {
        note(Cue::Kind::End, v, music, frame + i);
        v.phase = Phase::Free;
        if (!music) v = Voice{};
        return;
      }
      v.at = 0;
    }
    bus[2 * i] += pcm.samples[2 * v.at] * (1.0f / 32768);
    bus[2 * i + 1] += pcm.samples[2 * v.at + 1] * (1.0f / 32768);
    ++v.at;
  }
}

void Mixer::mix(int16_t* out, size_t frames) {
  std::lock_guard<std::mutex> hold(lock_);
  for (auto* bus : {&musicBus_, &effectsBus_, &voiceBus_, &out_}) bus->assign(2 * frames, 0.0f);
  if (ready(music_, true, mixed_) && !musicPaused_) addInto(music_, musicBus_.data(), frames, true, mixed_);
  for (Voice& v : channels_) {
    if (ready(v, false, mixed_)) addInto(v, v.voice ? voiceBus_.data() : effectsBus_.data(), frames, false, mixed_);
  }
  // The buses at their volumes, each ramped from where it stood to where it was asked to be.
  const float musicFrom = musicVolume_.now, effectsFrom = effectsVolume_.now;
  for (size_t i = 0; i < frames; ++i) {
    // Reaches exactly 1 on the last frame, so the next block carries on without a jump: from 1 to
    // 0.5 over 4 frames, the gains are 0.875, 0.75, 0.625 and 0.5.
    const float f = static_cast<float>(i + 1) / static_cast<float>(frames);
    const float musicGain = musicFrom + (musicVolume_.target - musicFrom) * f;
    const float effectsGain = effectsFrom + (effectsVolume_.target - effectsFrom) * f;
    for (size_t s = 2 * i; s < 2 * i + 2; ++s) {
      musicBus_[s] *= musicGain;
      effectsBus_[s] *= effectsGain;
      // Lines follow the effects volume; their separate bus serves the recorded stems.
      voiceBus_[s] *= effectsGain;
      out_[s] = musicBus_[s] + effectsBus_[s] + voiceBus_[s];
    }
  }
  musicVolume_.now = musicVolume_.target;
  effectsVolume_.now = effectsVolume_.target;
  // Taken after the volumes but before the limiter, so the stems run ahead of the output by the
  // limiter's delay, 66 frames with its default shape.
  if (recording_) {
    for (size_t i = 0; i < frames; ++i) {
      stems_.music.push_back((musicBus_[2 * i] + musicBus_[2 * i + 1]) / 2);
      stems_.effects.push_back((effectsBus_[2 * i] + effectsBus_[2 * i + 1]) / 2);
      stems_.voice.push_back((voiceBus_[2 * i] + voiceBus_[2 * i + 1]) / 2);
    }
  }
  limiter_.process(out_.data(), frames);
  for (size_t s = 0; s < 2 * frames; ++s) {
    out[s] = static_cast<int16_t>(std::clamp(std::lround(out_[s] * 32767.0f), -32767L, 32767L));
  }
  mixed_ += frames;
}

}  // namespace engine
