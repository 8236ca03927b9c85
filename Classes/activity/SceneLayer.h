#pragma once

#include <vector>

#include "engine/scene/Layer.h"

class ParticleSetup;

// What every scene of the game starts with and keeps: the analytics screen, a burst layer on
// top, the back key armed a while after creation, the phone layout, the banner scaling and
// the last touch point.
class SceneLayer : public engine::Layer {
 public:
  void setkeyback() { setKeypadEnabled(true); }
  void ScaleMyView();
  void ScaleMyView_Init();

  // Touches only record where they are; a scene that acts on one overrides and calls trackTouch.
  void touchesBegan(const std::vector<engine::Touch*>& touches) override { trackTouch(touches); }
  void touchesMoved(const std::vector<engine::Touch*>& touches) override { trackTouch(touches); }
  void touchesEnded(const std::vector<engine::Touch*>& touches) override { trackTouch(touches); }

 protected:
  struct Start {
    const char* analyticsScreen = "";  // "GhoulGlamParlor_..."
    double backKeyDelay = 2.0;         // the back key works this long after creation; 0: at once
    bool particles = true;             // a burst layer on top of the content
    int particleZ = 1000;
    bool phoneLayout = true;  // the phone layout stands on the bottom edge: I5_Height := 0
    double viewFactor = 1.0;  // the banner scaling factor of the scene's layout
  };

  // The shared first steps of creation: the analytics screen, touches on, the back key, the
  // layout and the burst layer, which it returns (null when the scene has none).
  ParticleSetup* startScene(const Start& start);
  // The banner scaling every frame, and once now when `initNow`.
  void followBanner(bool initNow);

  // The first touch of an event in this layer's space, kept as the last touch point.
  engine::Vec2 trackTouch(const std::vector<engine::Touch*>& touches);
  engine::Vec2 lastTouch() const { return lastTouch_; }

 private:
  double viewFactor_ = 1.0;
  engine::Vec2 lastTouch_;
};
