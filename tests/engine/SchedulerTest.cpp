/*
 * Advances node timers frame by frame and checks how often they fire, from per-frame updates to
 * one-shots, and how they react to rescheduling, cancelling, leaving the scene and a scene swap.
 * The fixture puts a fresh counting node into the running scene before each test. Frames pass only
 * through steps(n), and 120 of them make 2 s, so the expected counts follow from frame numbers.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/runtime/Services.h"

using namespace engine;

namespace enginetest {
namespace {

class Counter : public Node {
 public:
  void update(float) override { ++updates; }
  int updates = 0;
};

class SchedulerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    node = scene->addChild(makeNode<Counter>());
  }
  Counter* node = nullptr;
};

TEST_F(SchedulerTest, EveryFrameIntervalAndOneShotTimers) {
  int interval = 0, once = 0, limited = 0;
  node->scheduleUpdate();
  node->schedule(
      "tick", [&](float) { ++interval; }, 0.5f);
  node->scheduleOnce(
      "once", [&](float) { ++once; }, 2.0f);
  node->schedule(
      "thrice", [&](float) { ++limited; }, 0.1f, 2);  // the first firing and 2 repeats
  // One frame short of 2 s, so the one-shot must still be waiting; the next step completes it.
  steps(119);
  EXPECT_EQ(once, 0);
  steps(1);
  EXPECT_EQ(node->updates, 120);
  EXPECT_EQ(interval, 4);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(limited, 3);
  steps(600);
  EXPECT_EQ(once, 1);
  EXPECT_FALSE(node->isScheduled("once"));
  EXPECT_FALSE(node->isScheduled("thrice"));
}

TEST_F(SchedulerTest, ReschedulingAPendingOneShotReplacesItsDelay) {
  int fired = 0;
  node->scheduleOnce(
      "titlereset", [&](float) { ++fired; }, 2.0f);
  steps(60);
  node->scheduleOnce(
      "titlereset", [&](float) { ++fired; }, 2.0f);
  // The second request came at frame 60, so it is due at 60 + 120 = 180. This stops at 179, well
  // past frame 120 where the first would have fired.
  steps(119);
  EXPECT_EQ(fired, 0) << "the first request must not fire at 2 s";
  steps(1);
  EXPECT_EQ(fired, 1);
  steps(240);
  EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, CancelOneOrAll) {
  int a = 0, b = 0;
  node->schedule("a", [&](float) { ++a; });
  node->schedule("b", [&](float) { ++b; });
  steps(2);
  node->unschedule("a");
  steps(2);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 4);
  // Cancelled again before any step, so the per-frame update must not run even once.
  node->scheduleUpdate();
  node->unscheduleAllSelectors();
  steps(2);
  EXPECT_EQ(b, 4);
  EXPECT_EQ(node->updates, 0);
}

TEST_F(SchedulerTest, TimersRunOnlyInTheRunningSceneAndDieWithCleanup) {
  int fired = 0;
  auto loose = makeNode<Counter>();
  loose->schedule("t", [&](float) { ++fired; });
  steps(5);
  EXPECT_EQ(fired, 0);
  // Exactly five firings follow, so the frames spent outside the scene are not made up for.
  Counter* in = scene->addChild(std::move(loose));
  steps(5);
  EXPECT_EQ(fired, 5);
  std::shared_ptr<Node> keep = in->shared_from_this();
  in->removeFromParent(false);  // out of the scene, timers kept but frozen
  steps(5);
  EXPECT_EQ(fired, 5);
  scene->addChild(keep);
  steps(5);
  EXPECT_EQ(fired, 10);
  keep->removeFromParent(true);
  scene->addChild(keep);
  steps(5);
  EXPECT_EQ(fired, 10);
}

TEST_F(SchedulerTest, ACallbackMayUnscheduleItselfOrRemoveItsNode) {
  int fired = 0;
  node->schedule("self", [&](float) {
    ++fired;
    node->unschedule("self");
  });
  Node* doomed = scene->addChild(Node::create());
  // The callback detaches the very node whose timer is running, so the scheduler has to cope with
  // its timers changing during the call.
  doomed->schedule("bye", [doomed](float) { doomed->removeFromParent(); });
  steps(3);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(scene->children().size(), 1u);
}

TEST_F(SchedulerTest, ReplacedSceneGetsItsTimersOnlyAfterTheNextFrame) {
  int oldFired = 0, newFired = 0;
  node->schedule("old", [&](float) { ++oldFired; });
  auto next = Scene::create();
  next->addChild(Node::create())->schedule("new", [&](float) { ++newFired; });
  Services::director().replaceScene(std::move(next));
  EXPECT_EQ(Services::director().runningScene(), scene) << "the swap waits for the next frame";
  steps(1);
  EXPECT_EQ(oldFired, 0);
  EXPECT_EQ(newFired, 1);
  EXPECT_EQ(events.back(), R"({"event":"scene","name":"Node"})");
}

}  // namespace
}  // namespace enginetest
