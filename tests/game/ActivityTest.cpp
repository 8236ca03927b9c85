// A small activity of the tests' own on the shared activity floor: a three-page tray with
// previous and next buttons, the settings panel and a burst layer in handle globals.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "activity/ActivityLayer.h"
#include "activity/ActivityRegistry.h"
#include "activity/ButtonMenu.h"
#include "activity/PagedTray.h"
#include "activity/ParticleSetup.h"
#include "activity/SettingPanel.h"
#include "activity/VoiceLinePlayer.h"
#include "common/DesignSpace.h"
#include "common/SceneDirectory.h"
#include "common/SceneNames.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/runtime/Services.h"
#include "engine/scene/MenuItemImage.h"

using namespace engine;

namespace gametest {
namespace {

// Its hooks write down the page switches, so the tests can read from resets and shows what the
// tray asked for and in what order.
class TrayActivity : public ActivityLayer {
 public:
  // Gives null when the shared start refuses, so a half-built layer never reaches a scene.
  static std::shared_ptr<TrayActivity> create() {
    auto layer = makeNode<TrayActivity>();
    return layer->init() ? layer : nullptr;
  }

  bool init() {
    if (!beginActivity({.runningView = 2,
                        .analyticsScreen = "GhoulGlamParlor_TrayActivity",
                        .panelHandle = &spaSetting,
                        .particleHandle = &p3_particle}))
      return false;
    // The callbacks look up the tray member when pressed, not when made, so makeTray can replace
    // the tray without touching the buttons.
    previous =
        ButtonMenu::Add(this, "previous_button.png", {40, 100}, {1, 1}, 20, [this](MenuItem*) { tray.Previous(); });
    next = ButtonMenu::Add(this, "next_button.png", {280, 100}, {1, 1}, 20, [this](MenuItem*) { tray.Next(); });
    // Has to follow both buttons, whose pointers the tray is given.
    makeTray();
    finishActivity();
    return true;
  }

  // A new tray over the same buttons, as a scene does when it switches its category.
  void makeTray() {
    PagedTray::Hooks hooks;
    hooks.resetPage = [this](int leaving) { resets.push_back(leaving); };
    // Page and direction in one number: page 2 reached forwards is 2, page 1 reached backwards is
    // -1. Page 0 gives 0 and loses its direction.
    hooks.showPage = [this](int shown, int direction) { shows.push_back(shown * direction); };
    // Lasts 0.3 s, and a press during it is refused; the tests wait 0.4 s between presses to be
    // past it.
    hooks.pressBounce = [] { return ScaleTo::create(0.3, 1.2f); };
    tray = PagedTray(3, previous, next, std::move(hooks));
  }

  void drag(bool moving) { moving ? toolDragMoved() : toolDragEnded(); }

  PagedTray tray;
  MenuItemImage* previous = nullptr;
  MenuItemImage* next = nullptr;
  std::vector<int> resets;
  std::vector<int> shows;
};

class ActivityTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    auto layer = TrayActivity::create();
    // A fatal failure here keeps the test body from running with a null activity.
    ASSERT_TRUE(layer);
    // Kept for the tests; the layer itself is moved into the scene, which owns it from then on.
    activity = layer.get();
    run(Scene::wrapping(std::move(layer)));
  }
  // The point is given in the button's own space, at half its width, so the tap finds the button
  // wherever it was placed.
  void press(MenuItemImage* button) { tap(button->convertToWorldSpace({button->contentSize().width / 2, 10})); }

  TrayActivity* activity = nullptr;
};

TEST_F(ActivityTest, TrayPagesToBothEndsAndRefusesDimmedOrBouncingButtons) {
  TrayActivity& a = *activity;
  EXPECT_EQ(a.previous->opacity(), PagedTray::kDimmed) << "the first page has no predecessor";
  press(a.previous);
  EXPECT_EQ(a.tray.page(), 0);

  press(a.next);
  EXPECT_EQ(a.tray.page(), 1);
  EXPECT_EQ(a.previous->opacity(), PagedTray::kUsable);
  press(a.next);  // its bounce still runs
  EXPECT_EQ(a.tray.page(), 1);
  seconds(0.4);
  press(a.next);
  EXPECT_EQ(a.tray.page(), 2);
  EXPECT_EQ(a.next->opacity(), PagedTray::kDimmed);
  seconds(0.4);
  press(a.next);
  EXPECT_EQ(a.tray.page(), 2) << "the last page has no successor";

  for (int i = 0; i < 2; ++i) {
    press(a.previous);
    seconds(0.4);
  }
  EXPECT_EQ(a.tray.page(), 0);
  EXPECT_EQ(a.previous->opacity(), PagedTray::kDimmed);
  EXPECT_EQ(a.next->opacity(), PagedTray::kUsable);
  EXPECT_EQ(a.resets, (std::vector<int>{0, 1, 2, 1})) << "once per switch, with the page being left";
  // Forwards to 1 and 2, then back to 1 and 0.
  EXPECT_EQ(a.shows, (std::vector<int>{1, 2, -1, 0}));
  // Seven presses were made and three refused, two on a dimmed button and one during a bounce; a
  // refused press makes no sound.
  EXPECT_EQ(count(R"("file":"other sound.mp3")"), 4u);

  // A tray made anew over buttons the old one had dimmed starts usable again.
  press(a.next);
  seconds(0.4);
  press(a.next);
  seconds(0.4);
  a.makeTray();
  EXPECT_EQ(a.next->opacity(), PagedTray::kUsable);
  EXPECT_EQ(a.previous->opacity(), PagedTray::kDimmed);
  press(a.next);
  // The old tray stood on page 2, while the new one counts from 0, so one press gives 1.
  EXPECT_EQ(a.tray.page(), 1);
}

