/*
 * Plays the opening prompt and the compliments, choosing a compliment by random number and handing
 * the sparkle sound along with it to the line player.
 */
#include "MakeUpPraise.h"

#include "activity/MakeUpChoices.h"
#include "engine/base/Random.h"

namespace {

constexpr const char* kSparkle = "make up sparkle.mp3";
constexpr const char* kPrompt = "it's time to do some make up.mp3";
constexpr unsigned kLineCount = 14;

}  // namespace

MakeUpPraise::MakeUpPraise()
    : lines_({"", "nice 1 .mp3", "hmm wonderful .mp3", "looking stunning .mp3", "i loved it .mp3", "superb .mp3",
              "aw awesome .mp3", "wow beautiful .mp3", "that's fantastic .mp3", "that's gorgeous .mp3",
              "that's fantastic .mp3", "marvelous .mp3", "it's totally new .mp3", "fabulous .mp3"}) {}

void MakeUpPraise::prompt() { lines_.SayFile(kPrompt); }

void MakeUpPraise::appreciation(bool lipsActive) {
  // The remainder runs from 0 to 13; 1 to 13 index the list directly, while 0 is settled by the
  // choices below.
  const unsigned r = engine::Random::shared().next() % kLineCount;
  if (r != 0) {
    lines_.Play(static_cast<int>(r), kSparkle);
    return;
  }
  // The first line fits what the player is doing.
  if (MakeUpChoices::Read(MakeUpChoices::Choice::kEyeBall) == 1) {
    // The eyeball choice is tested first, so it wins even while lips are on screen.
    lines_.PlayFile("this color suits my eyes .mp3", kSparkle);
  } else {
    lines_.PlayFile(lipsActive ? "that's great .mp3" : "nice 1 .mp3", kSparkle);
  }
}
