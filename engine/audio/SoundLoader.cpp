/*
 * Runs a queue of buffers through the decoder on one thread, which the first load starts. One
 * mutex guards the queue, the flags and the failures, but is released during a decode, so load and
 * takeFailures never wait for one. A single condition variable wakes both the worker and
 * finishAll, hence notify_all.
 */
#include "engine/audio/SoundLoader.h"

#include "engine/audio/SoundDecoder.h"

namespace engine {

SoundLoader::~SoundLoader() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    stopping_ = true;
    // Sounds not yet begun are dropped and stay Decoding for whoever still holds them.
    queue_.clear();
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

std::shared_ptr<SoundBuffer> SoundLoader::load(const std::string& path) {
  auto sound = std::make_shared<SoundBuffer>(path);
  {
    std::lock_guard<std::mutex> hold(lock_);
    queue_.push_back(sound);
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
  }
  changed_.notify_all();
  return sound;
}

void SoundLoader::work() {
  std::unique_lock<std::mutex> hold(lock_);
  while (true) {
    changed_.wait(hold, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) {
      hold.unlock();
      decoder_.threadEnds();
      return;
    }
    std::shared_ptr<SoundBuffer> sound = queue_.front();
    queue_.pop_front();
    // Set under the same hold as the pop, or finishAll could see an empty queue and return
    // mid-decode.
    busy_ = true;
    hold.unlock();
    std::string why;
    std::optional<Pcm> pcm = decoder_.decode(sound->path(), why);
    // finish would fail an empty result anyway; resetting it here also gets it listed, with a
    // reason.
    if (pcm && pcm->frames() == 0) {
      pcm.reset();
      why = "no samples";
    }
    const bool failed = !pcm;
    sound->finish(std::move(pcm));
    hold.lock();
    if (failed) failures_.push_back({sound->path(), why});
    busy_ = false;
    changed_.notify_all();
  }
}

void SoundLoader::finishAll() {
  std::unique_lock<std::mutex> hold(lock_);
  changed_.wait(hold, [this] { return stopping_ || (queue_.empty() && !busy_); });
}

std::vector<SoundLoader::Failure> SoundLoader::takeFailures() {
  std::lock_guard<std::mutex> hold(lock_);
  std::vector<Failure> out;
  out.swap(failures_);
  return out;
}

}  // namespace engine
