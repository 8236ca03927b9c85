// The one reset: whatever a test (or a run) left in the engine's services is gone after it.

#include <gtest/gtest.h>

#include "engine/base/EventLog.h"
#include "engine/base/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/HostRequests.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

TEST(Services, OneResetPutsEveryServiceBackAsAFreshProcessHasIt) {
  // A separate generator with seed 1 gives the expected draw without advancing the shared one.
  const uint32_t firstDraw = Random(1).next();
  Services::director().runWithScene(Scene::create());
  Services::director().step(0);
  Services::textures().get("nowhere.png");  // a placeholder, cached
  // Advances the shared generator, so that without a reset the draw compared below would be a
  // later one in its sequence.
  Services::random().next();
  HostRequests::setHandler("Ping", [](const std::string&) {});
  std::vector<std::string> events;
  EventLog::setSink([&](const Event& e) { events.push_back(e.name); });

  Services::reset();
  EXPECT_EQ(Services::director().runningScene(), nullptr);
  EXPECT_FALSE(Services::textures().contains("nowhere.png"));
  EXPECT_EQ(Services::random().next(), firstDraw) << "back at the first seed";
  EXPECT_FALSE(HostRequests::deliver("Ping", ""));
  // Counted after the reset, because the sink may have recorded events before it. Growth from here
  // on would mean that log() still reaches the local vector.
  const size_t seen = events.size();
  log("after the reset");
  EXPECT_EQ(events.size(), seen) << "events go to stderr again";
}

}  // namespace
