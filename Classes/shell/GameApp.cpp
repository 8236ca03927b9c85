#include "GameApp.h"

#include "GameInvariants.h"
#include "SceneTable.h"
#include "activity/WaitingWork.h"
#include "common/GameGlobals.h"
#include "common/GoogleAnalytics.h"
#include "common/LanguageSettler.h"
#include "common/ViewScaler.h"
#include "common/demoClass.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/HostRequests.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "lookbook/GrownUpCheck.h"
#include "lookbook/LookKeeper.h"

#ifndef GGP_ANALYTICS_TRACKING_ID
#define GGP_ANALYTICS_TRACKING_ID "UA-00000000-1"
#endif

GameApp::GameApp(StartPoint start) : start_(std::move(start)) {
  engine::HostRequests::setHandler(ViewScaler::kHostRequest, ViewScaler::HostRequest);
  engine::HostRequests::setHandler(GrownUpCheck::kHostAnswer, GrownUpCheck::HostAnswered);
  GameInvariants::Register();
}

GameApp::~GameApp() { engine::HostRequests::clear(); }

void GameApp::ClassifyWindow(engine::Size px) {
  const float w = px.width, h = px.height;
  auto is = [&](float a, float b) { return w == a && h == b; };
  if (w > h) {
    if (is(480, 320) || is(960, 640)) {
      isIphone = true;
    } else if (is(568, 320) || is(1136, 640)) {
      isIphone5 = true;
      I5_Width = 44;
    } else if (is(1334, 750) || is(2208, 1242)) {
      isIphone6 = isIphone5 = true;
      I5_Width = 44;
    }
    return;
  }
  if (is(320, 568) || is(640, 1136)) {
    isIphone5 = true;
    I5_Height = 44;
  } else if (is(750, 1334) || is(1242, 2208)) {
    isIphone6 = isIphone5 = true;
    I5_Height = 44;
  } else if (is(320, 480) || is(640, 960) || (w != 1536 && h != 2048 && w <= 1000 && h <= 1000)) {
    isIphone = true;  // the small phones, and every other small portrait window
  }
}

bool GameApp::applicationDidFinishLaunching() {
  GoogleAnalytics::setTrackerWithTrackingId(GGP_ANALYTICS_TRACKING_ID);
  engine::Director& director = engine::Services::director();
  // The view shows the design area whole on every window (fitted by the smaller scale), so the
  // layout is the design's own phone's whatever the window's pixels: one look on every screen.
  ClassifyWindow(kDesignWindow);
  My_ScreenSize = {320, 568};
  isIphone5 = true;
  director.setDesignSize(My_ScreenSize);
  // Small fingers: every touch target's hit area grows to 60 points a side where its
  // neighbours leave room.
  director.setMinimumHitSide(kMinimumHitSide);

  auto& store = engine::Services::store();
  store.setFloat(kKeyScaleRatio, 1.0f);
  store.setBool(kKeyAdGravityBottom, true);

  SceneTable::Install();
  LanguageSettler::Settle();
  demoClass::My_LanguageCodeIs(LanguageID);

  director.setDisplayStats(false);
  director.setAnimationInterval(1.0 / 60);
  director.runWithScene(start_.enter());

  demoClass::Initialize_AdmobBanner();
  demoClass::LoadORBPromotion();
  return true;
}

void GameApp::applicationDidEnterBackground() {
  // An app in the background may be killed at any moment, and its timers no longer run:
  // whatever a child finished is written now.
  LookKeeper::Finish();
  WaitingWork::KeepRunning();
  engine::Services::director().stopAnimation();
  engine::Services::audio().pauseBackgroundMusic();
}

void GameApp::applicationWillEnterForeground() {
  // She is back with her work as it is: what was kept for a kill is no longer hers.
  WaitingWork::Drop();
  engine::Services::director().startAnimation();
  engine::Services::audio().resumeBackgroundMusic();
}
