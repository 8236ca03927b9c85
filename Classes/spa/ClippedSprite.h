#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

namespace spa {

// A sprite drawn only over some rectangles of its parent's points, while it is given them,
// else (upright) only over the tiles of its picture that hold visible pixels. Clipped, it may
// only be moved and scaled, not turned.
class ClippedSprite : public engine::Sprite {
 public:
  static std::shared_ptr<ClippedSprite> create(const std::string& file);
  static std::shared_ptr<ClippedSprite> createWithTexture(std::shared_ptr<engine::Texture> texture);

  // Where it may be drawn, or null for all of it.
  using Clip = std::function<const std::vector<engine::Rect>*()>;
  void clipTo(Clip clip) { clip_ = std::move(clip); }
  // Drawn whole, it covers only the tiles of its picture that hold visible pixels, not the
  // bands across them.
  void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;

 private:
  void drawWhole(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld);
  // Its picture's visible tiles (picture points, rows top-down), made again when they change.
  const std::vector<Part>& visibleTiles();

  Clip clip_;
  struct Tiles {
    const engine::Coverage* coverage = nullptr;
    uint32_t version = 0;
    engine::Rect rect;
    std::vector<Part> parts;
  };
  Tiles tiles_;
};

}  // namespace spa
