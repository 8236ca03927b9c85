// The salon's tools on the strands, run on the real scene with the fixed step.

#include <cmath>
#include <functional>
#include <set>

#include "GameFixture.h"
#include "activity/GirlPicture.h"
#include "common/DesignSpace.h"
#include "engine/render/Image.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SpriteBatch.h"
#include "salon/Colouring.h"
#include "salon/Cutting.h"
#include "salon/HairSalon.h"
#include "salon/StrandSprite.h"
#include "salon/Styling.h"
#include "salon/Washing.h"

namespace gametest {
namespace {

using engine::Vec2;

// Holds a running salon and a ToolContext for it, so a test can call a tool's method directly or
// go the whole way through touches. The context points at this fixture's start and colour, so a
// tool sees later changes to them without a new context.
class SalonToolsTest : public GameFixture {
 protected:
  // WhichCharacter is set before the scene is built, so a test that wants another girl changes the
  // member girl and then calls fresh. The context is filled last because it takes addresses inside
  // the finished salon.
  void SetUp() override {
    GameFixture::SetUp();
    WhichCharacter = girl;
    auto scene = HairSalon::scene();
    salon = dynamic_cast<HairSalon*>(scene->children().front().get());
    run(scene);
    seconds(1.6);  // past the opening reset
    context = {
        salon, &salon->hair(), &salon->visuals(), &salon->character(), &start, &colour, StrandTests(DesignSpace::S())};
  }

  // A new salon for the next case of a table.
  void fresh() {
    // The old salon goes away here, so strands, tools and other references taken before the call
    // must be fetched or built again after it.
    TearDown();
    SetUp();
  }
  Hair& hair() { return salon->hair(); }
  StrandSprite& front(int i) { return *hair().front()[i].sprite; }
  // The point a `fraction` of the way from the strand's root to its tip.
  static Vec2 along(const StrandSprite& s, float fraction) {
    // The root lies 4 % up the picture, not at its lower edge. For a picture 100 high, fraction
    // 0.5 gives y = 4 + 48 = 52 and fraction 1 gives the tip at 100. The node's transform then
    // brings in the strand's turn, scale and position.
    const engine::Size size = s.textureRect().size;
    const float rootY = size.height * 0.04f;
    return s.nodeToParentTransform().apply(Vec2{size.width / 2, rootY + fraction * (size.height - rootY)});
  }

  // A salon-layer point as the design point a finger touches.
  Vec2 screen(Vec2 layerPoint) const { return salon->convertToWorldSpace(layerPoint); }
  // Points are in the salon layer and are converted here. A step follows each touch, so the start
  // and the move are handled in separate frames; the finger stays down until lift.
  void drag(Vec2 from, Vec2 to) {
    touch(engine::TouchPhase::Began, screen(from));
    steps(1);
    touch(engine::TouchPhase::Moved, screen(to));
    steps(1);
  }
  void lift(Vec2 at) {
    touch(engine::TouchPhase::Ended, screen(at));
    steps(1);
  }

