#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/SoundBuffer.h"

namespace engine {

class SoundDecoder;

// Decodes sound files on a worker thread of its own, in the order asked, so that a load never
// holds up a frame. However slow the decoder, a sound asked for is decoding until it is ready
// or has failed for a reason of its own (there is no deadline), and `failures` tells the
// drawing thread which failed and why.
class SoundLoader {
 public:
  explicit SoundLoader(SoundDecoder& decoder) : decoder_(decoder) {}
  ~SoundLoader();
  SoundLoader(const SoundLoader&) = delete;
  SoundLoader& operator=(const SoundLoader&) = delete;

  // The sound of `path`, decoding from now on.
  std::shared_ptr<SoundBuffer> load(const std::string& path);
  // Waits until every sound asked for is ready or failed (a render, which is not live, waits
  // for its sounds as a device would have played them).
  void finishAll();
  struct Failure {
    std::string path, why;
  };
  // The loads that failed since the last call.
  std::vector<Failure> takeFailures();

 private:
  void work();

  SoundDecoder& decoder_;
  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<std::shared_ptr<SoundBuffer>> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::vector<Failure> failures_;
  std::thread worker_;
};

}  // namespace engine
