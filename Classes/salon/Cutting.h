#pragma once

#include "ToolContext.h"

class StrandSprite;

// Cutting and regrowth: the scissors shorten strands to end at the finger, the trimmer also
// turns short strands into stubs, the razor shaves short strands and stubs off, and the hair
// oil grows short, stubbed and shaved strands back. Cut-off pieces fall and fade.
class Cutting {
 public:
  explicit Cutting(const ToolContext& context) : c_(context) {}

  void SccisorMethod(engine::Vec2 p);
  void TrimmerMethod(engine::Vec2 p);
  void RazorMethod(engine::Vec2 p);
  void HairOilMethod(engine::Vec2 p);
  // A piece of `strand` cut at `p` with cut length `cut` falls away.
  void ParticleGenerator(const StrandSprite& strand, engine::Vec2 p, double cut);

 private:
  // Shortens `s` to end at `p` when it is longer than that (a piece may fall); false when it
  // is too short to cut.
  bool shorten(StrandSprite& s, engine::Vec2 p, double cut);

  ToolContext c_;
};
