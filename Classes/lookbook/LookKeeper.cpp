/*
 * Splits the saving of a look into slow encoding on another thread and a later write by the caller
 * of Finish(). Keep() starts the encoding and leaves the job in a single slot; Finish() empties
 * the slot, waits for the result and hands it to the store. With one slot, at most one look is
 * pending at a time.
 */
#include "LookKeeper.h"

#include <algorithm>
#include <future>
#include <string>

#include "LookBookStore.h"
#include "engine/base/BesideTheGame.h"
#include "engine/base/EventLog.h"

using namespace engine;

namespace LookKeeper {

namespace {

struct Encoded {
  std::optional<std::string> picture;
  std::optional<std::string> thumbnail;
};

struct Job {
  Look look;
  std::future<Encoded> encoding;
};

std::optional<Job>& pending() {
  static std::optional<Job> job;
  return job;
}

}  // namespace

Image Shrink(const Image& picture, int w, int h) {
  Image out{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  // An empty picture has no pixels to average, so the result stays all zero at the size asked for.
  if (picture.width <= 0 || picture.height <= 0) return out;
  for (int y = 0; y < h; ++y) {
    // The source rows averaged into row y: from 1024 rows to 256, row 1 takes rows 4 to 7. When
    // enlarging, both bounds can be equal, and max() then still gives one row; without it the
    // division by n below would be by zero.
    const int y0 = y * picture.height / h, y1 = std::max(y0 + 1, (y + 1) * picture.height / h);
    for (int x = 0; x < w; ++x) {
      const int x0 = x * picture.width / w, x1 = std::max(x0 + 1, (x + 1) * picture.width / w);
      unsigned sum[4] = {};
      for (int sy = y0; sy < y1; ++sy) {
        for (int sx = x0; sx < x1; ++sx) {
          const uint8_t* p = picture.at(sx, sy);
          for (int k = 0; k < 4; ++k) sum[k] += p[k];
        }
      }
      const auto n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
      uint8_t* q = out.at(x, y);
      for (int k = 0; k < 4; ++k) q[k] = static_cast<uint8_t>(sum[k] / n);
    }
  }
  return out;
}

void Keep(const Look& look, Image picture) {
  // Writes a look still pending before its slot is reused, so none is dropped and numbers follow
  // the order of Keep().
  Finish();
  // The task owns its picture, so it does not depend on the caller's image staying alive.
  pending() = Job{look, std::async(engine::kBesideTheGame, [image = std::move(picture)] {
                    return Encoded{image.encodePng(), Shrink(image, kThumbnailWidth, kThumbnailHeight).encodePng()};
                  })};
}

bool Pending() { return pending().has_value(); }

std::optional<int> Finish() {
  if (!pending()) return std::nullopt;
  Job job = std::move(*pending());
  // The slot is freed before the wait and the write, so a look that fails is not tried again.
  pending().reset();
  const Encoded encoded = job.encoding.get();
  if (!encoded.picture || !encoded.thumbnail) {
    log("look book: the look's picture could not be encoded; it is not kept");
    return std::nullopt;
  }
  const auto id = LookBookStore::InWritableFolder().keep(job.look, *encoded.picture, *encoded.thumbnail);
  if (id) logf("look book: look %d kept", *id);
  return id;
}

}  // namespace LookKeeper
