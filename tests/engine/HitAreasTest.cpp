// Hit areas for small fingers: at least 60 points a side where the neighbours leave room, never
// overlapping, the nearer centre winning where two meet.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TestPictures.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/HitAreas.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace enginetest {
namespace {

constexpr float kSide = 60;
const Rect kReach{0, 0, 320, 568};

bool overlap(const Rect& a, const Rect& b) {
  return std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX()) > 1e-3f &&
         std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY()) > 1e-3f;
}

bool holds(const Rect& outer, const Rect& inner) {
  return outer.minX() <= inner.minX() + 1e-3f && outer.minY() <= inner.minY() + 1e-3f &&
         outer.maxX() >= inner.maxX() - 1e-3f && outer.maxY() >= inner.maxY() - 1e-3f;
}

TEST(HitAreas, GrowEachPictureToSixtyPointsWhereItsNeighboursLeaveRoomAndNeverOverlap) {
  const struct {
    const char* layout;
    std::vector<Rect> pictures;
    std::vector<Rect> want;
  } cases[] = {
      {"a lone small button grows round its centre", {{100, 100, 20, 30}}, {{80, 85, 60, 60}}},
      {"a big picture keeps its size", {{100, 100, 90, 70}}, {{100, 100, 90, 70}}},
      {"a long thin one grows only across", {{100, 100, 20, 100}}, {{80, 100, 60, 100}}},
      // Centres 40 apart: they meet halfway, each as tall as it can be.
      {"two side by side meet halfway",
       {{100, 100, 20, 20}, {140, 100, 20, 20}},
       {{80, 80, 50, 60}, {130, 80, 50, 60}}},
      {"two one above the other", {{100, 100, 20, 20}, {100, 136, 20, 20}}, {{80, 80, 60, 48}, {80, 128, 60, 48}}},
      // A small one beside a wide one: halfway between the centres would cut into the wide
      // picture, so the line stays in the gap they leave.
      {"the line keeps off a picture",
       {{100, 100, 20, 20}, {124, 90, 100, 40}},
       {{80, 80, 44, 60}, {124, 80, 100, 60}}},
      // Pictures that overlap (a mask and a brush drawn 8 points into each other) are parted
      // through the middle of the overlap.
      {"overlapping pictures part in their overlap",
       {{100, 100, 40, 36}, {132, 100, 26, 50}},
       {{90, 88, 46, 60}, {136, 95, 39, 60}}},
      // At the screen's edge it grows no further than a finger reaches, about its own centre.
      {"at the edge it stops at the edge", {{0, 548, 20, 20}}, {{0, 528, 40, 40}}},
      {"past the edge it still holds the picture", {{-10, 100, 20, 20}}, {{-10, 80, 40, 60}}},
      // Beside an arrow at the screen's edge, a tool just below it: the arrow's area does not
      // reach over the tool's side of the line between them.
      {"a corner neighbour keeps its side",
       {{232, 31, 71, 42}, {294, 86, 26, 34}},
       {{232, 22, 71, 55.5f}, {277, 77.5f, 43, 55.5f}}},
  };
  for (const auto& c : cases) {
    const std::vector<Rect> hit = HitAreas::Lay(c.pictures, kSide, kReach);
    ASSERT_EQ(hit.size(), c.want.size()) << c.layout;
    for (size_t i = 0; i < hit.size(); ++i) {
      EXPECT_NEAR(hit[i].origin.x, c.want[i].origin.x, 0.01) << c.layout << " #" << i;
      EXPECT_NEAR(hit[i].origin.y, c.want[i].origin.y, 0.01) << c.layout << " #" << i;
      EXPECT_NEAR(hit[i].size.width, c.want[i].size.width, 0.01) << c.layout << " #" << i;
      EXPECT_NEAR(hit[i].size.height, c.want[i].size.height, 0.01) << c.layout << " #" << i;
      for (size_t j = i + 1; j < hit.size(); ++j) EXPECT_FALSE(overlap(hit[i], hit[j])) << c.layout;
    }
  }
}

TEST(HitAreas, ARowOfCloseButtonsSharesTheRowWithNoGapAndNoOverlap) {
  // Six 38-point buttons 50 points apart (a row of language buttons, say).
  std::vector<Rect> row;
  for (int i = 0; i < 6; ++i) row.push_back({10.0f + 50 * i, 300, 38, 38});
  const std::vector<Rect> hit = HitAreas::Lay(row, kSide, kReach);
  for (size_t i = 0; i < hit.size(); ++i) {
    EXPECT_TRUE(holds(hit[i], row[i])) << i;
    EXPECT_FLOAT_EQ(hit[i].size.height, kSide) << i;
    if (i + 1 < hit.size()) {
      EXPECT_FLOAT_EQ(hit[i].maxX(), hit[i + 1].minX()) << "neighbours meet: " << i;
    }
  }
  EXPECT_FLOAT_EQ(hit.front().minX(), 0) << "the first grows to the screen's edge";
  EXPECT_FLOAT_EQ(hit.front().size.width, 54) << "and to where it meets the second, halfway between the two";
}

