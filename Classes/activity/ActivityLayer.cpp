/*
 * Carries the start-up, locks and exit that activity scenes share. beginActivity records the
 * Setup, starts the scene and publishes the panel and burst layer through the caller's handles;
 * onExit takes them back. leaveActivity silences the scene before a fade, and the drag calls hide
 * and show the panel's buttons.
 */
#include "ActivityLayer.h"

#include "ParticleSetup.h"
#include "SceneChange.h"
#include "SettingPanel.h"
#include "TimerKeys.h"
#include "common/GameGlobals.h"
#include "common/SceneNames.h"
#include "common/demoClass.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/runtime/Services.h"

using namespace engine;

bool ActivityLayer::beginActivity(const Setup& setup) {
  // Kept because onExit() needs the handle addresses again.
  setup_ = setup;
  particles_ = startScene({.analyticsScreen = setup.analyticsScreen,
                           .backKeyDelay = setup.backKeyDelay,
                           .particles = setup.particleHandle != nullptr,
                           .particleZ = setup.particleZ,
                           .viewFactor = setup.viewFactor});
  if (setup.particleHandle) *setup.particleHandle = particles_;
  demoClass::ORBPromotion_ShowHomeScreenPopup(false);
  RunningView = setup.runningView;
  auto panel = SettingPanel::create();
  // On false the activity has no panel, and its init should not go on.
  if (!panel) return false;
  panel_ = addChild(std::move(panel), setup.panelZ);
  if (setup.panelHandle) *setup.panelHandle = panel_;
  return true;
}

void ActivityLayer::finishActivity() { followBanner(true); }

void ActivityLayer::lockTouchesFor(double seconds) {
  layerTouchOff();
  scheduleOnce(
      TimerKey::kTouchOn, [this](float) { layerTouchOn(); }, static_cast<float>(seconds));
}

void ActivityLayer::keyBackClicked() {
  // Timers and input stop first, so nothing of this scene can start another change during the
  // fade.
  leaveActivity();
  demoClass::ORBPromotion_ShowHomeScreenPopup(false);
  Services::audio().stopAllEffects();
  SceneChange::ClickAndFadeTo(SceneNames::kLevelSelection);
}

void ActivityLayer::leaveActivity() {
  setKeypadEnabled(false);
  layerTouchOff();
  unscheduleAllSelectors();
  // The burst layer is a node with its own timer, which the call above does not reach.
  if (particles_) particles_->unscheduleAllSelectors();
}

void ActivityLayer::onExit() {
  // The globals are how other code reaches this scene's panel; they must not outlive it.
  if (setup_.panelHandle && *setup_.panelHandle == panel_) *setup_.panelHandle = nullptr;
  // Cleared only while it still holds this scene's layer; a newer scene may have put its own there
  // already.
  if (setup_.particleHandle && *setup_.particleHandle == particles_) *setup_.particleHandle = nullptr;
  SceneLayer::onExit();
}

void ActivityLayer::toolDragMoved() {
  if (panel_) panel_->SettingHide();
}

void ActivityLayer::toolDragEnded() {
  if (panel_) panel_->SettingShow();
}

void ActivityLayer::stopToolSounds() { Services::audio().stopEffectsButVoice(); }
