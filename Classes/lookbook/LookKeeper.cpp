/*
 * Runs one look-keeping job at a time and holds its future, its outcome and the look to wear again
 * in a single function-local state. Keep() stores the future, Pending() tells whether its result
 * is still unread, and Finish() reads it and settles the outcome. The job itself never touches
 * that state.
 */
#include "LookKeeper.h"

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

void Keep(const Look& look, Image picture) {
  // Settles an earlier job first, so its result is logged before its future and outcome are
  // replaced.
  Finish();
  const LookBookStore store = LookBookStore::InWritableFolder();
  state().outcome = Outcome::kWriting;
  state().job = std::async(engine::kBesideTheGame, [look, store, image = std::move(picture)] {
    const auto picturePng = image.encodePng();
    const auto thumbnailPng = image.shrunk(kThumbnailWidth, kThumbnailHeight).encodePng();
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
  // get() leaves the future invalid, so a second Finish() returns nothing at once.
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
