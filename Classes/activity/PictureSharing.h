#pragma once

#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Image.h"

namespace engine {
class Node;
class RenderTexture;
}  // namespace engine

// The picture of an activity a child shares, and the one a finished look is kept with: the
// activity drawn without what shared pictures leave out (the settings panel's buttons, the
// activity's own panels). Sharing reads it back once GL has drawn it, encodes and writes it
// beside the game as kShareFile in the writable folder, and hands it to the host's share
// sheet a moment later, always after the same delay.
class PictureSharing {
 public:
  static constexpr const char* kShareFile = "Image_Save.png";

  // `panel` is the settings panel: it runs the timers, and its parent is the activity drawn.
  // `leftOut` names what a picture leaves out, asked each time one is taken.
  using LeftOut = std::vector<engine::Node*> (*)(engine::Node& panel);
  PictureSharing(engine::Node& panel, LeftOut leftOut) : panel_(panel), leftOut_(leftOut) {}
  PictureSharing(const PictureSharing&) = delete;
  PictureSharing& operator=(const PictureSharing&) = delete;

  std::optional<engine::Image> capture();
  // The same, drawn into a canvas that can be read back later (once GL has drawn it).
  std::shared_ptr<engine::RenderTexture> drawCapture();
  // Takes the picture and hands it on; a second ask before the last is handed on is ignored.
  void SavePictureAndShare();
  // A picture still being encoded is written and handed on now: leaving the scene must not
  // lose what the child asked to share.
  void finishNow();

 private:
  // Reads the shared picture back and starts encoding it.
  void readBack();
  void handOn();

  engine::Node& panel_;
  LeftOut leftOut_;
  // A shared picture drawn and not yet read back (reading waits for GL to draw it, so it is
  // read in a later frame), then being encoded beside the game.
  std::shared_ptr<engine::RenderTexture> drawn_;
  uint64_t drawnInFrame_ = 0;
  std::future<bool> encoding_;  // true once written
};
