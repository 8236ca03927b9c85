/*
 * Exercises three small menu pieces on the shared game fixture: the settings panel's previous and
 * next buttons, the delayed particle bursts and the language popup. The panel is read straight
 * after create, so RunningView has to be set before it. The other two go into a running scene,
 * where time moves when a test asks for it with seconds or steps. Results are read from node
 * properties, from the recorded events and from the popup's global pointer and flag.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "activity/ParticleSetup.h"
#include "activity/SettingPanel.h"
#include "common/DesignSpace.h"
#include "engine/runtime/Services.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "menus/LanguageSelection.h"

using namespace engine;

namespace gametest {
namespace {

using MenuPiecesTest = GameFixture;

TEST_F(MenuPiecesTest, PanelHidesPreviousInTheSalonAndNextInTheDressUpRoom) {
  const struct {
    int runningView;
    bool previous, next;
  } cases[] = {{1, false, true}, {2, true, true}, {3, true, true}, {4, true, false}};
  for (const auto& c : cases) {
    RunningView = c.runningView;
    auto panel = SettingPanel::create();
    for (auto [button, shown] : {std::pair{panel->previousButton(), c.previous}, {panel->nextButton(), c.next}}) {
      EXPECT_EQ(button->isVisible(), shown) << c.runningView;
      EXPECT_EQ(button->isEnabled(), shown) << c.runningView;
      // A button that is not offered is also expected at scale 0, besides being invisible and
      // disabled.
      EXPECT_EQ(button->scaleX(), shown ? DesignSpace::S() : 0) << c.runningView;
    }
  }
}

TEST_F(MenuPiecesTest, ParticleBurstsTheLastRequestAtItsPlace) {
  auto scene = Scene::create();
  ParticleSetup* particles = scene->addChild(ParticleSetup::create(), 1000);
  run(std::move(scene));
  // Picks out the live bursts by type, in the order of the children, so index 1 below is the later
  // one with the higher z order.
  auto bursts = [&] {
    std::vector<Node*> out;
    for (const auto& child : particles->children()) {
      if (dynamic_cast<ParticleSystem*>(child.get())) out.push_back(child.get());
    }
    return out;
  };

  particles->ResetParticle(false, {100, 200}, 0.5f);
  seconds(0.25);
  particles->ResetParticle(true, {100, 200}, 0.5f);  // replaces the first
  // The first request was due at 0.5 s. The second came at 0.25 s and is due at 0.75 s, so at 0.65
  // s nothing may show and at 0.85 s exactly one burst must.
  seconds(0.4);
  EXPECT_TRUE(bursts().empty()) << "the second request's delay counts from its call";
  seconds(0.2);
  ASSERT_EQ(bursts().size(), 1u);
  EXPECT_EQ(bursts()[0]->position(), (Vec2{DesignSpace::W() / 2, DesignSpace::H()})) << "a phase burst: top centre";
  EXPECT_EQ(bursts()[0]->zOrder(), 9990);
  EXPECT_EQ(bursts()[0]->scaleX(), DesignSpace::sx());
  EXPECT_EQ(bursts()[0]->scaleY(), DesignSpace::sy());
  EXPECT_EQ(count(R"("file":"PARTICLE.mp3")"), 1u);

  particles->ResetParticle(false, {100, 200}, 0);
  // Even with a delay of 0 the burst is looked for after one step, not straight after the call.
  steps(1);
  ASSERT_EQ(bursts().size(), 2u) << "bursts pile up";
  EXPECT_EQ(bursts()[1]->position(), (Vec2{100, 200}));
  EXPECT_EQ(bursts()[1]->zOrder(), 10000);
  EXPECT_EQ(count(R"("file":"PARTICLE.mp3")"), 1u) << "a tool burst is silent";
}

TEST_F(MenuPiecesTest, LanguagePopupStopsCountingAsOpenHoweverItGoes) {
  const struct {
    const char* how;
    bool sceneGoes;
  } cases[] = {{"removed", false}, {"its scene replaced", true}};
  for (const auto& c : cases) {
    auto scene = Scene::create();
    Layer* screen = scene->addChild(Layer::create());
    run(std::move(scene));
    language = screen->addChild(LanguageSelection::create(), 1000);
    EXPECT_TRUE(isMultiLanguagePopupOpen);
    if (c.sceneGoes) {
      // The swap gets one step before the checks, while removeChild must clear the flag and the
      // pointer with no step at all.
      Services::director().replaceScene(Scene::create());
      steps(1);
    } else {
      screen->removeChild(language);
    }
    EXPECT_FALSE(isMultiLanguagePopupOpen) << c.how;
    EXPECT_EQ(language, nullptr) << c.how << ": no pointer to a popup that is gone";
  }
}

}  // namespace
}  // namespace gametest
