/*
 * Checks the scene graph through a running scene: boxes and coordinate conversion under nested
 * transforms, refused additions, child order, and enter and exit calls. Expected boxes are worked
 * out by hand from position, anchor, scale and rotation. The refusal test reads the fixture's
 * `events`, the lifecycle test its `calls`.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

using namespace engine;

namespace enginetest {
namespace {

// The tolerance of 1e-3 absorbs float rounding from the sines and cosines of rotated boxes.
void expectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.origin.x, x, 1e-3);
  EXPECT_NEAR(r.origin.y, y, 1e-3);
  EXPECT_NEAR(r.size.width, w, 1e-3);
  EXPECT_NEAR(r.size.height, h, 1e-3);
}

using NodeTest = EngineFixture;

TEST_F(NodeTest, BoundingBoxesOfRotatedAndScaledChildren) {
  Node* parent = scene->addChild(Node::create());
  parent->setPosition({100, 100});
  parent->setScale(2);
  Node* child = parent->addChild(Node::create());
  child->setContentSize({20, 10});
  child->setAnchorPoint({0.5f, 0.5f});
  child->setPosition({10, 0});

  // The anchor sits 10 right and 5 up inside the child, so position (10, 0) puts the corner at (0,
  // -5). The parent doubles that and adds (100, 100), giving (100, 90) in the world.
  expectRect(child->boundingBox(), 0, -5, 20, 10);
  expectRect(child->worldBoundingBox(), 100, 90, 40, 20);

  child->setRotation(90);  // clockwise: the long side turns upright
  expectRect(child->boundingBox(), 5, -10, 10, 20);
  expectRect(child->worldBoundingBox(), 110, 80, 20, 40);

  child->setRotation(45);
  child->setScaleX(-1);  // a mirrored child has the same box as an unmirrored one
  // At 45 degrees both half extents are (10 + 5) * cos 45, about 10.6, centred on the child's
  // position (10, 0).
  const float half = (20 + 10) / 2 / std::sqrt(2.0f);
  expectRect(child->boundingBox(), 10 - half, -half, 2 * half, 2 * half);

  // Conversions are each other's inverse.
  const Vec2 world{123, 77};
  const Vec2 back = child->convertToWorldSpace(child->convertToNodeSpace(world));
  EXPECT_NEAR(back.x, world.x, 1e-3);
  EXPECT_NEAR(back.y, world.y, 1e-3);
}

TEST_F(NodeTest, AddingAChildThatCannotBeAddedIsRefusedLoudly) {
  Node* parent = scene->addChild(Node::create());
  auto child = Node::create();
  ASSERT_EQ(parent->addChild(child), child.get());
  // The root has no parent, so only the cycle it would form under its own descendant can make the
  // last case fail.
  auto root = Node::create();
  Node* inner = root->addChild(Node::create());
  struct Case {
    const char* what;
    Node* to;
    std::shared_ptr<Node> child;
  } cases[] = {
      {"a child of another node", scene, child},
      {"nothing", scene, nullptr},
      {"an ancestor", inner, root},
  };
  for (const auto& c : cases) {
    // Drops events from the set-up and earlier cases, so that exactly one belongs to this refusal.
    events.clear();
    EXPECT_EQ(c.to->addChild(c.child), nullptr) << c.what;
    ASSERT_EQ(events.size(), 1u) << c.what;
    EXPECT_NE(events[0].find("cannot add"), std::string::npos) << events[0];
  }
  EXPECT_EQ(child->parent(), parent) << "the refused child stays where it was";
  EXPECT_EQ(root->parent(), nullptr);
}

TEST_F(NodeTest, ClockwiseRotationAndLayersPositionTheirLowerLeftCorner) {
  Node* n = scene->addChild(Node::create());
  n->setRotation(90);
  const Vec2 p = n->convertToWorldSpace({10, 0});
  EXPECT_NEAR(p.x, 0, 1e-4);
  EXPECT_NEAR(p.y, -10, 1e-4) << "clockwise on a y-up plane turns +x towards -y";

  // A layer anchored at the middle of its bottom edge, squeezed in y, keeps that edge.
  Layer* layer = scene->addChild(Layer::create());
  layer->setAnchorPoint({0.5f, 0});
  layer->setScaleY(0.5f);
  // The full layer is 320 by 568. Halving it about the bottom edge leaves 0 to 284; about the top
  // edge, 284 to 568.
  expectRect(layer->boundingBox(), 0, 0, 320, 284);
  layer->setAnchorPoint({0.5f, 1});
  expectRect(layer->boundingBox(), 0, 284, 320, 284);
  layer->setPosition({10, 0});
  expectRect(layer->boundingBox(), 10, 284, 320, 284);
}

TEST_F(NodeTest, ChildrenStayInZOrderWithTiesInArrivalOrder) {
  std::vector<Node*> added;
  for (int z : {2, 0, 2, -1, 0, 2}) added.push_back(scene->addChild(Node::create(), z));
  const std::vector<Node*> expected = {added[3], added[1], added[4], added[0], added[2], added[5]};
  std::vector<Node*> actual;
  for (const auto& c : scene->children()) actual.push_back(c.get());
  EXPECT_EQ(actual, expected);
  // Joins added[1] and added[4] at z 0 and lands behind them at index 3; going before them would
  // put it at index 1.
  scene->reorderChild(added[0], 0);  // a reordered child goes after its new equals
  EXPECT_EQ(scene->children()[3].get(), added[0]);
}

TEST_F(NodeTest, LifecycleOrderAndRemovalDuringAPass) {
  // Logging after the base call on enter and before it on exit makes children enter before their
  // parent and exit after it. The log is held by reference, so it must outlive the nodes: `calls`
  // lives in the fixture, past the end of the test body.
  struct Recorder : Node {
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void onEnter() override {
      Node::onEnter();
      log_.push_back(name_ + " enter");
    }
    void onExit() override {
      log_.push_back(name_ + " exit");
      Node::onExit();
    }
    std::vector<std::string>& log_;
    std::string name_;
  };
  auto a = makeNode<Recorder>(calls, "a");
  a->addChild(makeNode<Recorder>(calls, "a.child"));
  Node* in = scene->addChild(std::move(a));
  Node* b = scene->addChild(makeNode<Recorder>(calls, "b"));
  // b removes a during the scheduler's pass; a stays alive until the pass ends.
  b->scheduleOnce(
      "remove", [in, this](float) { scene->removeChild(in); }, 0);
  steps(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.child enter", "a enter", "b enter", "a exit", "a.child exit"}));
  // Neither node was given a tag, so the lookup finds b only because a, which came before it, is
  // gone.
  EXPECT_EQ(scene->getChildByTag(Node::kNoTag), b);
}

}  // namespace
}  // namespace enginetest
