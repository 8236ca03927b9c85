#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Look.h"
#include "engine/storage/Value.h"

namespace engine {
class Scene;
}

// Her work in an activity, kept when the app goes to the background there: if the app is
// killed meanwhile, the main screen offers to go on with it, and the activity opens exactly
// as she left it. One file in the writable folder, written atomically (with a small picture
// of the activity beside it); it is dropped once used, when she comes back to the app, when
// the app goes to the background anywhere else, and after a day.
struct WaitingWork {
  static constexpr const char* kFileName = "WaitingWork.plist";
  static constexpr const char* kPictureName = "WaitingWork.png";
  // No activity's work comes near this; a larger file is damaged.
  static constexpr size_t kMostBytes = 4u << 20;
  static constexpr double kLastsHours = 24;
  // The picture's pixels (the screen's shape).
  static constexpr int kPictureWidth = 144, kPictureHeight = 256;

  int activity = 0;  // 1 salon, 2 spa, 3 make-up, 4 dress-up
  Look choices;      // the girl and the make-up and outfit globals
  engine::Value state;

  // The running activity's work, if the running scene is one and has work to keep; otherwise
  // what was kept is dropped. Says what it did in one line.
  static void KeepRunning();
  // The work waiting to be gone on with: nothing when none was kept, when it is older than a
  // day, or when it is damaged (one line; the file is dropped).
  static std::optional<WaitingWork> Find();
  static void Drop();
  // Her picture of the activity as she left it, or "" when there is none fit to show.
  static std::string Picture();

  // The activity made as she left it: the globals set, the scene made and its work put back,
  // the activities' music on; null (one line) when the activity refuses the work.
  std::shared_ptr<engine::Scene> sceneAsLeft() const;
};
