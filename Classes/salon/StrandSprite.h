#pragma once

#include <memory>

#include "StrandImages.h"
#include "engine/scene/Sprite.h"

// One strand of the salon girl's hair: a sprite of the packed strand pictures that names the
// picture it shows (for the runner's dumps) rather than the packed texture.
class StrandSprite : public engine::Sprite {
 public:
  static std::shared_ptr<StrandSprite> create(std::shared_ptr<const StrandImages> images, int kind);
  const char* className() const override { return "Strand"; }
  std::string textureName() const override { return images_->nameOf(displayFrame()); }
  const StrandImages& images() const { return *images_; }
  // Drawn into the hair's picture rather than by itself.
  void setHeldByPicture(bool held) { heldByPicture_ = held; }
  void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;

 private:
  std::shared_ptr<const StrandImages> images_;
  bool heldByPicture_ = false;
};
