// The salon's tools on the strands, run on the real scene with the fixed step.

#include <cmath>
#include <functional>

#include "DesignSpace.h"
#include "GameFixture.h"
#include "HairSalon.h"
#include "salon/Colouring.h"
#include "salon/Cutting.h"
#include "salon/StrandSprite.h"
#include "salon/Styling.h"
#include "salon/Washing.h"

namespace gametest {
namespace {

using engine::Vec2;

class SalonToolsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    WhichCharacter = 1;
    auto scene = HairSalon::scene();
    salon = dynamic_cast<HairSalon*>(scene->children().front().get());
    run(scene);
    seconds(1.6);  // past the opening reset
    context = {
        salon, &salon->hair(), &salon->visuals(), &salon->character(), &start, &colour, StrandTests(DesignSpace::S())};
  }

  // A new salon for the next case of a table.
  void fresh() {
    TearDown();
    SetUp();
  }
  Hair& hair() { return salon->hair(); }
  StrandSprite& front(int i) { return *hair().front()[i].sprite; }
  // The point a `fraction` of the way from the strand's root to its tip.
  static Vec2 along(const StrandSprite& s, float fraction) {
    const engine::Size size = s.textureRect().size;
    const float rootY = size.height * 0.04f;
    return s.nodeToParentTransform().apply(Vec2{size.width / 2, rootY + fraction * (size.height - rootY)});
  }

  HairSalon* salon = nullptr;
  Vec2 start;
  salon::Rgb colour{10, 200, 30};
  ToolContext context;
};

constexpr int kHairline = 20;  // a front strand on the forehead's hairline

TEST_F(SalonToolsTest, CutsEndAStrandAtTheFingerAndNeverLengthenOne) {
  for (int tool = 0; tool < 3; ++tool) {
    fresh();
    Cutting cutting(context);
    StrandSprite& s = front(kHairline);
    const Vec2 p = along(s, 0.5f);
    std::vector<float> before;
    for (auto* set : {&hair().front(), &hair().back()}) {
      for (auto& st : *set) before.push_back(st.sprite->scaleY());
    }
    const std::function<void(Vec2)> cuts[] = {[&](Vec2 q) { cutting.SccisorMethod(q); },
                                              [&](Vec2 q) { cutting.TrimmerMethod(q); },
                                              [&](Vec2 q) { cutting.RazorMethod(q); }};
    cuts[tool](p);
    // The cut length counts the whole picture, the 4 % below the root included.
    const Vec2 root = s.position(), tip = along(s, 1);
    const float reach = std::hypot(p.x - root.x, p.y - root.y);
    EXPECT_NEAR(std::hypot(tip.x - root.x, tip.y - root.y), 0.96f * reach, 1.0f) << "tool " << tool;
    EXPECT_TRUE(s.isVisible());
    size_t i = 0;
    for (auto* set : {&hair().front(), &hair().back()}) {
      for (auto& st : *set) EXPECT_LE(st.sprite->scaleY(), before[i++] + 1e-6f) << "tool " << tool;
    }
  }
}

TEST_F(SalonToolsTest, AShortStrandIsLeftByTheScissorsStubbedByTheTrimmerAndShavedByTheRazor) {
  const float S = DesignSpace::S(), sy = DesignSpace::sy(), sx = DesignSpace::sx();
  const struct {
    int tool;  // 0 scissors, 1 trimmer, 2 razor
    float scaleX, scaleY;
    bool visible;
  } cases[] = {{0, sx, 0.2f * sy, true}, {1, 0.04f * S, 0.04f * S, true}, {2, sx, 0.2f * sy, false}};
  for (const auto& c : cases) {
    fresh();
    Cutting cutting(context);
    StrandSprite& s = front(kHairline);
    s.setScaleY(0.2f * sy);
    const Vec2 p = along(s, 0.5f);
    if (c.tool == 0) cutting.SccisorMethod(p);
    if (c.tool == 1) cutting.TrimmerMethod(p);
    if (c.tool == 2) cutting.RazorMethod(p);
    EXPECT_FLOAT_EQ(s.scaleX(), c.scaleX) << "tool " << c.tool;
    EXPECT_FLOAT_EQ(s.scaleY(), c.scaleY) << "tool " << c.tool;
    EXPECT_EQ(s.isVisible(), c.visible) << "tool " << c.tool;
  }
}

