#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class ParticleSystem;
}

// A transparent layer on top of a scene that plays celebration bursts after a delay.
class ParticleSetup : public engine::Layer {
 public:
  static constexpr int kToolBurstZ = 10000;
  static constexpr int kPhaseBurstZ = 9990;

  static std::shared_ptr<ParticleSetup> create();
  static std::shared_ptr<engine::Scene> scene();
  const char* className() const override { return "ParticleSetup"; }

  // A phase burst (with its sound, at the top centre) or a tool burst at `position`, after
  // `delay` seconds; a second call before then replaces the first.
  void ResetParticle(bool isPhase, engine::Vec2 position, float delay);
  void ResetTimer();

  // A burst from `file` stretched like the design canvas, at `at` in `parent`, at `z`; null
  // when the file cannot be read.
  static engine::ParticleSystem* Burst(engine::Node* parent, const char* file, engine::Vec2 at, int z = kToolBurstZ);

  void touchesBegan(const std::vector<engine::Touch*>& touches) override { record(touches); }
  void touchesMoved(const std::vector<engine::Touch*>& touches) override { record(touches); }
  void touchesEnded(const std::vector<engine::Touch*>& touches) override { record(touches); }

 private:
  void record(const std::vector<engine::Touch*>& touches);

  engine::Vec2 lastTouch_;
  bool isPhase_ = false;
  engine::Vec2 burstPosition_;
};
