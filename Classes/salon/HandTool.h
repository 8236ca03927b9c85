#pragma once

#include <optional>

#include "SalonLayout.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The tool in the player's hand: while a tool works, its picture is drawn at the finger, its
// working end on the touch point (the scissors opening and closing, the bottle spraying the
// chosen colour, the dryer turned along its stream).
class HandTool {
 public:
  // The sprite on `layer`, parked.
  void build(engine::Node* layer);
  // Shows `tool` at `p`; `streamTurn` is the dryer stream's turn, `tint` the chosen colour. A
  // tool without a picture of its own in the hand shows nothing here.
  void follow(salon::Tool tool, engine::Vec2 p, float streamTurn, salon::Rgb tint);
  void park();
  bool shown() const { return shown_.has_value(); }
  engine::Sprite* sprite() const { return sprite_; }

  static const salon::HandToolEntry* entryFor(salon::Tool tool);

 private:
  void take(const salon::HandToolEntry& entry);

  engine::Sprite* sprite_ = nullptr;
  std::optional<salon::Tool> shown_;
};
