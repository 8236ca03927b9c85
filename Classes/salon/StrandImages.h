#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/SpriteFrame.h"

// The six strand pictures (three kinds, two flutter frames each). They are packed side by side
// into one texture, so that a whole head of strands goes to the renderer as one batch; if the
// pictures disagree in size they stay separate textures.
class StrandImages {
 public:
  static std::shared_ptr<const StrandImages> load();

  // kind 1 straight, 2 curled, 3 soft-curled; frame 0 the kind's picture, 1 its flutter frame.
  const engine::SpriteFrame& frame(int kind, int flutter = 0) const;
  // The file name of the picture a frame shows, or "" when it is none of the six.
  const std::string& nameOf(const engine::SpriteFrame& frame) const;
  bool packed() const { return packed_; }

 private:
  static constexpr int kFrames = 6;
  std::array<engine::SpriteFrame, kFrames> frames_;
  std::array<std::string, kFrames> names_;
  bool packed_ = false;
};
