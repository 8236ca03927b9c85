/*
 * Sends touches and back keys through the director and checks which handlers hear them, and in
 * what order. Recording layers and menu buttons append to one shared log, calls, which the tests
 * compare with an expected list and clear between steps. One-by-one handlers are asked in order of
 * priority, and one that both claims and swallows a touch keeps it from the rest, the all-at-once
 * layers included. Whoever heard a touch begin stays its receiver until it ends or is cancelled.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"

using namespace engine;

namespace enginetest {
namespace {

// A layer that records what reaches it.
class RecordingLayer : public Layer {
 public:
  RecordingLayer(std::vector<std::string>& log, std::string name, bool claim)
      : log_(log), name_(std::move(name)), claim_(claim) {}
  bool touchBegan(Touch*) override {
    log_.push_back(name_ + " began");
    if (onBegan) onBegan();
    // An unclaimed touch sends this layer nothing more: the layer that declines below logs its
    // began and no ended.
    return claim_;
  }
  void touchMoved(Touch*) override { log_.push_back(name_ + " moved"); }
  void touchEnded(Touch*) override { log_.push_back(name_ + " ended"); }
  void touchesBegan(const std::vector<Touch*>&) override {
    log_.push_back(name_ + " all began");
    if (onBegan) onBegan();
  }
  void touchesEnded(const std::vector<Touch*>&) override { log_.push_back(name_ + " all ended"); }
  void touchCancelled(Touch*) override { log_.push_back(name_ + " cancelled"); }
  void touchesCancelled(const std::vector<Touch*>&) override { log_.push_back(name_ + " all cancelled"); }
  void keyBackClicked() override { log_.push_back(name_ + " back"); }
  // Runs in the middle of a dispatch, after the began was logged, so a test can change handlers or
  // scenes from inside one.
  std::function<void()> onBegan;

 private:
  std::vector<std::string>& log_;
  std::string name_;
  bool claim_;
};

class TouchDispatchTest : public EngineFixture {
 protected:
  // Adds a one-by-one layer to the current scene, which owns it; the pointer returned is good only
  // while the layer lives. Lower priorities are asked first, and swallows has an effect only
  // together with claim.
  RecordingLayer* targeted(const std::string& name, int priority, bool swallows, bool claim = true) {
    auto layer = makeNode<RecordingLayer>(calls, name, claim);
    layer->setTouchMode(Layer::TouchMode::OneByOne, priority, swallows);
    layer->setTouchEnabled(true);
    return scene->addChild(std::move(layer));
  }
  // Adds an all-at-once layer that also hears the back key. It comes after the one-by-one
  // handlers, which makes it the witness for a touch that nobody swallowed.
  RecordingLayer* standard(const std::string& name) {
    auto layer = makeNode<RecordingLayer>(calls, name, false);
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    return scene->addChild(std::move(layer));
  }
  MenuItemImage* button(Node* parent, Vec2 at) {
    // The picture is shared under one name, so it is added only when the cache lacks it.
    if (!Services::textures().contains("btn")) Services::textures().add("btn", TextureCache::placeholderImage(1));
    auto item = MenuItemImage::create("btn", "btn", [this](MenuItem*) { calls.push_back("pressed"); });
    item->setPosition(at);
    Menu* menu = parent->addChild(Menu::create(std::move(item)));
    // The item was moved into the menu, so its pointer is read back from there; it is the menu's
    // one child.
    return static_cast<MenuItemImage*>(menu->children().front().get());
  }
};

TEST_F(TouchDispatchTest, PriorityThenSwallowThenAllAtOnce) {
  standard("layer");
  targeted("late", 5, false);
  targeted("early", -5, false);
  targeted("swallower", 1, true);
  tap({10, 10});
  // The order is by priority, not by creation: early at -5 claims without swallowing, so swallower
  // at 1 is asked next and stops the touch. Neither late at 5 nor the plain layer hears of it.
  EXPECT_EQ(calls, (std::vector<std::string>{"early began", "swallower began", "early ended", "swallower ended"}));

  // Of equal priorities the newest is asked first: an overlay added later lies on top.
  calls.clear();
  scene->removeAllChildren();
  targeted("under", -128, true);
  targeted("overlay", -128, true);
  tap({10, 10});
  EXPECT_EQ(calls, (std::vector<std::string>{"overlay began", "overlay ended"}));

  calls.clear();
  scene->removeAllChildren();
  standard("layer");
  targeted("declines", 0, true, false);  // a swallower that does not claim lets the touch through
  tap({10, 10});
  EXPECT_EQ(calls, (std::vector<std::string>{"declines began", "layer all began", "layer all ended"}));
}

TEST_F(TouchDispatchTest, MenusActivateOnReleaseOverTheItemAndIgnoreHiddenOrDisabledStates) {
  standard("layer");
  MenuItemImage* item = button(scene, {100, 100});
  Menu* menu = static_cast<Menu*>(item->parent());
  tap({100, 100});
  EXPECT_EQ(calls, (std::vector<std::string>{"pressed"}));

  // Released away from the item: nothing pressed, and the menu kept the touch.
  calls.clear();
  touch(TouchPhase::Began, {100, 100});
  touch(TouchPhase::Moved, {300, 500});
  touch(TouchPhase::Ended, {300, 500});
  // Had the menu let the touch through, the plain layer would have logged its began, so an empty
  // log proves both that nothing was pressed and that the touch was kept.
  EXPECT_TRUE(calls.empty());

  struct Case {
    const char* name;
    std::function<void()> apply, undo;
  };
  // An empty node that serves as the parent to hide in the last case.
  Node* holder = scene->addChild(Node::create());
  const Case cases[] = {
      {"hidden menu", [&] { menu->setVisible(false); }, [&] { menu->setVisible(true); }},
      {"disabled menu", [&] { menu->setEnabled(false); }, [&] { menu->setEnabled(true); }},
      {"disabled item", [&] { item->setEnabled(false); }, [&] { item->setEnabled(true); }},
      {"hidden parent",
       [&] {
         // Holds the menu while it has no parent; without this reference the removal could destroy
         // it before holder takes it over.
         auto keep = menu->shared_from_this();
         menu->removeFromParent(false);
         holder->addChild(keep);
         holder->setVisible(false);
       },
       [&] { holder->setVisible(true); }},
  };
  for (const Case& c : cases) {
    calls.clear();
    c.apply();
    tap({100, 100});
    // A menu that cannot be used must not swallow either: the touch falls through to the layer
    // beneath.
    EXPECT_EQ(calls, (std::vector<std::string>{"layer all began", "layer all ended"})) << c.name;
    // Undone before the next case, so that a tap is refused for one reason at a time. The last
    // case leaves the menu under holder, which is merely shown again.
    c.undo();
  }
}

TEST_F(TouchDispatchTest, HandlersAddedOrRemovedDuringDispatch) {
  RecordingLayer* first = targeted("first", 0, false);
  RecordingLayer* second = targeted("second", 1, false);
  // Changes the handlers while the touch is being handed out: one that is still to be asked is
  // switched off, and a new one joins at a later priority.
  first->onBegan = [&] {
    second->setTouchEnabled(false);
    targeted("added", 2, false);
  };
  tap({5, 5});
  // Switching off counts at once, so second is skipped although its turn had not come yet. Joining
  // waits for the next touch, so added is silent here and appears in the tap below.
  EXPECT_EQ(calls, (std::vector<std::string>{"first began", "first ended"}));
  // Without this the next tap would add another layer.
  first->onBegan = nullptr;
  calls.clear();
  tap({5, 5});
  EXPECT_EQ(calls, (std::vector<std::string>{"first began", "added began", "first ended", "added ended"}));

  // A handler that removes its own layer mid-dispatch does not crash the dispatch.
  calls.clear();
  first->onBegan = [first] { first->removeFromParent(); };
  tap({5, 5});
  // Just the first entry is checked; whom the rest of the tap reaches is left open here.
  EXPECT_EQ(calls.front(), "first began");
}

TEST_F(TouchDispatchTest, SceneReplacedFromAHandlerSwapsNextFrameAndTransitionsTakeNoTouches) {
  RecordingLayer* layer = standard("old");
  layer->onBegan = [] {
    auto next = Scene::create();
    Services::director().replaceScene(std::move(next));
  };
  touch(TouchPhase::Began, {5, 5});
  touch(TouchPhase::Ended, {5, 5});
  // The replacement was asked for during the began, yet the ended still reaches the old layer,
  // because the swap waits for the next frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"old all began", "old all ended"}));
  steps(1);
  calls.clear();
  tap({5, 5});
  Services::director().handleBackKey();
  EXPECT_TRUE(calls.empty()) << "the old scene's layer is gone";
}

TEST_F(TouchDispatchTest, BackKeyReachesKeyEnabledLayersOnly) {
  standard("keys");
  // Part of the scene but never enabled for keys, so being a child is not enough to hear the back
  // key.
  auto quiet = makeNode<RecordingLayer>(calls, "quiet", false);
  scene->addChild(std::move(quiet));
  Services::director().handleBackKey();
  EXPECT_EQ(calls, (std::vector<std::string>{"keys back"}));
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// A hand on the screen: the first finger down drives every kind of handler until it lifts.
TEST_F(TouchDispatchTest, TheFirstFingerDownOwnsTheInteractionUntilItLifts) {
  targeted("targeted", 0, false);
  standard("all");
  for (int finger = 0; finger < 5; ++finger) touch(TouchPhase::Began, {5, 5}, finger);
  // The fingers move in reverse, 4 down to 0, so the four that must be ignored come before the one
  // that drives.
  for (int finger = 4; finger >= 0; --finger) touch(TouchPhase::Moved, {6, 6}, finger);
  // One began for five fingers. The all-at-once layer has no entry for the move because this class
  // does not record such moves.
  EXPECT_EQ(calls, (std::vector<std::string>{"targeted began", "all all began", "targeted moved"}))
      << "the other four fingers reach no one";

  calls.clear();
  // Finger 3 lifts first and must not end the touch that finger 0 still holds.
  touch(TouchPhase::Ended, {6, 6}, 3);
  touch(TouchPhase::Ended, {6, 6}, 0);
  touch(TouchPhase::Moved, {7, 7}, 1);  // landed while finger 0 was down: still nobody's
  touch(TouchPhase::Ended, {7, 7}, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"targeted ended", "all all ended"}));

  calls.clear();
  touch(TouchPhase::Began, {5, 5}, 2);  // a finger that lands after the owner lifted drives
  touch(TouchPhase::Ended, {5, 5}, 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"targeted began", "all all began", "targeted ended", "all all ended"}));
}

TEST_F(TouchDispatchTest, ASceneChangeAskedForTwiceInOneFrameHappensOnce) {
  auto first = Scene::create(), second = Scene::create();
  // Taken before the scene is moved into the director, to compare with later.
  Scene* wanted = first.get();
  Services::director().replaceScene(std::move(first));
  Services::director().replaceScene(std::move(second));
  steps(1);
  EXPECT_EQ(Services::director().runningScene(), wanted);
  // A second frame gives a queued request the chance to show itself.
  steps(1);
  EXPECT_EQ(Services::director().runningScene(), wanted) << "the second request was dropped, not queued";
  int changes = 0;
  for (const auto& e : events) changes += e.find("\"event\":\"scene\"") != std::string::npos;
  EXPECT_EQ(changes, 2) << "the fixture's own scene, then the first one asked for";
}

// A touch is theirs who saw it begin: its moves and its end reach no handler that came later,
// not even the next scene's, while a layer switched off and on mid-touch still ends it.
TEST_F(TouchDispatchTest, ATouchBelongsToTheHandlersThatSawItBegin) {
  standard("old");
  touch(TouchPhase::Began, {5, 5});
  auto next = Scene::create();
  next->addChild(makeNode<RecordingLayer>(calls, "next", false))->setTouchEnabled(true);
  Services::director().replaceScene(std::move(next));
  // The swap falls between the began and the moved, so the finger is still down when the next
  // scene takes over.
  steps(1);
  touch(TouchPhase::Moved, {6, 6});
  touch(TouchPhase::Ended, {6, 6});
  EXPECT_EQ(calls, (std::vector<std::string>{"old all began"})) << "the lift is nobody's in the next scene";
  calls.clear();
  tap({5, 5});
  EXPECT_EQ(calls, (std::vector<std::string>{"next all began", "next all ended"}));

  // The fixture's pointer still names the scene that was replaced. The helpers add their layers
  // through it, so it has to follow the running scene first.
  scene = Services::director().runningScene();
  scene->removeAllChildren();
  calls.clear();
  RecordingLayer* locked = standard("locked");
  RecordingLayer* menu = targeted("menu", -128, false);
  touch(TouchPhase::Began, {5, 5});
  // Added with the finger already down, so the end must pass it by.
  standard("late");
  for (RecordingLayer* layer : {locked, menu}) {
    layer->setTouchEnabled(false);
    layer->setTouchEnabled(true);
  }
  touch(TouchPhase::Ended, {5, 5});
  // The one-by-one layer comes first in both phases although locked was made before it. Both still
  // get their end after being switched off and on, and late gets nothing.
  EXPECT_EQ(calls, (std::vector<std::string>{"menu began", "locked all began", "menu ended", "locked all ended"}));
}

// A lift the platform never reported cannot freeze the game: the first finger of a new
// gesture ends, as cancelled, every touch still believed down.
TEST_F(TouchDispatchTest, ANewGestureCancelsTheTouchesWhoseLiftWasLost) {
  targeted("targeted", 0, false);
  standard("all");
  // Finger 3 goes down and its lift is held back, as if the platform had lost it.
  touch(TouchPhase::Began, {5, 5}, 3);
  calls.clear();
  tap({6, 6});
  EXPECT_TRUE(calls.empty()) << "finger 3 still drives: a second finger reaches no one";

  Services::director().beginGesture();
  // The cancellation goes to the handlers that heard the began, one-by-one before all-at-once.
  EXPECT_EQ(calls, (std::vector<std::string>{"targeted cancelled", "all all cancelled"}));
  EXPECT_EQ(Services::director().touchDispatcher().touchesDown(), 0u);
  calls.clear();
  tap({6, 6});
  EXPECT_EQ(calls, (std::vector<std::string>{"targeted began", "all all began", "targeted ended", "all all ended"}));
  touch(TouchPhase::Ended, {5, 5}, 3);  // the lost lift, arriving late, is nobody's
  // Still the four entries of the tap above.
  EXPECT_EQ(calls.size(), 4u);

  calls.clear();
  Services::director().beginGesture();  // nothing down: nothing to end
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace enginetest
