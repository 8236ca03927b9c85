#pragma once

#include "ToolContext.h"

// The washing tools: the shampoo raises foam over the front hair, the shower rinses it away
// and leaves strands hanging wet with now and then a drop, the towel wipes foam and drops off
// and turns the strands along the drag.
class Washing {
 public:
  explicit Washing(const ToolContext& context) : c_(context) {}

  void Shampoo_Method(engine::Vec2 p);
  void Shower_Method(engine::Vec2 p);
  void Towel_Method(engine::Vec2 p);
  // Foam and drops as they were kept: each bubble pulsing again, each drop as it stood.
  void putBackBubble(engine::Vec2 at);
  void putBackDrop(engine::Vec2 at, float scale);

 private:
  ToolContext c_;
};
