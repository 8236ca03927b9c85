/*
 * Registers two rules with the engine's invariant checker; each returns an empty string while it
 * holds and a sentence naming the problem when it does not. Both start from the director's running
 * scene and pass when there is none. Eyes are looked for through the whole node tree, a held tool
 * only in the first activity layer directly under the scene.
 */
#include "GameInvariants.h"

#include <string>

#include "activity/ActivityLayer.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Invariants.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Scene.h"

namespace GameInvariants {

namespace {

// A tool goes back to its panel within this long of the last finger lifting.
constexpr int kPutBackFrames = 45;

bool endsWith(const std::string& text, const char* tail) {
  // The size test must come first: the subtraction is unsigned and would wrap for a text shorter
  // than its tail.
  const std::string t = tail;
  return text.size() >= t.size() && text.compare(text.size() - t.size(), t.size(), t) == 0;
}

// Only siblings can clash, so two faces under separate parents may differ. A node's own children
// are judged before the search goes deeper, and the first problem found ends it.
std::string bothEyes(const engine::Node& node) {
  bool open = false, closed = false;
  for (const auto& child : node.children()) {
    if (!child->isVisibleInTree()) continue;
    const std::string texture = child->textureName();
    open = open || endsWith(texture, "_Eyes_1.png");
    closed = closed || endsWith(texture, "_Eyes_2.png");
  }
  if (open && closed) return "open and closed eyes are both shown under a " + std::string(node.className());
  for (const auto& child : node.children()) {
    if (std::string problem = bothEyes(*child); !problem.empty()) return problem;
  }
  return {};
}

ActivityLayer* runningActivity() {
  engine::Scene* scene = engine::Services::director().runningScene();
  if (!scene) return nullptr;
  for (const auto& child : scene->children()) {
    if (auto* activity = dynamic_cast<ActivityLayer*>(child.get())) return activity;
  }
  return nullptr;
}

}  // namespace

void Register() {
  engine::Invariants::clear();
  engine::Invariants::add("eyes", [](const engine::Invariants::Context&) -> std::string {
    engine::Scene* scene = engine::Services::director().runningScene();
    return scene ? bothEyes(*scene) : std::string();
  });
  engine::Invariants::add("tools", [](const engine::Invariants::Context& c) -> std::string {
    // With 45 frames allowed, frame 44 after the lift still passes and frame 45 is the first that
    // can fail.
    if (c.fingerDown || c.framesSinceLastLift < kPutBackFrames) return {};
    const ActivityLayer* activity = runningActivity();
    if (!activity || !activity->toolInHand()) return {};
    return std::string(activity->className()) + " still holds a tool after every finger lifted";
  });
}

}  // namespace GameInvariants