TEST_F(SalonToolsTest, StubsAndShavedStrandsAreNotStyled) {
  using Tool = std::function<void(const ToolContext&, Vec2)>;
  const Tool tools[] = {[](const ToolContext& c, Vec2 p) { Styling(c).StraightMethod(p); },
                        [](const ToolContext& c, Vec2 p) { Styling(c).CurlMethod(p); },
                        [](const ToolContext& c, Vec2 p) { Styling(c).SoftCurlMethod(p); },
                        [](const ToolContext& c, Vec2 p) { Colouring(c).ColorMethod(p); },
                        [](const ToolContext& c, Vec2 p) { Styling(c).BlowerMethod(p); },
                        [this](const ToolContext& c, Vec2 p) {
                          start = p;
                          Styling(c).combStart(p);
                          Styling(c).CombMethod(p - Vec2{0, 40});
                        }};
  for (const Tool& tool : tools) {
    for (bool stub : {true, false}) {
      fresh();
      StrandSprite& s = front(kHairline);
      if (stub) {
        s.setScale(0.04f * DesignSpace::S());
      } else {
        s.setVisible(false);
      }
      const Vec2 p = along(s, 0.3f);
      const float rotation = s.rotation();
      const auto colourBefore = s.color();
      const std::string picture = s.textureName();
      tool(context, p);
      EXPECT_EQ(s.rotation(), rotation) << (stub ? "stub" : "shaved");
      EXPECT_EQ(s.textureName(), picture) << (stub ? "stub" : "shaved");
      EXPECT_TRUE(s.color() == colourBefore) << (stub ? "stub" : "shaved");
    }
  }
}

TEST_F(SalonToolsTest, OilGrowsAShavedStrandBackToItsCapAndLeavesLongOnesAlone) {
  Cutting cutting(context);
  const float S = DesignSpace::S();
  StrandSprite& s = front(kHairline);
  s.setVisible(false);
  s.setScaleY(0.1f * S);
  const Vec2 root = s.position();
  for (int move = 0; move < 20; ++move) cutting.HairOilMethod(root);
  EXPECT_TRUE(s.isVisible());
  EXPECT_FLOAT_EQ(s.scaleX(), DesignSpace::sx());
  EXPECT_GE(s.scaleY(), S);
  EXPECT_LT(s.scaleY(), 1.1f * S + 1e-5f);
  StrandSprite& tallest = front(48);  // the default style's longest, 1.098 sy
  const float length = tallest.scaleY();
  cutting.HairOilMethod(tallest.position());
  EXPECT_EQ(tallest.scaleY(), length);
}

TEST_F(SalonToolsTest, EachShowerMoveWetsAtMostOneStrandOfEachSet) {
  Washing washing(context);
  const Vec2 p = DesignSpace::pos(480, 760);
  auto hanging = [&](const std::vector<Hair::Strand>& set) {
    int n = 0;
    for (const auto& st : set) n += st.sprite->rotation() == 180;
    return n;
  };
  for (int move = 1; move <= 5; ++move) {
    washing.Shower_Method(p);
    EXPECT_LE(hanging(hair().front()), move);
    EXPECT_LE(hanging(hair().back()), move);
  }
  EXPECT_GE(hanging(hair().front()), 2) << "the strands under the spray hang one by one";
}

TEST_F(SalonToolsTest, TheCombHoldsTheFirstTenStrandsUnderTheFingerAndDragsThemDown) {
  Styling styling(context);
  const Vec2 p = DesignSpace::pos(386, 790);
  std::vector<int> under;
  for (int i = 0; i < static_cast<int>(hair().front().size()); ++i) {
    if (StrandTests::isUnder(front(i), p)) under.push_back(i);
  }
  ASSERT_GT(under.size(), 10u) << "a thick bunch";
  start = p;
  styling.combStart(p);
  styling.CombMethod(p - Vec2{0, 60});
  for (int i = 0; i < static_cast<int>(hair().front().size()); ++i) {
    const bool held = std::find(under.begin(), under.begin() + 10, i) != under.begin() + 10;
    EXPECT_EQ(hair().front()[i].combMark, held) << i;
    if (held) {
      EXPECT_FLOAT_EQ(front(i).rotation(), 180) << i;
    }
  }
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

TEST_F(SalonToolsTest, EnteringClearsTheMakeUpChoicesButNotTheOutfits) {
  for (int& item : selectedItam) item = 7;
  eye_ball = eye_lashes = blush = lips = eye_shadow = 3;
  auto scene = HairSalon::scene();
  for (int i = 0; i < 15; ++i) EXPECT_EQ(selectedItam[i], i >= 1 && i <= 6 ? 0 : 7) << i;
  for (int v : {eye_ball, eye_lashes, blush, lips, eye_shadow}) EXPECT_EQ(v, 0);
  EXPECT_EQ(RunningView, 1);
}

}  // namespace
}  // namespace gametest
