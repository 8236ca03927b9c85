#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace spa {

struct SpaState;

// The seventeen drops that trickle down a wet face until a towel wipes them: each runs down
// a little, vanishes, waits and comes back, for ever. Showers, towels, pads and steam share them.
class WaterDrops {
 public:
  enum class Look { Fade, Hide };

  WaterDrops() = default;
  WaterDrops(engine::Node* scene, SpaState* state);

  // Starts the trickle unless it runs: hidden drops go home and run; even ones show at once,
  // odd ones after `oddAfter` seconds (the hide look shows them all at once).
  void start(Look look, float oddAfter);
  // The drops shown (by place) trickle again as they did, the others stay wiped.
  void resume(const std::vector<bool>& shown, Look look);
  Look look() const { return look_; }
  // Every drop stopped, hidden and opaque again.
  void stop();
  // Every drop stopped and hidden, its opacity as it was.
  void hideAll();
  bool anyVisible() const;
  bool lastVisible() const;
  // The first visible drop under `box` is wiped; returns whether one was.
  bool wipeOne(const engine::Rect& box);
  const std::vector<engine::Sprite*>& sprites() const { return drops_; }

 private:
  std::vector<engine::Sprite*> drops_;
  std::vector<engine::Vec2> homes_;
  SpaState* state_ = nullptr;
  Look look_ = Look::Fade;
};

}  // namespace spa
