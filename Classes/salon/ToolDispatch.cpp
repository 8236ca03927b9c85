/*
 * Keeps one flag per tool and passes each move to the flagged tool's operation; choose() clears
 * before it sets, so at most one flag is up.
 */
#include "ToolDispatch.h"

#include <algorithm>

#include "engine/audio/AudioPlayer.h"
#include "engine/runtime/Services.h"

void ToolDispatch::choose(salon::Tool tool) {
  clearFlags();
  flags_[index(tool)] = true;
}

bool ToolDispatch::anySet() const {
  return std::any_of(flags_.begin(), flags_.end(), [](bool f) { return f; });
}

std::optional<salon::Tool> ToolDispatch::active() const {
  for (size_t i = 0; i < flags_.size(); ++i) {
    if (flags_[i]) return static_cast<salon::Tool>(i);
  }
  return std::nullopt;
}

bool ToolDispatch::move(engine::Vec2 p) {
  for (const salon::MoveEntry& entry : salon::kMoveOrder) {
    if (!isSet(entry.flag)) continue;
    // A tool with no operation set still counts as used and still starts its effect.
    if (const Operation& op = operations_[index(entry.flag)]) op(p);
    toolUsed_ = true;
    if (soundStart_) {
      engine::Services::audio().playEffect(entry.effect, entry.loop);
      soundStart_ = false;
    }
  }
  // Stays true until endTouch(), even if this move found no flag set.
  return toolUsed_;
}

void ToolDispatch::endTouch() {
  toolUsed_ = false;
  soundStart_ = true;
}
