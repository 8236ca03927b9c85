#pragma once

#include "ToolContext.h"

// The colour bottles: every strand under the finger takes the chosen colour, with a sparkle.
class Colouring {
 public:
  explicit Colouring(const ToolContext& context) : c_(context) {}

  void ColorMethod(engine::Vec2 p);

 private:
  ToolContext c_;
};