  int girl = 1;
  HairSalon* salon = nullptr;
  Vec2 start;
  salon::Rgb colour{10, 200, 30};
  ToolContext context;
};

constexpr int kHairline = 20;  // a front strand on the forehead's hairline

// Whether `picture` has paint at `fraction` of its size (x from the left, y from the bottom).
bool drawnAt(const std::string& picture, Vec2 fraction) {
  const auto image = engine::Image::loadFile(std::string(GGP_ASSET_DIR) + "/" + picture);
  if (!image) return false;
  const int x = static_cast<int>(fraction.x * image->width), y = static_cast<int>((1 - fraction.y) * image->height);
  if (x < 0 || y < 0 || x >= image->width || y >= image->height) return false;
  return image->at(x, y)[3] > 128;
}

// Runs the three cutting tools on the same strand in the same way, each in a new salon. Besides
// the aimed strand it watches all the others, since a cut reaches whatever lies under the finger.
TEST_F(SalonToolsTest, CutsEndAStrandAtTheFingerAndNeverLengthenOne) {
  for (int tool = 0; tool < 3; ++tool) {
    fresh();
    Cutting cutting(context);
    StrandSprite& s = front(kHairline);
    const Vec2 p = along(s, 0.5f);
    // The lengths are stored for the front set and then the back set; the loop at the end walks
    // them in the same order with one running index.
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
    // The finger's distance from the root becomes the length of the whole picture. With a reach of
    // 100, root to tip therefore measures 96.
    const float reach = std::hypot(p.x - root.x, p.y - root.y);
    EXPECT_NEAR(std::hypot(tip.x - root.x, tip.y - root.y), 0.96f * reach, 1.0f) << "tool " << tool;
    EXPECT_TRUE(s.isVisible());
    size_t i = 0;
    for (auto* set : {&hair().front(), &hair().back()}) {
      for (auto& st : *set) EXPECT_LE(st.sprite->scaleY(), before[i++] + 1e-6f) << "tool " << tool;
    }
  }
}

// A piece cut off a lock is that lock's part beyond the cut, hanging as it hung, not the
// whole lock squashed into a clump and spun: it drops away under the cut and is gone soon.
TEST_F(SalonToolsTest, ACutPieceIsTheLocksEndAndFallsAway) {
  Cutting cutting(context);
  for (int strand : {kHairline, 40, 120}) {
    SCOPED_TRACE("strand " + std::to_string(strand));
    StrandSprite& s = front(strand);
    // The point and the length passed below must agree: the cut is at 0.6, so 0.4 of the picture
    // is left for the piece. A strand picture 100 high gives a piece 40 high.
    const Vec2 p = along(s, 0.6f);
    const size_t children = salon->children().size();
    // Remembering the children from before the cut is how the new piece is told apart from the
    // salon's own nodes.
    std::set<const engine::Node*> before;
    for (const auto& child : salon->children()) before.insert(child.get());
    cutting.ParticleGenerator(s, p, s.scaleY() * 0.6);
    ASSERT_EQ(salon->children().size(), children + 1);
    const engine::Sprite* piece = nullptr;
    for (const auto& child : salon->children()) {
      if (!before.count(child.get())) piece = dynamic_cast<const engine::Sprite*>(child.get());
    }
    ASSERT_TRUE(piece);
    EXPECT_NEAR(piece->textureRect().size.height, s.textureRect().size.height * 0.4f, 0.5f) << "the end beyond the cut";
    EXPECT_FLOAT_EQ(piece->textureRect().origin.y, s.textureRect().origin.y) << "from the tip";
    EXPECT_FLOAT_EQ(piece->rotation(), s.rotation());
    EXPECT_FLOAT_EQ(piece->scaleY(), s.scaleY());
    EXPECT_EQ(piece->isFlipX(), s.isFlipX());
    EXPECT_NEAR(piece->position().x, p.x, 0.01f);
    EXPECT_NEAR(piece->position().y, p.y, 0.01f);
    seconds(0.2);
    EXPECT_LT(piece->position().y, p.y) << "it falls";
    seconds(0.3);
    bool gone = true;
    // Only the addresses are compared. The piece may already be destroyed, so it must not be read
    // through its pointer here.
    for (const auto& child : salon->children()) gone = gone && child.get() != piece;
    EXPECT_TRUE(gone) << "it is gone";
  }
}

// At 0.2 sy the strand is too short for an ordinary cut, and the three tools part ways. The
// scissors change nothing, the trimmer sets both scales to 0.04 S, and the razor hides the strand
// but keeps its scales.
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
    // Taken after the shortening, so the finger really lies on what is left of the strand.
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
  // The tools are wrapped as functions that build their object for a single call, so each gets the
  // context of the salon made just before it by fresh.
  const Tool tools[] = {[](const ToolContext& c, Vec2 p) { Styling(c).StraightMethod(p); },
                        [](const ToolContext& c, Vec2 p) { Styling(c).CurlMethod(p); },
                        [](const ToolContext& c, Vec2 p) { Styling(c).SoftCurlMethod(p); },
                        [](const ToolContext& c, Vec2 p) { Colouring(c).ColorMethod(p); },
                        [](const ToolContext& c, Vec2 p) { Styling(c).BlowerMethod(p); },
                        [this](const ToolContext& c, Vec2 p) {
                          // The context holds the address of start, so writing the member here is
                          // how the comb learns where the stroke began. combStart and CombMethod
                          // run on two separate Styling objects and share only what lies behind
                          // the context.
                          start = p;
                          Styling(c).combStart(p);
                          Styling(c).CombMethod(p - Vec2{0, 40});
                        }};
  for (const Tool& tool : tools) {
    for (bool stub : {true, false}) {
      fresh();
      StrandSprite& s = front(kHairline);
      if (stub) {
        // The same scale the trimmer leaves behind; the other case only hides the strand, as the
        // razor does.
        s.setScale(0.04f * DesignSpace::S());
      } else {
        s.setVisible(false);
      }
      const Vec2 p = along(s, 0.3f);
      // Turn, colour and picture are compared together because the tools differ in which of them
      // they would change on an ordinary strand.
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
  // Starts hidden and far below the cap S, so the oil has to show the strand, restore its width to
  // sx and lengthen it.
  s.setScaleY(0.1f * S);
  const Vec2 root = s.position();
  for (int move = 0; move < 20; ++move) cutting.HairOilMethod(root);
  EXPECT_TRUE(s.isVisible());
  EXPECT_FLOAT_EQ(s.scaleX(), DesignSpace::sx());
  // Growth goes by steps and may pass S with the last one, so the end is accepted from S up to 1.1
  // S. Twenty moves are ample, and the upper bound shows that the extra ones add nothing.
  EXPECT_GE(s.scaleY(), S);
  EXPECT_LT(s.scaleY(), 1.1f * S + 1e-5f);
  StrandSprite& tallest = front(48);  // the default style's longest, 1.098 sy
  const float length = tallest.scaleY();
  // This strand is already above its cap, and the oil must neither lengthen it nor cut it back.
  cutting.HairOilMethod(tallest.position());
  EXPECT_EQ(tallest.scaleY(), length);
}

TEST_F(SalonToolsTest, EachShowerMoveWetsAtMostOneStrandOfEachSet) {
  Washing washing(context);
  const Vec2 p = DesignSpace::pos(480, 760);
  // A wetted strand is recognised by a rotation of exactly 180.
  auto hanging = [&](const std::vector<Hair::Strand>& set) {
    int n = 0;
    for (const auto& st : set) n += st.sprite->rotation() == 180;
    return n;
  };
  for (int move = 1; move <= 5; ++move) {
    washing.Shower_Method(p);
    // The limit grows with the moves: after the third, at most three front and three back strands
    // may hang. The sets are counted apart because one move may wet one strand in each.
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
  // There must be more than ten, or the limit would not be tested; the search over the first ten
  // entries below relies on it too.
  ASSERT_GT(under.size(), 10u) << "a thick bunch";
  // The stroke's start is set to the same point that combStart gets, as the pull is measured
  // against a context that reads this member.
  start = p;
  styling.combStart(p);
  styling.CombMethod(p - Vec2{0, 60});
  for (int i = 0; i < static_cast<int>(hair().front().size()); ++i) {
    // The list was filled in index order, so its first ten entries are the lowest indices under
    // the finger. Strands further down the list must stay unmarked although the comb touches them.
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

// Everything is filled with nonzero values first, so a 0 afterwards can only come from the reset.
// Of the fifteen entries, 1 to 6 must be cleared and the rest must keep their 7.
TEST_F(SalonToolsTest, EnteringClearsTheMakeUpChoicesButNotTheOutfits) {
  for (int& item : selectedItam) item = 7;
  eye_ball = eye_lashes = blush = lips = eye_shadow = 3;
  // Building the scene is enough to trigger the reset; it is not run.
  auto scene = HairSalon::scene();
  for (int i = 0; i < 15; ++i) EXPECT_EQ(selectedItam[i], i >= 1 && i <= 6 ? 0 : 7) << i;
  for (int v : {eye_ball, eye_lashes, blush, lips, eye_shadow}) EXPECT_EQ(v, 0);
  EXPECT_EQ(RunningView, 1);
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

TEST_F(SalonToolsTest, TheShowerRinsesTheFoamUnderItsHeadAndNotBesideIt) {
  Washing washing(context);
  ToolVisuals& visuals = salon->visuals();
  const Vec2 p = DesignSpace::pos(470, 820);
  // One move first, so that the spray exists and stands where this finger position puts it. The
  // foam is then laid out relative to the spray.
  washing.Shower_Method(p);
  // The water leaves from the head drawn in the picture.
  engine::Sprite* head = visuals.showerHead();
  engine::Node* spray = visuals.showerSpray();
  ASSERT_NE(spray, nullptr);
  // Undoing the head's transform gives the spray's start in the head's own coordinates, which
  // become fractions of the picture once divided by its size.
  const Vec2 local = head->nodeToParentTransform().inverse().apply(spray->position());
  const engine::Size size = head->contentSize();
  EXPECT_TRUE(drawnAt("Moving_Shower.png", {local.x / size.width, local.y / size.height}))
      << "the spray starts off the shower's picture";
  // A row of foam a hand's breadth below the head, across the whole head.
  const float rowY = spray->position().y - 52;
  std::vector<std::pair<int, float>> row;  // tag and x of each bubble
  engine::SpriteBatch* batch = visuals.bubbles();
  const engine::Size bubble = batch->texture()->contentSize();
  // Twelve bubbles 20 points apart, from 120 points left of the spray to 100 right of it. Each
  // takes the next value of the shared tag counter, so looking a tag up later finds this bubble
  // and no other.
  for (int i = 0; i < 12; ++i) {
    const int tag = visuals.bubbleTag()++;
    engine::Sprite* b = batch->addSprite({0, 0, bubble.width, bubble.height}, 0, tag);
    b->setPosition({spray->position().x - 120 + 20.0f * i, rowY});
    b->setScale(0.8f * DesignSpace::S());
    row.emplace_back(tag, b->position().x);
  }
  for (int move = 0; move < 12; ++move) washing.Shower_Method(p);
  // The water falls along the spray's turn (0 straight down, clockwise).
  const float turn = spray->rotation() * 3.14159265f / 180;
  const Vec2 fall{-std::sin(turn), -std::cos(turn)};
  const float waterX = spray->position().x + fall.x / fall.y * (rowY - spray->position().y);
  int rinsed = 0;
  for (const auto& [tag, x] : row) {
    const bool gone = batch->getChildByTag(tag) == nullptr;
    rinsed += gone;
    // A bubble less than 25 points from the water may go or stay, since the spray need not have
    // hit it yet. One that goes from further away is a failure.
    const float off = std::abs(x - waterX);
    if (gone) {
      EXPECT_LT(off, 25) << "rinsed beside the water, " << off << " points off";
    }
    if (off > 40) {
      EXPECT_FALSE(gone) << "rinsed " << off << " points beside the water";
    }
  }
  EXPECT_GE(rinsed, 2) << "the foam under the water goes";
}

TEST_F(SalonToolsTest, TheRazorKeepsAStrandEndingShortOfTheFingerAndTheOilBringsBackWhatItShaved) {
  Cutting cutting(context);
  StrandSprite& s = front(kHairline);
  const float length = s.scaleY();
  cutting.RazorMethod(along(s, 1.08f));  // just past the tip
  EXPECT_TRUE(s.isVisible());
  EXPECT_EQ(s.scaleY(), length);
  // Razor strokes over the whole top of the head, then the oil over every root.
  for (float y : {760.0f, 860.0f, 960.0f}) {
    // Three rows of 38 strokes, 10 points apart, stand in for a child rubbing the razor over the
    // hair.
    for (float x = 200; x <= 570; x += 10) cutting.RazorMethod(DesignSpace::pos(x, y));
  }
  StrandSprite& longOne = front(48);
  longOne.setScaleY(DesignSpace::sy());
  // Hidden by hand after the strokes, so its length is surely sy, which the last check compares
  // against.
  longOne.setVisible(false);  // shaved at full length
  int shaved = 0;
  for (auto* set : {&hair().front(), &hair().back()}) {
    for (auto& st : *set) shaved += !st.sprite->isVisible();
  }
  // The strand hidden by hand already counts as one, so it takes more than one to show that the
  // razor shaved something itself.
  EXPECT_GT(shaved, 1);
  for (auto* set : {&hair().front(), &hair().back()}) {
    for (auto& st : *set) cutting.HairOilMethod(st.sprite->position());
  }
  for (auto* set : {&hair().front(), &hair().back()}) {
    for (auto& st : *set) EXPECT_TRUE(st.sprite->isVisible()) << "a shaved strand that never grows back";
  }
  EXPECT_EQ(longOne.scaleY(), DesignSpace::sy()) << "the oil shows a long strand again without growing it";
}

TEST_F(SalonToolsTest, TheFaceReturnsToNormalAfterTheDryer) {
  for (int g = 1; g <= 3; ++g) {
    // Must come before fresh, which hands the number to the new salon.
    girl = g;
    fresh();
    SalonCharacter& face = salon->character();
    salon->tools().choose(salon::Tool::Dryer);
    // The finger works at the side of the picture; what matters here is the face while the dryer
    // is on, not the hair.
    const Vec2 p = DesignSpace::pos(150, 700);
    drag(p, p + Vec2{30, 0});
    seconds(0.3);
    EXPECT_NE(face.sprite(salon::Part::Lips)->textureName(), GirlPicture(salon::kNormal.lips, g))
        << "she puffs while it blows";
    lift(p + Vec2{30, 0});
    seconds(0.5);
    const std::pair<salon::Part, std::string> normal[] = {
        {salon::Part::Eyes, SalonCharacter::imageOf("Character%d_Eyes_1.png", g)},
        {salon::Part::Lips, GirlPicture(salon::kNormal.lips, g)},
        {salon::Part::BrowL, salon::kNormal.browL},
        {salon::Part::BrowR, salon::kNormal.browR}};
    for (const auto& [part, image] : normal) {
      EXPECT_EQ(face.sprite(part)->textureName(), image) << "girl " << g;
      // A leftover action could change the picture again later, so the right image alone is not
      // enough.
      EXPECT_FALSE(face.sprite(part)->isRunningAction()) << image << ", girl " << g;
    }
  }
}

TEST_F(SalonToolsTest, EachBottleGivesItsOwnColour) {
  // Four turns lead from the first page to the fifth, with a pause after each for the page to
  // settle.
  for (int page = 1; page < 5; ++page) {
    salon->panel().turn(+1);
    seconds(0.5);
  }
  StrandSprite& s = front(kHairline);
  std::vector<engine::Color3B> given;
  for (int b = 1; b <= 12; ++b) {
    // Bottles 1 to 6 are used on this page, and 7 to 12 need one more turn.
    if (b == 7) {
      salon->panel().turn(+1);
      seconds(0.5);
    }
    engine::Sprite* bottle = salon->panel().bottle(b);
    tap(screen(bottle->position()));
    steps(1);
    // The same strand is dyed over and over, so each bottle must also replace the colour the one
    // before it left.
    drag(along(s, 0.3f), along(s, 0.6f));
    lift(along(s, 0.6f));
    EXPECT_TRUE(s.color() == bottle->color()) << "bottle " << b << " gives the colour it shows";
    // Comparing with all earlier colours makes the twelve different from one another, not just
    // from their neighbours.
    for (const auto& c : given) EXPECT_FALSE(c == s.color()) << "bottle " << b << " gives another's colour";
    given.push_back(s.color());
  }
}

TEST_F(SalonToolsTest, EveryToolIsInTheHandAtTheFingerWhileItWorks) {
  for (const salon::HandToolEntry& entry : salon::kHandTools) {
    // The anchor is the point of the picture that sits at the finger, so there has to be paint
    // there, in the second picture as well when the tool has one.
    EXPECT_TRUE(drawnAt(entry.image, {entry.anchor.x, entry.anchor.y})) << entry.image << " has no working end there";
    if (entry.second) {
      EXPECT_TRUE(drawnAt(entry.second, {entry.anchor.x, entry.anchor.y})) << entry.second;
    }
    fresh();
    salon->tools().choose(entry.tool);
    const Vec2 from = DesignSpace::pos(330, 820), to = DesignSpace::pos(400, 840);
    drag(from, to);
    engine::Sprite* hand = salon->visuals().hand().sprite();
    EXPECT_TRUE(hand->isVisible()) << entry.image;
    EXPECT_NEAR(hand->position().x, to.x, 0.5f) << entry.image;
    EXPECT_NEAR(hand->position().y, to.y, 0.5f) << entry.image;
    EXPECT_EQ(hand->textureName(), entry.image);
    EXPECT_TRUE(salon->toolInHand());
    if (entry.second) {
      // One and a half frame times fall in the middle of the second picture's turn, clear of the
      // moments when the pictures change.
      seconds(salon::kHandToolFrameSeconds * 1.5);
      EXPECT_EQ(hand->textureName(), entry.second) << "the scissors close, the bottle puffs";
    }
    lift(to);
    EXPECT_FALSE(hand->isVisible()) << entry.image;
    EXPECT_FALSE(salon->toolInHand()) << entry.image;
  }
}

}  // namespace
}  // namespace gametest