TEST_F(ActivityTest, StartsLikeEveryActivityAndClearsItsHandlesWhenItGoes) {
  EXPECT_EQ(RunningView, 2);
  EXPECT_EQ(count(R"("arg":"GhoulGlamParlor_TrayActivity")"), 1u);
  // Fatal if null, because the handle is dereferenced below.
  ASSERT_TRUE(spaSetting);
  EXPECT_EQ(spaSetting, activity->settingPanel());
  EXPECT_EQ(p3_particle, activity->particles());

  activity->drag(true);
  EXPECT_FALSE(spaSetting->settingButton()->isVisible()) << "a drag hides the panel's buttons";
  activity->drag(false);
  EXPECT_TRUE(spaSetting->settingButton()->isVisible());

  Services::director().handleBackKey();
  steps(1);
  EXPECT_EQ(count(R"("event":"transition")"), 0u) << "the back key waits 2 s";
  seconds(2);
  Services::director().handleBackKey();
  steps(1);
  // Exactly one, so the early press was dropped and not kept for later.
  EXPECT_EQ(count(R"({"event":"transition","to":"LevelSelection","duration":1.5})"), 1u);
  EXPECT_TRUE(spaSetting) << "still on screen while the fade closes";
  // Covers the 1.5 s of the transition and the frame that swaps the scenes, after which the
  // activity is gone and both handles are null.
  seconds(1.6);
  EXPECT_EQ(spaSetting, nullptr);
  EXPECT_EQ(p3_particle, nullptr);
}

// Scenes are made by name from the table the directory holds; a number outside 1..4 is
// refused aloud, once; a name or number the table lacks makes nothing.
TEST_F(ActivityTest, TheDirectoryMakesOnlyWhatItsTableHas) {
  EXPECT_EQ(ActivityRegistry::SceneFor(ActivityRegistry::kSpa), nullptr) << "a menus' table: silent";
  // Static, so the entries stay valid whatever the directory keeps of them.
  static constexpr SceneDirectory::Entry kTable[] = {
      {.name = SceneNames::kSpa, .activity = ActivityRegistry::kSpa, .make = &Scene::create}};
  SceneDirectory::Install(kTable);
  EXPECT_NE(ActivityRegistry::SceneFor(ActivityRegistry::kSpa), nullptr);
  EXPECT_NE(SceneDirectory::Make(SceneNames::kSpa), nullptr);
  EXPECT_EQ(ActivityRegistry::SceneFor(ActivityRegistry::kHairSalon), nullptr) << "in range, not in the table";
  // A number in range that the table lacks gives null without a message, unlike the three numbers
  // below.
  EXPECT_EQ(count("refused at"), 0u);
  for (int number : {0, 5, -1}) EXPECT_EQ(ActivityRegistry::SceneFor(number), nullptr) << number;
  // Three bad numbers, one message: the refusal is reported the first time and not repeated.
  EXPECT_EQ(count("refused at ActivityRegistry.cpp:"), 1u);
  EXPECT_EQ(count("an activity is numbered 1 to 4"), 1u);
  EXPECT_EQ(SceneDirectory::Make("Nowhere"), nullptr);
  EXPECT_EQ(count("no scene is named Nowhere"), 1u);
  // The table is shared by whatever runs in this process, so it must not stay behind for the next
  // test.
  SceneDirectory::Clear();
  EXPECT_EQ(SceneDirectory::Make(SceneNames::kSpa), nullptr);
}

TEST(VoiceLinePlayerTest, ALineAsksForTheMusicToBeDuckedUnderIt) {
  VoiceLinePlayer voices({"", "wonderful.mp3"});
  // Index 1 picks the second entry, wonderful.mp3; the other file is the sparkle that plays with
  // it.
  ASSERT_TRUE(voices.Play(1, "particle 1.mp3"));
  EXPECT_EQ(Services::audio().musicDuckedFor(), voices.currentId()) << "the line, not its sparkle";
  // The audio service outlives this test, so the sounds are stopped before it ends.
  voices.StopAll();
}

}  // namespace
}  // namespace gametest
