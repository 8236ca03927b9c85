#pragma once

#include <array>
#include <functional>
#include <optional>

#include "SalonLayout.h"
#include "engine/base/Geometry.h"

// The salon's tool flags (at most one set: the active tool) and the run of the active tool on
// every accepted move, with its sound started by the first move of a touch.
class ToolDispatch {
 public:
  using Operation = std::function<void(engine::Vec2)>;

  void setOperation(salon::Tool tool, Operation op) { operations_[index(tool)] = std::move(op); }
  // Makes `tool` the only active one.
  void choose(salon::Tool tool);
  void clearFlags() { flags_.fill(false); }
  bool isSet(salon::Tool tool) const { return flags_[index(tool)]; }
  bool anySet() const;
  // The active tool, if any.
  std::optional<salon::Tool> active() const;

  // Runs the active tool on `p` in the table's order; the first move of a touch starts its
  // effect. Returns whether a tool acted during this touch so far.
  bool move(engine::Vec2 p);
  bool toolUsed() const { return toolUsed_; }
  // The finger lifted on nothing of the panel: the next move may start the sound again.
  void endTouch();

 private:
  static size_t index(salon::Tool tool) { return static_cast<size_t>(tool); }

  std::array<bool, salon::kFlagCount> flags_{};
  std::array<Operation, salon::kFlagCount> operations_{};
  bool soundStart_ = true;
  bool toolUsed_ = false;
};
