#include "ActivityLayer.h"

#include "GameGlobals.h"
#include "GoogleAnalytics.h"
#include "LevelSelection.h"
#include "ParticleSetup.h"
#include "SceneChange.h"
#include "SettingPanel.h"
#include "TimerKeys.h"
#include "ViewScaler.h"
#include "demoClass.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/runtime/Touch.h"

using namespace engine;

bool ActivityLayer::beginActivity(const Setup& setup) {
  setup_ = setup;
  GoogleAnalytics::sendScreen(setup.analyticsScreen);
  demoClass::ORBPromotion_ShowHomeScreenPopup(false);
  RunningView = setup.runningView;
  auto panel = SettingPanel::create();
  if (!panel) return false;
  panel_ = addChild(std::move(panel), setup.panelZ);
  if (setup.panelHandle) *setup.panelHandle = panel_;
  if (setup.particleHandle) {
    particles_ = addChild(ParticleSetup::create(), setup.particleZ);
    *setup.particleHandle = particles_;
  }
  scheduleOnce(
      TimerKey::kBackKey, [this](float) { setkeyback(); }, static_cast<float>(setup.backKeyDelay));
  setTouchEnabled(true);
  return true;
}

void ActivityLayer::finishActivity() {
  schedule(TimerKey::kScaleMyView, [this](float) { ScaleMyView(); });
  ScaleMyView_Init();
}

void ActivityLayer::lockTouchesFor(double seconds) {
  layerTouchOff();
  scheduleOnce(
      TimerKey::kTouchOn, [this](float) { layerTouchOn(); }, static_cast<float>(seconds));
}

void ActivityLayer::ScaleMyView() { ViewScaler::ScaleMyView(this, setup_.viewFactor); }
void ActivityLayer::ScaleMyView_Init() { ViewScaler::ScaleMyView_Init(this, setup_.viewFactor); }

void ActivityLayer::keyBackClicked() {
  demoClass::ORBPromotion_ShowHomeScreenPopup(false);
  AudioPlayer::instance().stopAllEffects();
  setKeypadEnabled(false);
  SceneChange::ClickAndFadeTo(LevelSelection::scene());
}

void ActivityLayer::onExit() {
  // The globals are how other code reaches this scene's panel; they must not outlive it.
  if (setup_.panelHandle && *setup_.panelHandle == panel_) *setup_.panelHandle = nullptr;
  if (setup_.particleHandle && *setup_.particleHandle == particles_) *setup_.particleHandle = nullptr;
  Layer::onExit();
}

void ActivityLayer::toolDragMoved() {
  if (panel_) panel_->SettingHide();
}

void ActivityLayer::toolDragEnded() {
  if (panel_) panel_->SettingShow();
}

Vec2 ActivityLayer::trackTouch(const std::vector<Touch*>& touches) {
  if (!touches.empty()) lastTouch_ = convertToNodeSpace(touches.front()->location);
  return lastTouch_;
}
