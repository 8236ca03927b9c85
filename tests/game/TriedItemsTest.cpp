// What the make-up table and the dress-up room hold while a child tries item after item: the
// pictures on show and those of the panel's page, not every one tried.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "dressup/P4_DressUp.h"
#include "engine/runtime/Services.h"
#include "makeup/P3_MakeUp_View.h"

using namespace engine;

namespace gametest {
namespace {

class TriedItemsTest : public GameFixture {
 protected:
  // A point of the 768 x 1024 canvas the layouts use, in design points.
  static Vec2 canvas(float x, float y) { return {x * 320 / 768, y * 568 / 1024}; }
  static bool held(const std::string& name) { return Services::textures().contains(name); }
  void tapCanvas(float x, float y, double wait) {
    tap(canvas(x, y));
    seconds(wait);
  }
};

TEST_F(TriedItemsTest, TheMakeUpTableHoldsTheHairOnShowAndThePageAheadOnly) {
  WhichCharacter = 1;
  run(P3_MakeUp_View::scene());
  seconds(3);
  EXPECT_TRUE(held("makeup_Hair2.png") && held("makeup_Hair3.png")) << "the first page, ahead of a tap";
  tapCanvas(697, 519, 0.5);  // hair 2
  tapCanvas(697, 335, 0.5);  // hair 3
  tapCanvas(705, 245, 1.0);  // the next page: 4 to 6
  EXPECT_TRUE(held("makeup_Hair6.png")) << "the page shown, ahead of a tap";
  tapCanvas(697, 708, 0.5);  // hair 4
  EXPECT_TRUE(held("makeup_Hair4.png"));
  EXPECT_FALSE(held("makeup_Hair2.png")) << "taken off, and off the page";
  EXPECT_FALSE(held("makeup_Hair3.png"));
  tapCanvas(596, 114, 1.0);  // the lips
  EXPECT_FALSE(held("makeup_Hair6.png")) << "the hair panel is gone";
  EXPECT_TRUE(held("makeup_Hair4.png")) << "still worn";
  EXPECT_TRUE(held("makeup_lips_1.png"));
}

TEST_F(TriedItemsTest, TheDressUpRoomHoldsTheOutfitsWornAndThePageAheadOnly) {
  WhichCharacter = 2;
  run(P4_DressUp::scene());
  seconds(3.5);
  EXPECT_TRUE(held("P4_CharDressup_Use_1_4.png")) << "the first page of dresses, ahead of a tap";
  tapCanvas(690, 660, 1.0);  // the second dress
  tapCanvas(690, 546, 1.0);  // the third
  EXPECT_TRUE(held("P4_CharDressup_Use_1_3.png"));
  tapCanvas(198, 65, 1.5);  // the stockings
  EXPECT_TRUE(held("P4_CharDressup_Use_1_3.png")) << "worn";
  EXPECT_FALSE(held("P4_CharDressup_Use_1_2.png")) << "taken off, and its page gone";
  EXPECT_FALSE(held("P4_CharDressup_Use_1_4.png"));
  EXPECT_TRUE(held("P4_CharDressup_Use_2_5.png")) << "the stockings' first page";
  tapCanvas(696, 248, 1.0);  // their second page
  EXPECT_TRUE(held("P4_CharDressup_Use_2_7.png"));
}

}  // namespace
}  // namespace gametest
