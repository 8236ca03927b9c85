#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

// Decodes picture files on worker threads, so that building a scene never waits for a
// decode and the drawing thread only uploads.
class PictureDecoder {
 public:
  // One file's decode: done once, its pixels taken once.
  class Job {
   public:
    explicit Job(std::string path) : path_(std::move(path)) {}
    ~Job();
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    // The pixels: decoded here and now if no worker has started on them (rather than wait
    // behind the queue), else once the worker is done. Nothing once taken or if it failed.
    std::optional<Image> take();
    bool isDone() const;
    // Decodes here and now unless a thread has started on it; the pixels wait to be taken.
    void decodeHere();
    // Done, and its pixels taken.
    bool wasTaken() const;

   private:
    friend class PictureDecoder;
    // Claims the job for the calling thread; false if another thread has it already.
    bool claim();
    void finish(std::optional<Image> image);

    std::string path_;
    mutable std::mutex mutex_;
    std::condition_variable done_;
    bool claimed_ = false;
    bool finished_ = false;
    bool taken_ = false;
    std::optional<Image> image_;
  };

  explicit PictureDecoder(int threads);
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  std::shared_ptr<Job> decode(const std::string& path);
  // Without workers (a browser page without threads) a job waits until it is taken or
  // decoded here.
  bool hasWorkers() const { return !threads_.empty(); }
  // Decodes on the calling thread.
  static std::optional<Image> decodeNow(const std::string& path);
  // Decoded pixels waiting to be taken.
  static size_t waitingBytes() { return waiting_.load(); }
  // Jobs decoded by the thread that took them, because no worker had started on them.
  static size_t takenUndone() { return takenUndone_.load(); }
  // Pixel bytes decoded since the start, on any thread.
  static size_t decodedBytes() { return decoded_.load(); }

 private:
  // The next job of the queue, once there is one; null when the decoder stops.
  std::shared_ptr<Job> nextJob();
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Job>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
  static inline std::atomic<size_t> waiting_{0};
  static inline std::atomic<size_t> decoded_{0};
  static inline std::atomic<size_t> takenUndone_{0};
};

}  // namespace engine
