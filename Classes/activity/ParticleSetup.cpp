/*
 * Plays one celebration burst after a delay. ResetParticle() stores the kind and the place and
 * starts a timer; when it fires, ResetTimer() reads them back and builds the particle system
 * through Burst().
 */
#include "ParticleSetup.h"

#include "Sounds.h"
#include "TouchPoint.h"
#include "common/DesignSpace.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/runtime/Services.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"

using namespace engine;

std::shared_ptr<ParticleSetup> ParticleSetup::create() {
  auto layer = makeNode<ParticleSetup>();
  layer->setTouchEnabled(true);
  return layer;
}

std::shared_ptr<Scene> ParticleSetup::scene() { return Scene::wrapping(create()); }

void ParticleSetup::record(const std::vector<Touch*>& touches) { lastTouch_ = TouchPoint(*this, touches, lastTouch_); }

void ParticleSetup::ResetParticle(bool isPhase, Vec2 position, float delay) {
  isPhase_ = isPhase;
  burstPosition_ = position;
  scheduleOnce(
      "ResetTimer", [this](float) { ResetTimer(); }, delay);
}

ParticleSystem* ParticleSetup::Burst(Node* parent, const char* file, Vec2 at, int z) {
  auto system = ParticleSystem::create(file);
  if (!system) return nullptr;
  system->setScaleX(DesignSpace::sx());
  system->setScaleY(DesignSpace::sy());
  system->setPosition(at);
  // A burst is over once its last particle has gone; it must not stay in the tree.
  system->setAutoRemoveOnFinish(true);
  // The parent takes over the system, which later removes itself, so the returned pointer is for
  // use at once, not for keeping.
  return parent->addChild(std::move(system), z);
}

void ParticleSetup::ResetTimer() {
  ParticleSystem* burst = nullptr;
  if (isPhase_) {
    // The sound does not depend on the burst: it is played even when the particle file cannot be
    // read.
    Services::audio().playEffect(Sounds::kPhaseSparkle);
    burst = Burst(this, "PhaseCompleteParticle.plist", {DesignSpace::W() / 2, DesignSpace::H()}, kPhaseBurstZ);
  } else {
    burst = Burst(this, "ToolCompleteParticle.plist", burstPosition_, kToolBurstZ);
  }
  if (burst) burst->resetSystem();
}
