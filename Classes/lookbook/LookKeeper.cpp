#include "LookKeeper.h"

#include <algorithm>
#include <future>
#include <string>
#include <utility>

#include "LookBookStore.h"
#include "engine/base/BesideTheGame.h"
#include "engine/base/EventLog.h"

using namespace engine;

namespace LookKeeper {

namespace {

struct Keeping {
  std::future<LookBookStore::Keeping> job;
  Outcome outcome = Outcome::kNone;
  std::optional<Look> wornAgain;
};

Keeping& state() {
  static Keeping keeping;
  return keeping;
}

}  // namespace

Image Shrink(const Image& picture, int w, int h) {
  Image out{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  if (picture.width <= 0 || picture.height <= 0) return out;
  for (int y = 0; y < h; ++y) {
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
  Finish();
  const LookBookStore store = LookBookStore::InWritableFolder();
  state().outcome = Outcome::kWriting;
  state().job = std::async(engine::kBesideTheGame, [look, store, image = std::move(picture)] {
    const auto picturePng = image.encodePng();
    const auto thumbnailPng = Shrink(image, kThumbnailWidth, kThumbnailHeight).encodePng();
    if (!picturePng || !thumbnailPng) {
      return LookBookStore::Keeping{std::nullopt, "look book: the look's picture could not be encoded; it is not kept"};
    }
    return store.keep(look, *picturePng, *thumbnailPng);
  });
}

bool Pending() { return state().job.valid(); }

Outcome LastOutcome() { return state().outcome; }

std::optional<int> Finish() {
  if (!Pending()) return std::nullopt;
  const LookBookStore::Keeping kept = state().job.get();
  state().outcome = kept.id ? Outcome::kKept : Outcome::kNotKept;
  if (kept.id) {
    logf("look book: look %d kept", *kept.id);
  } else {
    log(kept.problem);
  }
  return kept.id;
}

void WearingAgain(const Look& look) { state().wornAgain = look; }

std::optional<Look> TakeWornAgain() { return std::exchange(state().wornAgain, std::nullopt); }

}  // namespace LookKeeper
