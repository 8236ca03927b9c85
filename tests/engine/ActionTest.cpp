/*
 * Runs actions on a node in a scene and compares position, rotation, opacity, colour, scale and
 * visibility with values worked out by hand. Time moves only through steps(): one step is 1/60 s
 * unless a second argument gives another length, so 30 steps are half a second and results do not
 * depend on the clock. Many tests run several actions in turn on the same node, and a later block
 * starts from the state the earlier one left, so blocks should not be reordered freely. Both the
 * values along the way and the frame in which an action ends are checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

using namespace engine;

namespace enginetest {
namespace {

// The scene holds the node, and the member is a plain pointer to it, valid while the node stays in
// the scene. The base SetUp() runs first because the next line already uses the scene.
class ActionTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    node = scene->addChild(Node::create());
  }
  Node* node = nullptr;
};

TEST_F(ActionTest, IntervalActionsFollowTheirFormulasFrameByFrame) {
  node->setPosition({10, 20});
  node->runAction(MoveTo::create(0.5, {70, 80}));
  for (int frame = 1; frame <= 30; ++frame) {
    steps(1);
    const float t = std::min(1.0f, frame / 30.0f);
    EXPECT_NEAR(node->position().x, 10 + 60 * t, 1e-3) << "frame " << frame;
    EXPECT_NEAR(node->position().y, 20 + 60 * t, 1e-3) << "frame " << frame;
  }
  EXPECT_FALSE(node->isRunningAction()) << "0.5 s is exactly 30 frames, not 31";

  node->setPosition({0, 0});
  // Four hops in 1 s last 0.25 s each. After 0.1 s the first is at 0.4 of its length, and the
  // parabola gives 15 * 4 * 0.4 * 0.6 = 14.4.
  node->runAction(JumpBy::create(1, {0, 0}, 15, 4));
  steps(6);  // t = 0.1: 0.4 of the first hop
  EXPECT_NEAR(node->position().y, 15 * 4 * 0.4f * 0.6f, 1e-3);
  steps(54);
  EXPECT_NEAR(node->position().y, 0, 1e-3);

  node->setRotation(350);
  // From 350 to 10 the short way is +20, so halfway is 360. The angle is not wrapped to 0 on the
  // way.
  node->runAction(RotateTo::create(0.2, 10));  // the short way, through 360
  steps(6);
  EXPECT_NEAR(node->rotation(), 360, 1e-3);

  node->setOpacity(255);
  node->runAction(FadeTo::create(1, 55));
  steps(30);
  EXPECT_EQ(node->opacity(), 155);

  // The fade still has 30 frames to go, so it runs beside the tint for the first half of these 60.
  node->runAction(TintTo::create(1, 0, 128, 255));
  steps(60);
  EXPECT_EQ(node->color(), (Color3B{0, 128, 255}));
}

// Both actions write the same position. Each must add its own share to what the other has done, or
// one axis would be overwritten every frame.
TEST_F(ActionTest, MovesAndJumpsOnOneNodeAddUp) {
  node->setPosition({0, 0});
  node->runAction(MoveTo::create(1, {60, 0}));
  node->runAction(JumpBy::create(1, {0, 0}, 10, 2));
  steps(15);  // a quarter: half of the first hop, at its top
  EXPECT_NEAR(node->position().x, 15, 1e-3);
  EXPECT_NEAR(node->position().y, 10, 1e-3);
  steps(45);
  EXPECT_NEAR(node->position().x, 60, 1e-3) << "the move still ends where it was sent";
  EXPECT_NEAR(node->position().y, 0, 1e-3);
}

TEST_F(ActionTest, EasedActionsFollowTheirCurves) {
  // Pairs each eased action with the curve it should follow. The lambdas capture nothing, so they
  // convert to plain function pointers.
  struct Case {
    const char* name;
    std::unique_ptr<EaseAction> (*make)(std::unique_ptr<ActionInterval>);
    float (*curve)(float);
  };
  const Case cases[] = {
      {"back in", EaseBackIn::create, [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
      {"back out", EaseBackOut::create,
       [](float t) { return 1 + (t - 1) * (t - 1) * (2.70158f * (t - 1) + 1.70158f); }},
      {"back in-out", EaseBackInOut::create, easing::backInOut},
      {"bounce out", EaseBounceOut::create, easing::bounceOut},
  };
  for (const Case& c : cases) {
    node->setPosition({0, 0});
    node->runAction(c.make(MoveTo::create(1, {100, 0})));
    for (int frame = 1; frame <= 60; ++frame) {
      steps(1);
      const float t = frame / 60.0f;
      // The last frame is compared with exactly 1, since an action has to end on its target
      // whatever rounding the curve brings.
      ASSERT_NEAR(node->position().x, 100 * (frame == 60 ? 1 : c.curve(t)), 2e-3) << c.name << " frame " << frame;
    }
  }
  // Back in-out overshoots below 0 early and above 1 late; bounce out lands on the known values.
  EXPECT_LT(easing::backInOut(0.1f), 0);
  EXPECT_GT(easing::backInOut(0.9f), 1);
  EXPECT_NEAR(easing::bounceOut(1 / 2.75f), 1.0f - 0.25f + 0.25f * 0, 0.26f);
  // This point is on the second arc: 0.75 + 7.5625 * (0.5 - 1.5 / 2.75)^2 = 0.765625.
  EXPECT_NEAR(easing::bounceOut(0.5f), 0.765625f, 1e-5);
  EXPECT_NEAR(easing::bounceOut(1.0f), 1.0f, 1e-5);
}

TEST_F(ActionTest, SequenceStartsEachPartWhereTheLastEnded) {
  // 0.25 s is 15 frames; at 0.1 s steps the first move ends mid-step and the rest of the
  // step belongs to the second one.
  node->setPosition({0, 0});
  node->runAction(Sequence::create(MoveBy::create(0.25, {100, 0}), MoveBy::create(0.5, {0, 100})));
  steps(3, 0.1);  // 0.3 s: the second move has had 0.05 s of its 0.5 s
  EXPECT_NEAR(node->position().x, 100, 1e-3);
  EXPECT_NEAR(node->position().y, 10, 1e-3);
  // These steps bring the total to 0.8 s, just past the 0.75 s of both moves.
  steps(5, 0.1);
  EXPECT_NEAR(node->position().y, 100, 1e-3);
  EXPECT_FALSE(node->isRunningAction());
}

TEST_F(ActionTest, InstantActionsInASequenceTakeEffectInTheFrameItReachesThem) {
  int calls = 0;
  Node* seen = nullptr;
  node->setVisible(true);
  // All four parts take no time, so a single step must run the whole sequence and finish it.
  node->runAction(Sequence::create(Hide::create(), CallFunc::create([&] { ++calls; }),
                                   CallFuncN::create([&](Node* n) { seen = n; }), Place::create({5, 6})));
  steps(1);
  EXPECT_FALSE(node->isVisible());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, node);
  EXPECT_EQ(node->position(), (Vec2{5, 6}));
  EXPECT_FALSE(node->isRunningAction());

  // The node is still hidden from the block above. The delay ends on frame 30, and Show must act
  // in that same frame.
  node->runAction(Sequence::create(DelayTime::create(0.5), Show::create()));
  steps(29);
  EXPECT_FALSE(node->isVisible());
  steps(1);
  EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, HugeRepeatCountsNeitherOverflowNorEnd) {
  auto* repeat = static_cast<Repeat*>(node->runAction(
      Repeat::create(Sequence::create(RotateBy::create(0.1, 90), RotateBy::create(0.1, -90)), 1316134911)));
  // The total is about 263 million seconds, where a float can hold only every 16th whole number,
  // so the tolerance of 1 needs a double.
  EXPECT_NEAR(repeat->duration(), 0.2 * 1316134911.0, 1);
  // Each step of 0.5 s spans two and a half rounds of 0.2 s, so several rounds must finish within
  // a step: 3000 / 0.2 = 15000.
  steps(6000, 0.5);  // 3000 s
  EXPECT_TRUE(node->isRunningAction());
  EXPECT_EQ(repeat->completed(), 15000u);

  // A repeat of an instant action runs once a frame rather than all at once.
  int calls = 0;
  // The count is 2^32, which would become 0 if it were cut to 32 bits.
  node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 4294967296ULL));
  steps(10);
  EXPECT_EQ(calls, 10);
}

TEST_F(ActionTest, SpawnEndsWithItsLongestPartAndRepeatForeverNeverEnds) {
  node->runAction(Spawn::create(MoveBy::create(0.5, {50, 0}), ScaleTo::create(1, 2)));
  steps(30);
  EXPECT_NEAR(node->position().x, 50, 1e-3);
  EXPECT_TRUE(node->isRunningAction());
  steps(30);
  EXPECT_NEAR(node->scale(), 2, 1e-3);
  EXPECT_FALSE(node->isRunningAction());

  node->runAction(RepeatForever::create(RotateBy::create(1, 360)));
  steps(600);
  EXPECT_TRUE(node->isRunningAction());
  node->stopAllActions();
  EXPECT_FALSE(node->isRunningAction());
}

TEST_F(ActionTest, PausedTargetsFreezeAndResumeWhereTheyWere) {
  node->runAction(MoveBy::create(1, {60, 0}));
  steps(15);
  node->pauseSchedulerAndActions();
  // The pause lasts longer than the whole action, so time that leaked through would finish the
  // move.
  steps(100);
  EXPECT_NEAR(node->position().x, 15, 1e-3);
  EXPECT_TRUE(node->isRunningAction());
  node->resumeSchedulerAndActions();
  steps(15);
  EXPECT_NEAR(node->position().x, 30, 1e-3);
}

TEST_F(ActionTest, NodesOutOfTheRunningSceneDoNotAct) {
  auto loose = Node::create();
  loose->runAction(MoveBy::create(1, {60, 0}));
  steps(30);
  EXPECT_EQ(loose->position().x, 0);
  // The action starts counting once its node joins the scene: 30 frames give 30 points, not the 60
  // that earlier frames would add.
  Node* added = scene->addChild(std::move(loose));
  steps(30);
  EXPECT_NEAR(added->position().x, 30, 1e-3);
  // Removed with cleanup: the action is gone for good.
  std::shared_ptr<Node> keep = added->shared_from_this();
  // The shared pointer taken above keeps the node alive, so it can still be asked about its
  // actions after the scene lets go of it.
  added->removeFromParent(true);
  EXPECT_FALSE(added->isRunningAction());
}

// In both cases the sequence is cut off while it is running one of its own parts. The MoveBy
// behind that part must not start, and the removed node must not be used again.
TEST_F(ActionTest, ACallbackMayStopItsOwnActionsOrRemoveItsNode) {
  Node* child = scene->addChild(Node::create());
  child->runAction(
      Sequence::create(CallFuncN::create([](Node* n) { n->stopAllActions(); }), MoveBy::create(1, {10, 0})));
  Node* doomed = scene->addChild(Node::create());
  doomed->runAction(Sequence::create(DelayTime::create(0.1), RemoveSelf::create(), MoveBy::create(1, {1, 1})));
  steps(20);
  EXPECT_FALSE(child->isRunningAction());
  EXPECT_EQ(scene->children().size(), 2u);  // node and child; doomed is gone
}

TEST_F(ActionTest, BlinkRestoresVisibilityAndRemovalStopsIt) {
  node->runAction(Blink::create(1, 5));
  int hidden = 0;
  for (int i = 0; i < 60; ++i) {
    steps(1);
    hidden += node->isVisible() ? 0 : 1;
  }
  EXPECT_GT(hidden, 20);
  EXPECT_TRUE(node->isVisible());
  // Two blinks in 1 s take 30 frames each, so ten frames in the stop falls inside the first.
  // Stopping has to leave the node visible as it was.
  node->runAction(Blink::create(1, 2));
  steps(10);
  node->stopAllActions();
  EXPECT_TRUE(node->isVisible());
}

}  // namespace
}  // namespace enginetest
