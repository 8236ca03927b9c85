#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/EventLog.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace enginetest {

// A fresh director with one running scene and a recorder of events and call-backs.
class EngineFixture : public ::testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 60;

  void SetUp() override {
    engine::Services::reset();
    engine::EventLog::setSink([this](const engine::Event& e) { events.push_back(e.toJson()); });
    auto& director = engine::Services::director();
    director.setWindowSize({640, 1136});
    director.setDesignSize({320, 568});
    auto s = engine::Scene::create();
    scene = s.get();
    director.runWithScene(std::move(s));
    director.step(0);
  }

  void TearDown() override { engine::Services::reset(); }

  static void steps(int n, double dt = kStep) {
    for (int i = 0; i < n; ++i) engine::Services::director().step(dt);
  }

  // Touch at a design point (y up), converted to window pixels as a platform reports them.
  static void touch(engine::TouchPhase phase, engine::Vec2 design, int id = 0) {
    auto& d = engine::Services::director();
    const engine::Size win = d.windowSize(), des = d.winSize();
    const engine::Vec2 px{design.x / des.width * win.width, (des.height - design.y) / des.height * win.height};
    d.handleTouches(phase, {{id, px}});
  }

  static void tap(engine::Vec2 design) {
    touch(engine::TouchPhase::Began, design);
    touch(engine::TouchPhase::Ended, design);
  }

  engine::Scene* scene = nullptr;
  std::vector<std::string> events;
  std::vector<std::string> calls;  // (who, what) in the order they happened
};

}  // namespace enginetest
