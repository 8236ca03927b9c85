#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/GameGlobals.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/platform/headless/MixRecording.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "shell/GameServices.h"
#include "shell/SceneTable.h"

namespace gametest {

// A fresh process as far as the game can tell: initial globals, an empty store, the
// generated assets, a 640 x 1136 window showing the 320 x 568 design size.
class GameFixture : public ::testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 60;
  inline static std::unique_ptr<engine::MixRecording> sound;

  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    GameServices::Reset();
    // Sound follows the test's clock, as everything else does, not the wall's.
    sound = std::make_unique<engine::MixRecording>();
    installMenus();
    My_ScreenSize = {320, 568};
    isIphone5 = true;
    engine::EventLog::setSink([this](const engine::Event& e) { events.push_back(e.toJson()); });
    auto& d = engine::Services::director();
    d.setWindowSize({640, 1136});
    d.setDesignSize({320, 568});
    writable =
        std::filesystem::temp_directory_path() / ("ggp-game-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(writable);
    auto& files = engine::Services::files();
    files.setWritablePath(writable.string());
    files.setSearchPaths({GGP_ASSET_DIR});
    engine::Services::store().reload();
    engine::Device::setLanguageCode("en");
  }

  // The scene table as the launch installs it, less the activities: the menus find each
  // other by name, and a test places the activities it plays itself.
  static void installMenus() {
    static const std::vector<SceneDirectory::Entry> menus = [] {
      std::vector<SceneDirectory::Entry> entries;
      for (const auto& e : SceneTable::Scenes()) {
        if (e.activity == 0) entries.push_back(e);
      }
      return entries;
    }();
    SceneDirectory::Install(menus);
  }

  void TearDown() override {
    GameServices::Reset();
    sound.reset();
    std::filesystem::remove_all(writable);
  }

  // Makes `scene` the running scene at once.
  static void run(std::shared_ptr<engine::Scene> scene) {
    engine::Services::director().runWithScene(std::move(scene));
    engine::Services::director().step(0);
  }

  static void steps(int n) {
    for (int i = 0; i < n; ++i) {
      engine::Services::director().step(kStep);
      sound->renderFrame(kStep);
    }
  }
  static void seconds(double s) { steps(static_cast<int>(s * 60 + 0.5)); }

  static void touch(engine::TouchPhase phase, engine::Vec2 design) {
    auto& d = engine::Services::director();
    const engine::Vec2 px{design.x * 2, (568 - design.y) * 2};
    d.handleTouches(phase, {{0, px}});
  }
  static void tap(engine::Vec2 design) {
    touch(engine::TouchPhase::Began, design);
    touch(engine::TouchPhase::Ended, design);
  }

  size_t count(const std::string& fragment) const {
    size_t n = 0;
    // Counts events, not occurrences: a fragment found twice in one event adds 1.
    for (const auto& e : events) n += e.find(fragment) != std::string::npos;
    return n;
  }

  std::vector<std::string> events;
  std::filesystem::path writable;
};

}  // namespace gametest
