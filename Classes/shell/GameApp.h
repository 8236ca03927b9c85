#pragma once

#include "StartPoint.h"
#include "engine/base/Geometry.h"
#include "engine/runtime/Application.h"

// The application object: classifies the design's window, fixes the design size, settles the
// language, reports to the host and runs the splash (or the scene a scripted run starts in).
class GameApp : public engine::Application {
 public:
  static constexpr const char* kTitle = "Ghoul Glam Parlor";
  // The least side of a touch target's hit area, in design points: what young children's
  // fingers need (more than the 44 and 48 of the platforms' own guidance).
  static constexpr float kMinimumHitSide = 60;
  // The window the design was drawn for: 320 x 568 points at 2 pixels a point.
  static constexpr engine::Size kDesignWindow{640, 1136};

  explicit GameApp(StartPoint start = {});
  ~GameApp() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // The device-class flags a window of w x h pixels sets (the table of launch step 4).
  static void ClassifyWindow(engine::Size pixels);

 private:
  StartPoint start_;
};
