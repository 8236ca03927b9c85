// The strand tests every salon tool shares, against hand-computed cases.

#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "salon/StrandTests.h"

namespace {

using engine::Rect;
using engine::Sprite;
using engine::Vec2;

constexpr double kS = (320.0 / 768 + 568.0 / 1024) / 2;

// A 64 x 215 strand rooted at (100, 100) like the salon's: anchor (0.5, 0.04), so the root is
// 8.6 units above the picture's lower edge.
std::shared_ptr<Sprite> strand(float rotation, float scaleX, float scaleY) {
  auto s = engine::makeNode<Sprite>();
  s->setTextureRect(Rect{0, 0, 64, 215});
  s->setAnchorPoint({0.5f, 0.04f});
  s->setPosition({100, 100});
  s->setRotation(rotation);
  s->setScaleX(scaleX);
  s->setScaleY(scaleY);
  return s;
}

TEST(StrandTests, APointIsUnderAStrandOnlyOnItsTurnedAndScaledPicture) {
  // Turned a quarter clockwise it points right; twice as long, half as wide: its picture covers
  // x 82.8 to 512.8 and y 84 to 116 (the picture's left edge is on the upper side).
  const auto s = strand(90, 0.5f, 2);
  const struct {
    Vec2 p;
    bool under;
  } cases[] = {
      {{300, 100}, true},   // on the middle line
      {{510, 100}, true},   // near the tip
      {{520, 100}, false},  // past the tip
      {{90, 100}, true},    // just behind the root, on the picture's foot
      {{300, 115}, true},   // near its upper edge
      {{300, 120}, false},  // beyond it
      {{300, 85}, true},    // near its lower edge
      {{100, 300}, false},  // where it would be, untwisted
  };
  for (const auto& c : cases) EXPECT_EQ(StrandTests::isUnder(*s, c.p), c.under) << c.p.x << ", " << c.p.y;
  // A hidden strand is hit all the same: visibility is the tools' own test.
  s->setVisible(false);
  EXPECT_TRUE(StrandTests::isUnder(*s, {300, 100}));
  // A rotation above a full turn draws and hits as its remainder.
  EXPECT_EQ(StrandTests::isUnder(*strand(450, 0.5f, 2), {300, 100}), true);
}

TEST(StrandTests, AStubIsNotPresent) {
  const StrandTests tests(kS);
  EXPECT_TRUE(tests.isPresent(*strand(0, 320.0f / 768, 1)));
  EXPECT_FALSE(tests.isPresent(*strand(0, static_cast<float>(0.04 * kS), 1)));
  // A strand of no length is still present.
  EXPECT_TRUE(tests.isPresent(*strand(0, 320.0f / 768, 0)));
}

TEST(StrandTests, TheProbesBoxHoldsARootOnItsEdge) {
  auto probe = engine::makeNode<Sprite>();
  probe->setTextureRect(Rect{0, 0, 30, 30});
  probe->setPosition({85, 100});  // box x 70 to 100
  const auto s = strand(0, 1, 1);
  EXPECT_TRUE(StrandTests::rootUnderProbe(*s, *probe));
  probe->setPosition({84.99f, 100});
  EXPECT_FALSE(StrandTests::rootUnderProbe(*s, *probe));
  probe->setScale(2);  // the razor's bigger probe reaches it again
  EXPECT_TRUE(StrandTests::rootUnderProbe(*s, *probe));
}

TEST(StrandTests, TheCutLengthEndsTheStrandAtThePoint) {
  const auto s = strand(0, 1, 1);
  EXPECT_DOUBLE_EQ(StrandTests::cutLength(*s, {130, 140.9f}), 50.0 / 215);  // 50.9 units away, in whole units
  EXPECT_DOUBLE_EQ(StrandTests::cutLength(*s, {100, 100}), 0);
  EXPECT_DOUBLE_EQ(StrandTests::cutLength(*s, {100, 530}), 2.0);
}

}  // namespace
