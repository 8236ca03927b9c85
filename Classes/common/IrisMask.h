#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

namespace engine {
class Coverage;
}

// The round fade's mask: a picture of opaque black with a round opening in its middle, drawn
// only where it shows something on the screen: the opening's box from the picture's pixels,
// the opaque rest around it, each cut to the screen, and nothing once the screen lies within
// the opening. The opening is found in the picture (its transparent cells), not assumed.
class IrisMask : public engine::Sprite {
 public:
  static std::shared_ptr<IrisMask> create(const std::string& picture);
  const char* className() const override { return "IrisMask"; }
  void draw(engine::Renderer& renderer, const engine::AffineTransform& toWorld) override;

  // What of the screen (world points) the mask, where it now stands, does not hide with
  // opaque pixels; none when it hides nothing (or its opening is not known).
  std::optional<engine::Rect> uncovered() const;

 private:
  struct Opening {
    engine::Rect box;  // the sprite's own points: every pixel not fully opaque lies inside
    engine::Vec2 centre;
    float radius = 0;  // of the fully transparent circle within
  };
  std::optional<Opening> opening() const;
  // The runs of the picture's visible pixels, in the sprite's own points.
  const std::vector<engine::Rect>& rimRuns() const;
  engine::Rect screenInOwnPoints(const engine::AffineTransform& toWorld) const;

  mutable const engine::Coverage* runsOf_ = nullptr;
  mutable uint32_t runsVersion_ = 0;
  mutable std::vector<engine::Rect> runs_;
};