// Touch targets in a scene: menu items (touchable by themselves) and marked sprites, in a
// scaled layer, a closed menu, a popup of its own and a piece parked off the screen.
class SceneHitAreas : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    testing_pictures::AddSolid("dot", 40, 40, 255, 255, 255);  // 20 x 20 points
  }
  Sprite* dot(Node* parent, Vec2 at) {
    Sprite* s = parent->addChild(Sprite::create(SpriteFrame::fromFile("dot")));
    s->setPosition(at);
    s->setTouchable(true);
    return s;
  }
  MenuItemImage* item(Node* parent, Vec2 at, bool enabled = true) {
    auto menu = Menu::create(MenuItemImage::create("dot", "dot"));
    menu->setPosition(at);
    menu->setEnabled(enabled);
    Menu* m = parent->addChild(std::move(menu));
    return static_cast<MenuItemImage*>(m->children().front().get());
  }
  static Rect worldHit(const Node& n) { return n.parent()->nodeToWorldTransform().apply(n.hitBox()); }
};

TEST_F(SceneHitAreas, SettleOnEveryTouchAndCountOnlyWhatTakesTouchesOnScreen) {
  Layer* layer = scene->addChild(Layer::create());
  layer->setScaleY(0.5f);  // squeezed, as by a banner: the areas still come out 60 points on screen
  layer->setAnchorPoint({0, 0});
  Sprite* a = dot(layer, {100, 600});
  Sprite* parked = dot(layer, {5000, 600});
  MenuItemImage* b = item(scene, {200, 300});
  MenuItemImage* closed = item(scene, {200, 300}, false);  // under b, its menu shut
  Node* popup = scene->addChild(Node::create());
  popup->setHitGroup(true);
  Sprite* c = dot(popup, {200, 310});  // over b, but in a popup of its own
  Services::director().setMinimumHitSide(kSide);
  touch(TouchPhase::Began, {10, 10});
  touch(TouchPhase::Ended, {10, 10});

  const Rect hitA = worldHit(*a);
  EXPECT_NEAR(hitA.size.width, kSide, 1e-3);
  EXPECT_NEAR(hitA.size.height, kSide, 1e-3) << "sixty points on the screen, whatever the layer's scale";
  EXPECT_NEAR(worldHit(*b).size.width, kSide, 1e-3) << "the closed item under it takes no room";
  EXPECT_EQ(closed->hitBox(), closed->boundingBox()) << "and is hit only where drawn";
  EXPECT_EQ(parked->hitBox(), parked->boundingBox()) << "nor does a piece parked off the screen";
  EXPECT_NEAR(worldHit(*c).size.height, kSide, 1e-3) << "the popup's piece is laid out apart";

  // A tap 25 points from b's centre, off its picture, now presses it.
  int pressed = 0;
  b->setCallback([&](MenuItem*) { ++pressed; });
  tap({225, 300});
  EXPECT_EQ(pressed, 1);
  // Without the growth it would have missed.
  Services::director().setMinimumHitSide(0);
  tap({225, 300});
  EXPECT_EQ(pressed, 1);
}

// A tool flying back to its place on a tray keeps that place: the arrow beside it does not grow
// over it meanwhile, and has its area back when the tool is home.
TEST_F(SceneHitAreas, APieceOnItsWayBackKeepsItsPlaceFromItsNeighbours) {
  Sprite* tool = dot(scene, {100, 100});
  Sprite* arrow = dot(scene, {135, 100});
  Services::director().setMinimumHitSide(kSide);
  touch(TouchPhase::Began, {10, 10});
  touch(TouchPhase::Ended, {10, 10});
  const float meeting = worldHit(*arrow).minX();
  EXPECT_NEAR(meeting, 117.5f, 1e-3) << "halfway between the two";
  tool->setPosition({100, 300});                     // in a hand, far from the tray...
  tool->runAction(MoveTo::create(0.5, {100, 100}));  // ...and flying back
  steps(3);
  touch(TouchPhase::Began, {10, 10});
  touch(TouchPhase::Ended, {10, 10});
  EXPECT_NEAR(worldHit(*arrow).minX(), meeting, 1e-3) << "the arrow keeps off the tool's place";
  EXPECT_TRUE(worldHit(*tool).contains(tool->position())) << "the tool is hit where it now is";
}

}  // namespace
}  // namespace enginetest
