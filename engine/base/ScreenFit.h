#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// How far in from each edge of a window the system bars and a display cutout reach, in
// pixels: nothing a finger must reach may lie there.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
  constexpr bool operator==(const Insets&) const = default;
};

// How the design area is shown on a window of any shape: scaled by the smaller of the two
// factors that fit it into the window's safe area, so that it is never stretched (a circle
// stays a circle), and centred there on whole pixels. The rest of the window, all round it,
// shows the scene drawn beyond the design area: nothing is cut off and no bars are drawn.
class ScreenFit {
 public:
  ScreenFit() = default;
  ScreenFit(Size windowPixels, Size designPoints, Insets safeInsetsPixels = {});

  Size windowPixels() const { return window_; }
  Insets insets() const { return insets_; }
  float pixelsPerPoint() const { return scale_; }
  // Where the design area lies in the window, in pixels from the bottom-left corner.
  Rect designInWindow() const { return design_; }
  // The whole window, and its safe area, in design points (y up; the design area is
  // (0, 0) to the design size, so these reach below zero and beyond it).
  Rect visible() const;
  Rect safe() const;
  // Window pixels (y down, as platforms report them) to design points (y up), and back.
  Vec2 windowToDesign(Vec2 pixel) const;
  Vec2 designToWindow(Vec2 point) const;

  bool operator==(const ScreenFit&) const = default;

 private:
  Size window_{1, 1};
  Size designSize_{1, 1};
  Insets insets_;
  float scale_ = 1;
  Rect design_{0, 0, 1, 1};
};

}  // namespace engine
