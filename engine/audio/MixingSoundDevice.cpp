/*
 * Keeps one shared buffer for each path and hands it to the mixer while the loader's worker is
 * still filling it. loadEffect and loadMusic put a path in the map; playEffect and playVoice only
 * look there, so a path must be loaded before it can play. The loader exists only between open and
 * close, and its absence is how the device knows it is closed.
 */
#include "engine/audio/MixingSoundDevice.h"

#include <sys/stat.h>

#include "engine/audio/SoundDecoder.h"

namespace engine {

MixingSoundDevice::MixingSoundDevice() : decoder_(SoundDecoder::current()) {}

MixingSoundDevice::~MixingSoundDevice() { MixingSoundDevice::close(); }

bool MixingSoundDevice::open(std::string& why) {
  if (loader_) return true;
  if (!decoder_.open(why)) return false;
  loader_ = std::make_unique<SoundLoader>(decoder_);
  return true;
}

void MixingSoundDevice::close() {
  mixer_.stopAll();
  mixer_.stopMusic();
  mixer_.setMusic(nullptr);
  sounds_.clear();
  if (!loader_) return;
  // The worker finishes the decode in hand before the decoder closes.
  loader_.reset();
  decoder_.close();
}

std::shared_ptr<const SoundBuffer> MixingSoundDevice::sound(const std::string& path) {
  if (!loader_) return nullptr;
  if (auto it = sounds_.find(path); it != sounds_.end()) return it->second;
  // Only a regular file is handed to the decoder; whether it decodes is known later.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
  // The buffer comes back still decoding, so a non-null answer means the file exists, not that it
  // decodes. Asking again finds the same buffer and starts no second decode.
  return sounds_[path] = loader_->load(path);
}

bool MixingSoundDevice::loadEffect(const std::string& path) { return sound(path) != nullptr; }

int MixingSoundDevice::playEffect(const std::string& path, bool loop) {
  auto it = sounds_.find(path);
  return it == sounds_.end() ? -1 : mixer_.play(it->second, loop, false);
}

int MixingSoundDevice::playVoice(const std::string& path) {
  auto it = sounds_.find(path);
  return it == sounds_.end() ? -1 : mixer_.play(it->second, false, true);
}

bool MixingSoundDevice::loadMusic(const std::string& path) {
  auto music = sound(path);
  // Handed on even when null, as close does, so a missing file does not leave the mixer with the
  // previous track.
  mixer_.setMusic(music);
  return music != nullptr;
}

std::vector<SoundDevice::FailedLoad> MixingSoundDevice::takeFailedLoads() {
  std::vector<FailedLoad> out;
  if (!loader_) return out;
  for (const SoundLoader::Failure& f : loader_->takeFailures()) {
    // Forgetting the path lets a later load try the file afresh; until then playEffect and
    // playVoice answer -1 for it.
    sounds_.erase(f.path);
    out.push_back({f.path, f.why});
  }
  return out;
}

void MixingSoundDevice::render(int16_t* out, size_t frames) {
  // This waits for the whole queue, not just the awaited sounds.
  if (loader_ && !mixer_.awaited().empty()) loader_->finishAll();
  mixer_.mix(out, frames);
}

}  // namespace engine
