#include <gtest/gtest.h>

#include "GameFixture.h"
#include "activity/MakeUpChoices.h"
#include "engine/base/Random.h"
#include "makeup/MakeUpPraise.h"

namespace gametest {
namespace {

using MakeUpChoicesTest = GameFixture;
using MakeUpChoices::Choice;

TEST_F(MakeUpChoicesTest, EachChoiceLandsInItsGlobalWithItsEncoding) {
  struct Row {
    Choice choice;
    int* global;
    int item;
    int stored;
  };
  const Row rows[] = {
      {Choice::kEyeBall, &eye_ball, 3, 3},         {Choice::kLips, &lips, 10, 10},
      {Choice::kEyeLashes, &eye_lashes, 1, 1},     {Choice::kEyeShadow, &eye_shadow, 4, 4},
      {Choice::kEarrings, &selectedItam[4], 5, 5}, {Choice::kBlush, &blush, 7, 7},
      {Choice::kHair, &selectedItam[3], 7, 6},     {Choice::kHair, &selectedItam[3], 1, 0},
  };
  for (const Row& r : rows) {
    MakeUpChoices::PutOn(r.choice, r.item);
    EXPECT_EQ(*r.global, r.stored) << r.item;
    EXPECT_EQ(MakeUpChoices::Item(r.choice), r.item);
    MakeUpChoices::TakeOff(r.choice);
    EXPECT_EQ(*r.global, 0);
  }
  // No hair choice shows the first hair picture, like hair item 1.
  EXPECT_EQ(MakeUpChoices::Item(Choice::kHair), 1);
  EXPECT_TRUE(MakeUpChoices::HairPiecesShown(6));
  EXPECT_FALSE(MakeUpChoices::HairPiecesShown(1));
  EXPECT_FALSE(MakeUpChoices::HairPiecesShown(0));
}

TEST_F(MakeUpChoicesTest, ValuesOutOfRangeReadAsThePlainLookAndAreLoggedOnce) {
  lips = 11;
  selectedItam[3] = 10;  // hair item 11 does not exist
  eye_ball = -1;
  selectedItam[2] = 8;  // dress-up category 2 has 7 items
  EXPECT_EQ(MakeUpChoices::Read(Choice::kLips), 0);
  EXPECT_EQ(MakeUpChoices::Item(Choice::kHair), 1);
  EXPECT_EQ(MakeUpChoices::Read(Choice::kEyeBall), 0);
  EXPECT_EQ(MakeUpChoices::DressUpItem(2, 7), 0);
  EXPECT_EQ(count("out of range"), 4u);
  // The dress-up room's hair and earrings are the make-up entries.
  MakeUpChoices::PutOn(Choice::kHair, 4);
  MakeUpChoices::PutOn(Choice::kEarrings, 10);
  EXPECT_EQ(MakeUpChoices::DressUpItem(MakeUpChoices::kDressUpHairCategory, 9), 3);
  EXPECT_EQ(MakeUpChoices::DressUpItem(MakeUpChoices::kDressUpEarringsCategory, 10), 10);
  MakeUpChoices::SetDressUpItem(MakeUpChoices::kDressUpHairCategory, 9);
  EXPECT_EQ(MakeUpChoices::Item(Choice::kHair), 10);
  // A put-on of an item that does not exist changes nothing.
  MakeUpChoices::PutOn(Choice::kBlush, 11);
  EXPECT_EQ(blush, 0);
}

// The first of the fourteen compliments fits what she wears: her eyes when they have the
// first colour, else the lips while their panel is open, else a plain "nice one".
TEST_F(MakeUpChoicesTest, TheFirstComplimentSpeaksOfHerEyesThenOfHerLips) {
  uint64_t seed = 1;
  for (;; ++seed) {
    engine::Random probe(seed);
    if (probe.next() % 14 == 0) break;
  }
  const struct {
    int eyeBall;
    bool lipsActive;
    const char* line;
  } cases[] = {
      {1, true, "this color suits my eyes .mp3"},
      {1, false, "this color suits my eyes .mp3"},
      {2, true, "that's great .mp3"},
      {0, false, "nice 1 .mp3"},
  };
  MakeUpPraise praise;
  for (const auto& c : cases) {
    eye_ball = c.eyeBall;
    engine::Random::shared().reseed(seed);
    events.clear();
    praise.appreciation(c.lipsActive);
    EXPECT_EQ(count(std::string("\"file\":\"") + c.line + "\""), 1u) << c.eyeBall << " " << c.lipsActive;
    EXPECT_EQ(count("\"file\":\"make up sparkle.mp3\""), 1u);
  }
}

}  // namespace
}  // namespace gametest
