#pragma once

#include <array>

#include "engine/base/Geometry.h"

namespace spa {

// The seventeen stages the spa is finished by.
enum Stage : int {
  BluePainted,
  PinkPainted,
  OrangePainted,
  BlueRinsed,
  PinkRinsed,
  OrangeRinsed,
  Page1Dried,
  Page2Dried,
  Page3Dried,
  BrowsDone,
  PimplesDone,
  DarkCirclesDone,
  PadsPlaced,
  PadsRinsed,
  Page5Dried,
  SteamDone,
  Page6Dried,
  StageCount
};

// What one mask page keeps besides its stage flags.
struct MaskFlags {
  bool voiced = false;
  bool stroke = false;  // the brush touched a marker since the page's towel last ran
};

// The scene's one state record; a new scene starts from a fresh one.
struct SpaState {
  engine::Vec2 touchPoint;
  int toolTag = 0;
  int which_page = 0;
  engine::Vec2 stampPrev, stampNext;
  bool strokeStarts = false;  // the next stamp begins a stroke, where the bristles are
  int maskHits = 0;
  int dropsShown = 0;
  int dropsWiped = 0;
  unsigned maskSoundId = 0, showerSoundId = 0, towelSoundId = 0, steamSoundId = 0;
  int voiceLine = 0;
  int completedTools = 0;
  int pimplesRemoved = 0;
  int darkCirclesCleared = 0;
  int padsPlaced = 0;
  std::array<int, 9> leftHairPlucked{}, rightHairPlucked{};
  std::array<bool, StageCount> stages{};
  std::array<MaskFlags, 3> masks{};
  bool rinseVoiceDue = false;
  bool finishPending = true;
  bool browsPending = true;
  bool padShowerArmed = false;

  bool allStagesDone() const {
    for (bool done : stages) {
      if (!done) return false;
    }
    return true;
  }
};

}  // namespace spa
