#pragma once

#include "ToolContext.h"

// The styling tools: the comb takes hold of up to ten front strands where the touch starts and
// swings them along the drag; the dryer blows every strand away from the finger, makes the
// hair flutter and the girl puff; the straightener and the two curlers give strands another
// picture.
class Styling {
 public:
  explicit Styling(const ToolContext& context) : c_(context) {}

  void combStart(engine::Vec2 p);
  void CombMethod(engine::Vec2 p);
  void dryerStart();
  // The dryer's stream follows the finger, turned like the hair, then the strands are blown.
  void dryerMove(engine::Vec2 p);
  void dryerEnd();
  void BlowerMethod(engine::Vec2 p);
  void StraightMethod(engine::Vec2 p) { restyle(p, salon::kStraight); }
  void CurlMethod(engine::Vec2 p) { restyle(p, salon::kCurled); }
  void SoftCurlMethod(engine::Vec2 p) { restyle(p, salon::kSoftCurled); }

 private:
  void restyle(engine::Vec2 p, int kind);

  ToolContext c_;
};
