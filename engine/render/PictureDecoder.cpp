#include "engine/render/PictureDecoder.h"

#include <malloc.h>

#include "engine/render/PictureCodec.h"

namespace engine {

PictureDecoder::Job::~Job() {
  if (image_) waiting_ -= image_->pixels.size();
}

bool PictureDecoder::Job::claim() {
  std::lock_guard lock(mutex_);
  const bool mine = !claimed_;
  claimed_ = true;
  return mine;
}

std::optional<Image> PictureDecoder::Job::take() {
  if (claim()) {
    ++takenUndone_;
    finish(decodeNow(path_));
  }
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return finished_; });
  std::optional<Image> image = std::move(image_);
  image_.reset();
  taken_ = true;
  if (image) waiting_ -= image->pixels.size();
  return image;
}

void PictureDecoder::Job::decodeHere() {
  if (claim()) finish(decodeNow(path_));
}

bool PictureDecoder::Job::isDone() const {
  std::lock_guard lock(mutex_);
  return finished_;
}

bool PictureDecoder::Job::wasTaken() const {
  std::lock_guard lock(mutex_);
  return taken_;
}

void PictureDecoder::Job::finish(std::optional<Image> image) {
  {
    std::lock_guard lock(mutex_);
    if (image) waiting_ += image->pixels.size();
    image_ = std::move(image);
    finished_ = true;
  }
  done_.notify_all();
}

PictureDecoder::PictureDecoder(int threads) {
  // Decoded pictures are large and short-lived: in mappings of their own, freeing one gives
  // its memory back at once instead of leaving it in some thread's heap.
  // (glibc's knob: other C libraries, Android's among them, have no such threshold.)
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  // Made here, once, rather than by whichever worker gets there first.
  PictureCodec::current();
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
  // Whatever never started is finished empty, so that nobody waits for it.
  for (auto& job : queue_) job->finish(std::nullopt);
}

std::shared_ptr<PictureDecoder::Job> PictureDecoder::decode(const std::string& path) {
  auto job = std::make_shared<Job>(path);
  if (threads_.empty()) return job;  // no worker would take it: decoded when taken
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(job);
  }
  wake_.notify_one();
  return job;
}

std::optional<Image> PictureDecoder::decodeNow(const std::string& path) {
  std::optional<Image> image = Image::loadFile(path);
  if (image) decoded_ += image->pixels.size();
  return image;
}

std::shared_ptr<PictureDecoder::Job> PictureDecoder::nextJob() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
  if (stopping_) return nullptr;
  std::shared_ptr<Job> job = std::move(queue_.front());
  queue_.pop_front();
  return job;
}

void PictureDecoder::work() {
  while (std::shared_ptr<Job> job = nextJob()) {
    if (job->claim()) job->finish(decodeNow(job->path_));
  }
  PictureCodec::current().workerEnds();
}

}  // namespace engine
