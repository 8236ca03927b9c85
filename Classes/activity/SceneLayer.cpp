/*
 * Starting a scene and following it share one state: the view factor, set by startScene and handed
 * to both scaling calls, and the last touch point.
 */
#include "SceneLayer.h"

#include "ParticleSetup.h"
#include "TimerKeys.h"
#include "TouchPoint.h"
#include "common/GameGlobals.h"
#include "common/GoogleAnalytics.h"
#include "common/ViewScaler.h"

using namespace engine;

ParticleSetup* SceneLayer::startScene(const Start& start) {
  viewFactor_ = start.viewFactor;
  GoogleAnalytics::sendScreen(start.analyticsScreen);
  setTouchEnabled(true);
  if (start.backKeyDelay > 0) {
    scheduleOnce(
        TimerKey::kBackKey, [this](float) { setkeyback(); }, static_cast<float>(start.backKeyDelay));
  } else {
    setkeyback();
  }
  if (start.phoneLayout) I5_Height = 0;
  return start.particles ? addChild(ParticleSetup::create(), start.particleZ) : nullptr;
}

// With `initNow` the factor is read at once, so startScene must have run, or the default 1.0 is
// used.
void SceneLayer::followBanner(bool initNow) {
  schedule(TimerKey::kScaleMyView, [this](float) { ScaleMyView(); });
  if (initNow) ScaleMyView_Init();
}

void SceneLayer::ScaleMyView() { ViewScaler::ScaleMyView(this, viewFactor_); }
void SceneLayer::ScaleMyView_Init() { ViewScaler::ScaleMyView_Init(this, viewFactor_); }

Vec2 SceneLayer::trackTouch(const std::vector<Touch*>& touches) {
  // The old point goes in as the fallback, so an event without touches leaves it unchanged.
  lastTouch_ = TouchPoint(*this, touches, lastTouch_);
  return lastTouch_;
}
