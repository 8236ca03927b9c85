/*
 * Computes the canvas factors from My_ScreenSize on each call, so results follow any change to it.
 */
#include "DesignSpace.h"

#include "GameGlobals.h"

namespace DesignSpace {

// The shorter side maps to 768 and the longer to 1024: 1536 x 2048 gives 2 both ways.
float sx() {
  const engine::Size s = My_ScreenSize;
  return s.width / (s.width < s.height ? 768.0f : 1024.0f);
}

float sy() {
  const engine::Size s = My_ScreenSize;
  return s.height / (s.width > s.height ? 768.0f : 1024.0f);
}

float S() { return (sx() + sy()) / 2; }

engine::Vec2 pos(float X, float Y) { return {X * sx(), Y * sy()}; }

float W() { return My_ScreenSize.width; }
float H() { return My_ScreenSize.height; }

}  // namespace DesignSpace
