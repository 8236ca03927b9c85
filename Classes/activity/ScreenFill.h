#pragma once

#include <string>

#include "engine/scene/Sprite.h"

// The scene's backdrop again, under everything, grown to cover a screen wider or taller than
// the backdrop's bleed reaches (a desktop window dragged to a landscape shape) and dimmed, so
// that the design area keeps its proportions and the rest of the window still shows the room
// rather than black. On every phone and tablet shape the bleed reaches: it draws nothing.
class ScreenFill : public engine::Sprite {
 public:
  // Under `parent`'s other children, showing `picture` (the backdrop, drawn with bleed).
  static void Add(engine::Node* parent, const std::string& picture);
  const char* className() const override { return "ScreenFill"; }

  void onEnter() override;
  void onScreenChanged() override;

 private:
  void place();
};
