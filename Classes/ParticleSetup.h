#pragma once

#include "engine/scene/Layer.h"

// A transparent layer on top of a scene that plays celebration bursts after a delay.
class ParticleSetup : public engine::Layer {
 public:
  static std::shared_ptr<ParticleSetup> create();
  static std::shared_ptr<engine::Scene> scene();
  const char* className() const override { return "ParticleSetup"; }

  // A phase burst (with its sound, at the top centre) or a tool burst at `position`, after
  // `delay` seconds; a second call before then replaces the first.
  void ResetParticle(bool isPhase, engine::Vec2 position, float delay);
  void ResetTimer();

  void touchesBegan(const std::vector<engine::Touch*>& touches) override { record(touches); }
  void touchesMoved(const std::vector<engine::Touch*>& touches) override { record(touches); }
  void touchesEnded(const std::vector<engine::Touch*>& touches) override { record(touches); }

 private:
  void record(const std::vector<engine::Touch*>& touches);

  engine::Vec2 lastTouch_;
  bool isPhase_ = false;
  engine::Vec2 burstPosition_;
};
