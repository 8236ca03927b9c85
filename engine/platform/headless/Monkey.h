#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Random.h"
#include "engine/platform/headless/Script.h"

namespace engine {

class Node;

// A random player: each call gives the commands of one event, aimed mostly at what the
// running scene shows (its buttons and pictures, so that tools are picked up and dragged
// over the scene), the rest anywhere: taps, drags, several fingers at once (lifted out of
// order, one sometimes cancelled), the back key, odd host requests, a trip to the
// background, waits. The same seed gives the same events for the same scenes.
class Monkey {
 public:
  // `hostRequests`: the calls the host makes into the application (the first is made).
  Monkey(uint64_t seed, std::vector<std::string> hostRequests)
      : random_(seed), hostRequests_(std::move(hostRequests)) {}

  // Points of commands are on the runner's canvas (`canvas`), `design` is the scene's size.
  std::vector<ScriptCommand> next(const Node* scene, Size design, Size canvas);

 private:
  // Centres of the visible buttons and pictures, on the canvas.
  void collectTargets(const Node& node, Size design, Size canvas);
  Vec2 anyPoint(Size canvas);
  Vec2 target(Size canvas, bool buttonsOnly);
  float between(float lo, float hi) { return random_.range(lo, hi); }
  bool chance(double p) { return random_.unit() < p; }
  int upTo(int n) { return static_cast<int>(random_.next() % static_cast<uint32_t>(n)); }

  void tap(std::vector<ScriptCommand>& out, Vec2 at);
  void drag(std::vector<ScriptCommand>& out, Vec2 from, Vec2 to);
  void hand(std::vector<ScriptCommand>& out, Size canvas);
  void hostRequest(std::vector<ScriptCommand>& out);

  Random random_;
  std::vector<Vec2> buttons_;
  std::vector<Vec2> pictures_;
  std::vector<std::string> hostRequests_;
};

}  // namespace engine
