#pragma once

#include <string>
#include <vector>

#include "Measure.h"

namespace engine {
class SdlDisplay;
}

namespace bench {

// The game itself from launch through the menus, frame by frame at 1/60 s, as a player
// would go: splash, main screen, play, pick a girl, the level selection, each activity at
// work, back to the girls and the title, and the look book (eight looks kept), a look opened.
struct SceneFigures {
  std::string name;
  FrameCost median;  // of the frames while it runs, after it settled
  double maxScreens = 0;
  double peakRssMb = 0;  // by the time it was left
  double wallP99Ms = 0;
};

struct ChangeFigures {
  std::string name;
  double longestBusyMs = 0;  // the longest main-thread frame from the change until it settled
  double longestCpuMs = 0;
  double atMs = 0;  // when the longest frame came, after the change began
  // Where the longest frame went: the touches and the step (building and entering scenes), and
  // the drawing (uploads, offscreen pictures) up to handing the frame to GL.
  double stepMs = 0;
  double drawMs = 0;
  double uploadedMb = 0;   // pictures sent to the GPU in it
  size_t decodeWaits = 0;  // pictures it waited for (decoded on the drawing thread)
};

struct FlowFigures {
  double firstFrameMs = 0;  // from before the launch until the first frame is finished
  std::vector<SceneFigures> scenes;
  std::vector<ChangeFigures> changes;
  double decodedToLevelsMb = 0;  // pixels decoded from launch to the level selection
  double peakRssToLevelsMb = 0;
  double decodedMb = 0;       // pixels decoded over the whole flow, back step included
  double peakResidentMb = 0;  // decoded pixels held at once, at most
  double peakRssMb = 0;
  unsigned drawingThreadDecodes = 0;
};

// `pictures`, if given, is a folder whose pictures are used in place of the build's.
FlowFigures runGameFlow(engine::SdlDisplay& display, double startMs, const std::string& pictures = {});

}  // namespace bench
