/*
 * Drives the settings panel with simulated touches in a scene with a real offscreen display, so
 * that shared pictures are truly drawn and can be read back from disk. The fixture builds a small
 * activity of a green background, a red side panel and the settings panel on top, and the tests
 * tap buttons where their menus currently stand. Outcomes are read from global flags, from the
 * recorded events and from the activity's count of touches that reached it. The slides take time,
 * so the tests wait between taps unless a refused tap is the point.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "TestPictures.h"
#include "activity/MenuTouchDown2.h"
#include "activity/SettingPanel.h"
#include "activity/SettingPanelOwner.h"
#include "common/DesignSpace.h"
#include "engine/platform/desktop/SdlDisplay.h"
#include "engine/render/Image.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "menus/LevelSelection.h"

using namespace engine;

namespace gametest {
namespace {

// An activity of the tests' own: a plain green screen, a red side panel it keeps out of
// shared pictures, and the settings panel on top.
class TestActivity : public Layer, public SettingPanelOwner {
 public:
  // The red panel is the activity's own contribution to what a capture leaves out; the picture
  // test looks for green where it stands.
  std::vector<Node*> nodesHiddenFromShare() override { return {sidePanel}; }
  void touchesBegan(const std::vector<Touch*>&) override { ++touches; }
  Node* sidePanel = nullptr;
  SettingPanel* panel = nullptr;
  int touches = 0;
};

class PanelTest : public GameFixture {
 protected:
  // The display is opened before any picture or node is made, and the test stops here if that
  // fails. The last argument 0 of setenv keeps a video driver that is already set in the
  // environment.
  void SetUp() override {
    GameFixture::SetUp();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    display = SdlDisplay::open({640, 1136}, false, "test");
    ASSERT_TRUE(display);
    auto scene = Scene::create();
    auto layer = makeNode<TestActivity>();
    layer->setTouchEnabled(true);
    // The raw pointer is taken before the move hands the layer to the scene, which owns it from
    // then on.
    activity = layer.get();
    scene->addChild(std::move(layer));
    testing_pictures::AddSolid("test-green", 640, 1136, 30, 200, 60);
    testing_pictures::AddSolid("test-red", 100, 100, 220, 20, 20);
    // The position is the centre of a 320 x 568 design space, so the 640 x 1136 picture is the
    // background for the whole screen.
    activity->addChild(Sprite::create(SpriteFrame::fromFile("test-green")))->setPosition({160, 284});
    activity->sidePanel = activity->addChild(Sprite::create(SpriteFrame::fromFile("test-red")), 5);
    activity->sidePanel->setPosition({260, 100});
    activity->panel = activity->addChild(SettingPanel::create(), 100);
    panel = activity->panel;
    run(std::move(scene));
  }
  // The fixture is torn down first, while the display still exists, and only then is the display
  // closed.
  void TearDown() override {
    GameFixture::TearDown();
    display.reset();
  }
  // A button's place on the screen is read from the menu that holds it, since the panel slides the
  // menus.
  Vec2 at(MenuItemImage* button) const { return panel->menuOf(button)->position(); }

  std::unique_ptr<SdlDisplay> display;
  TestActivity* activity = nullptr;
  SettingPanel* panel = nullptr;
};

TEST_F(PanelTest, UnfoldsAndFoldsAndRefusesTapsWhileMoving) {
  EXPECT_EQ(Menu_Open_Close, 1);
  EXPECT_EQ(count(R"("method":"hideMore")"), 2u);
  const Vec2 home = at(panel->settingButton());
  tap(home);
  EXPECT_EQ(Menu_Open_Close, 2);
  seconds(0.5);
  tap(home);  // the settings button is still flipping
  EXPECT_EQ(Menu_Open_Close, 2);
  // Called directly rather than by a tap, so the refusal has to come from the method itself and
  // not from a menu that takes no touch.
  panel->Sound();  // sliding: not ready
  EXPECT_TRUE(sound_flag);
  seconds(1.0);
  for (MenuItemImage* b : {panel->menuButton(), panel->musicButton(), panel->soundButton(), panel->shareButton()}) {
    EXPECT_EQ(at(b).x, panel->unfoldedX(b)) << "exactly where it rests";
    EXPECT_EQ(at(b).y, home.y);
  }
  tap(at(panel->soundButton()));
  EXPECT_FALSE(sound_flag);
  EXPECT_EQ(panel->soundButton()->normalImage()->textureName(), "vocal_off_button.png");
  EXPECT_EQ(count(R"("kind":"effects","value":0)"), 1u);
  // The wait lets the panel be ready again before the next button is tapped.
  seconds(0.5);
  tap(at(panel->musicButton()));
  EXPECT_FALSE(sound_flag_bg);
  EXPECT_EQ(count(R"("kind":"music","value":0)"), 1u);
  EXPECT_EQ(panel->musicButton()->selectedImage()->textureName(), "sound_off_button.png");

  tap(home);
  EXPECT_EQ(Menu_Open_Close, 1);
  seconds(1.5);
  for (MenuItemImage* b : {panel->menuButton(), panel->musicButton(), panel->soundButton(), panel->shareButton()}) {
    EXPECT_EQ(at(b), home);
    EXPECT_FALSE(panel->menuOf(b)->isEnabled()) << "folded menus take no touches";
  }
  // A tap that a panel menu did not claim would have reached the activity below and been counted.
  EXPECT_EQ(activity->touches, 0) << "the panel's menus kept their touches";
}

TEST_F(PanelTest, PreviousResumesTheMusicAndNextDoesNot) {
  RunningView = 3;
  panel->Prev();
  EXPECT_EQ(count("music_resumed"), 1u);
  EXPECT_EQ(count("activity 2 is not available yet"), 1u);
  EXPECT_TRUE(panel->previousButton()->isEnabled()) << "given back while the activity is missing";
  // Both calls stop the effects, which makes two in the end, but the count of music_resumed stays
  // at the one from Prev.
  panel->Next();
  EXPECT_EQ(count("music_resumed"), 1u);
  EXPECT_EQ(count("activity 4 is not available yet"), 1u);
  EXPECT_EQ(count("effects_stopped"), 2u);
}

TEST_F(PanelTest, SharedPictureLeavesOutThePanelAndTheActivitysOwnPanels) {
  // Two unshown textures are set up to differ in one thing: Level_1.png is marked to be kept,
  // Level_2.png is merely loaded. The capture must drop just the second.
  Services::textures().keep({"Level_1.png"});
  Services::textures().get("Level_2.png");  // decoded once, shown by nothing
  tap(at(panel->settingButton()));
  seconds(1.5);
  // Clears what the unfolding recorded, so the counts below belong to the share alone.
  events.clear();
  tap(at(panel->shareButton()));
  seconds(0.3);  // written and handed on a moment later
  EXPECT_EQ(count("Image Captured Successfully"), 1u);
  EXPECT_EQ(count(R"("method":"SaveImageAndroidJNI")"), 1u);
  const auto image = Image::loadFile(writable.string() + "/Image_Save.png");
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 640);
  ASSERT_EQ(image->height, 1136);
  auto expectGreen = [&](Vec2 design, const char* what) {
    // The image has two pixels for each design point and its rows run from the top, while design y
    // runs from the bottom. The side panel at (260, 100) is thus looked up at pixel (520, 936).
    const uint8_t* p = image->at(static_cast<int>(design.x * 2), static_cast<int>((568 - design.y) * 2));
    EXPECT_NEAR(p[0], 30, 3) << what;
    EXPECT_NEAR(p[1], 200, 3) << what;
    EXPECT_NEAR(p[3], 255, 1) << what;
  };
  expectGreen(at(panel->settingButton()), "the settings button");
  expectGreen(at(panel->shareButton()), "the share button");
  expectGreen(panel->nextMenu()->position(), "the next button");
  expectGreen({260, 100}, "the activity's side panel");
  EXPECT_TRUE(activity->sidePanel->isVisible()) << "shown again after the capture";
  EXPECT_TRUE(panel->menuOf(panel->settingButton())->isVisible());
  // What nothing shows is let go; what is kept for every scene change stays decoded.
  EXPECT_FALSE(Services::textures().contains("Level_2.png"));
  EXPECT_TRUE(Services::textures().contains("Level_1.png"));
  EXPECT_TRUE(Services::textures().contains("test-green")) << "in use";

  tap(at(panel->shareButton()));  // within the 0.5 s lock
  seconds(0.3);
  EXPECT_EQ(count("Image Captured Successfully"), 1u);
}

TEST_F(PanelTest, APictureBeingSharedWhenTheSceneGoesIsStillSavedAndHandedOn) {
  tap(at(panel->settingButton()));
  seconds(1.5);
  events.clear();
  tap(at(panel->shareButton()));
  // No time passes between the tap and the removal, so the save cannot have come from the usual
  // short wait and must be finished as the activity leaves.
  activity->removeFromParent();  // the child left at once
  EXPECT_EQ(count("Image Captured Successfully"), 1u);
  EXPECT_EQ(count(R"("method":"SaveImageAndroidJNI")"), 1u);
  EXPECT_TRUE(Image::loadFile(writable.string() + "/Image_Save.png"));
}

TEST_F(PanelTest, HideShowFinishAndDressUpDone) {
  panel->SettingHide();
  tap(at(panel->settingButton()));
  EXPECT_EQ(Menu_Open_Close, 1) << "hidden buttons take no taps";
  // The panel's hidden menu must not swallow the touch, or the activity underneath would stay at
  // 0.
  EXPECT_EQ(activity->touches, 1) << "the tap went to the activity instead";
  panel->SettingShow();
  EXPECT_TRUE(panel->settingButton()->isVisible());

  panel->level_finish_action();
  // A long wait tells an endless pulse from one that merely runs for a while.
  seconds(30);
  EXPECT_TRUE(panel->nextButton()->isRunningAction()) << "the next button keeps pulsing";

  panel->DressupDone();
  EXPECT_EQ(panel->settingButton()->opacity(), 150);
  EXPECT_FALSE(panel->menuOf(panel->settingButton())->isVisible());
  EXPECT_TRUE(panel->menuOf(panel->shareButton())->isEnabled());
  EXPECT_TRUE(panel->nextMenu()->isVisible());
  panel->DressupDone();  // once is enough
  panel->Menu();         // acts in the done state although its menu is folded away
  steps(1);
  // Exactly one transition shows that Menu was acted on and that neither DressupDone call started
  // one of its own.
  EXPECT_EQ(count(R"({"event":"transition","to":"LevelSelection","duration":1.5})"), 1u);
}

TEST_F(PanelTest, TouchDownMenuFiresOnTouchDownAndSharesTheTouch) {
  int pressed = 0;
  auto a = MenuItemImage::create("next_button.png", "next_button.png", [&](MenuItem*) { ++pressed; });
  auto b = MenuItemImage::create("previous_button.png", "previous_button.png", [&](MenuItem*) { ++pressed; });
  a->setPosition({100, 200});
  b->setPosition({200, 200});
  // Kept as a raw pointer because the menu takes over both items in the next call.
  MenuItemImage* second = b.get();
  auto* menu = activity->addChild(MenuTouchDown2::create(std::move(a), std::move(b)), 10);
  touch(TouchPhase::Began, {100, 200});
  EXPECT_EQ(pressed, 1) << "fired before the finger lifts";
  EXPECT_EQ(activity->touches, 1) << "and the scene got the touch too";
  // The finger slides from the first item to the second: the highlight follows it, but the
  // callback has already had its one call for this touch.
  touch(TouchPhase::Moved, {200, 200});
  EXPECT_TRUE(second->isSelected());
  touch(TouchPhase::Ended, {200, 200});
  EXPECT_EQ(pressed, 1) << "no second call on slide or lift";
  EXPECT_FALSE(second->isSelected());
  menu->setVisible(false);
  // The same spot that fired at the start is tapped again, so hiding the menu is the one thing
  // that can stop the call.
  tap({100, 200});
  EXPECT_EQ(pressed, 1) << "hidden";
  EXPECT_EQ(count("invalid state"), 0u);
}

TEST_F(PanelTest, LevelTileTappedBeforeTheAdvertCancelsIt) {
  run(LevelSelection::scene());
  seconds(1.0);
  tap(DesignSpace::pos(225, 680));
  // The wait after the tap gives a pending advert time to appear if the tap had failed to cancel
  // it.
  seconds(3);
  EXPECT_EQ(count(R"("method":"showInterstitialAd")"), 0u);
  EXPECT_EQ(count("activity HairSalon is not available yet"), 1u);
}

}  // namespace
}  // namespace gametest
