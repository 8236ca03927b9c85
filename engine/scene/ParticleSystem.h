#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/storage/Value.h"

namespace engine {

class Texture;

// Particles from the common particle-description format (gravity and radius modes).
// Particles live in world space: a moved emitter leaves them behind, unless grouped.
class ParticleSystem : public Node {
 public:
  enum class PositionType { Free, Grouped };

  ParticleSystem();
  // Null if the description cannot be read at all (it is reported).
  static std::shared_ptr<ParticleSystem> create(const std::string& plistFile);
  static std::shared_ptr<ParticleSystem> createWithDescription(const Value& description, const std::string& name);
  const char* className() const override { return "ParticleSystem"; }

  void resetSystem();
  void stopSystem();
  bool isActive() const { return active_; }
  size_t particleCount() const { return particles_.size(); }
  void setPositionType(PositionType t) { positionType_ = t; }
  void setAutoRemoveOnFinish(bool v) { autoRemove_ = v; }
  void setDuration(float d) { duration_ = d; }
  float duration() const { return duration_; }
  Texture* texture() const { return texture_.get(); }
  BlendFunc blendFunc() const { return blend_; }
  void setBlendFunc(BlendFunc b) { blend_ = b; }
  // Multiplies the start and end sizes and their variances (an end size "as at the start" stays so).
  void scaleSizes(float factor);
  std::string textureName() const override;

  void onEnter() override;
  void update(float dt) override;
  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 private:
  struct Range {
    float base = 0, variance = 0;
  };
  struct ColorRange {
    Color4F base, variance;
  };
  struct Particle {
    Vec2 pos;     // offset from the emission point, in the system's own units
    Vec2 origin;  // where the emitter stood in the world at birth
    Vec2 velocity;
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float life = 0;
    float radialAccel = 0, tangentialAccel = 0;
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
  };

  bool load(const Value& d, const std::string& name);
  void loadTexture(const Value& d, const std::string& name);
  void emit(Vec2 emitterWorld);
  void advance(Particle& p, float dt) const;

  std::vector<Particle> particles_;
  size_t maxParticles_ = 100;
  float duration_ = -1;
  float elapsed_ = 0;
  float emitCounter_ = 0;
  bool active_ = true;
  bool autoRemove_ = false;
  PositionType positionType_ = PositionType::Free;
  int emitterType_ = 0;
  Range life_{1, 0}, angle_{90, 0}, startSize_{16, 0}, endSize_{-1, 0}, startSpin_, endSpin_;
  Vec2 sourceVariance_;
  ColorRange startColor_, endColor_;
  // Gravity mode.
  Vec2 gravity_;
  Range speed_, radialAccel_, tangentialAccel_;
  // Radius mode.
  Range startRadius_, rotatePerSecond_;
  float endRadius_ = 0;
  BlendFunc blend_ = kBlendAlpha;
  std::shared_ptr<Texture> texture_;
  std::string name_;
};

}  // namespace engine
