#pragma once

#include "engine/scene/Layer.h"

// The first scene: one picture for 2 s, then the main screen.
class SplashScreen : public engine::Layer {
 public:
  static std::shared_ptr<SplashScreen> create();
  static std::shared_ptr<engine::Scene> scene();
  const char* className() const override { return "SplashScreen"; }
  void RunMyScene();

 private:
  bool init();
};
