/*
 * Runs a scene change through a transition of 1.5 s and follows both scenes frame by frame. The
 * incoming scene ticks from the first frame but stays hidden until halfway, and the outgoing one
 * ticks until the swap. Touches and the back key reach nobody in between, and the incoming layer
 * hears of the end once.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/runtime/Services.h"
#include "engine/scene/TransitionScene.h"

using namespace engine;

namespace enginetest {
namespace {

class HalfwaySwap : public TransitionScene {
 public:
  using TransitionScene::TransitionScene;
  void onEnter() override {
    TransitionScene::onEnter();
    inScene()->setVisible(false);
    // For a duration of 1.5 s the scenes change places at 0.75 s and the transition finishes at
    // 1.5 s.
    runAction(Sequence::create(DelayTime::create(duration() / 2), CallFunc::create([this] { hideOutShowIn(); }),
                               DelayTime::create(duration() / 2), CallFunc::create([this] { finish(); })));
  }
};

class Named : public Layer {
 public:
  explicit Named(std::vector<std::string>& log) : log_(log) {
    // Both inputs are on from the start, so silence during the transition cannot come from the
    // layer itself.
    setTouchEnabled(true);
    setKeypadEnabled(true);
  }
  // The name that the transition and scene events below carry.
  const char* className() const override { return "Named"; }
  void onEnterTransitionDidFinish() override {
    Layer::onEnterTransitionDidFinish();
    log_.push_back("in finished");
  }
  void touchesBegan(const std::vector<Touch*>&) override { log_.push_back("touch"); }
  void keyBackClicked() override { log_.push_back("back"); }

 private:
  std::vector<std::string>& log_;
};

using TransitionTest = EngineFixture;

TEST_F(TransitionTest, IncomingSceneEntersAtTheStartAndOwnsTheScreenAfterTheEnd) {
  Node* old = scene->addChild(Node::create());
  int oldTicks = 0, newTicks = 0;
  old->schedule("t", [&](float) { ++oldTicks; });
  auto incoming = Scene::create();
  Named* layer = incoming->addChild(makeNode<Named>(calls));
  layer->schedule("t", [&](float) { ++newTicks; });
  Scene* in = incoming.get();
  Services::director().replaceScene(makeNode<HalfwaySwap>(1.5, std::move(incoming)));
  steps(1);
  EXPECT_TRUE(Services::director().isInTransition());
  EXPECT_EQ(events.back(), R"({"event":"transition","to":"Named","duration":1.5})");
  EXPECT_EQ(newTicks, 1) << "the incoming scene's timers start with the transition";
  EXPECT_EQ(oldTicks, 1) << "the outgoing scene keeps running under the mask";
  EXPECT_FALSE(in->isVisible());

  tap({10, 10});
  Services::director().handleBackKey();
  EXPECT_TRUE(calls.empty()) << "no touches or back key during a transition";

  steps(43);
  EXPECT_FALSE(in->isVisible());
  steps(1);  // the 45th frame of the transition: 0.75 s
  EXPECT_TRUE(in->isVisible());
  // 45 frames have passed; 45 more reach 1.5 s and the 46th makes the swap.
  steps(46);  // finish at 1.5 s, the swap one frame later
  EXPECT_EQ(Services::director().runningScene(), in);
  EXPECT_EQ(events.back(), R"({"event":"scene","name":"Named"})");
  EXPECT_EQ(calls, (std::vector<std::string>{"in finished"}));
  const int oldAtEnd = oldTicks;
  steps(5);
  EXPECT_EQ(oldTicks, oldAtEnd);
  // One tick for every frame stepped, 1 + 43 + 1 + 46 + 5, so the timers neither pause nor restart
  // at the swap.
  EXPECT_EQ(newTicks, 96);
  tap({10, 10});
  Services::director().handleBackKey();
  EXPECT_EQ(calls, (std::vector<std::string>{"in finished", "touch", "back"}));
}

}  // namespace
}  // namespace enginetest
