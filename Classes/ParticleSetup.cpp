/*
 * Plays a delayed particle burst: ResetParticle stores the kind and place and starts a one-shot
 * timer, and ResetTimer reads them back when it fires. Touches are only noted in lastTouch_.
 */
#include "ParticleSetup.h"

#include "DesignSpace.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"

using namespace engine;

std::shared_ptr<ParticleSetup> ParticleSetup::create() {
  auto layer = makeNode<ParticleSetup>();
  layer->setTouchEnabled(true);
  return layer;
}

std::shared_ptr<Scene> ParticleSetup::scene() { return Scene::wrapping(create()); }

void ParticleSetup::record(const std::vector<Touch*>& touches) {
  if (!touches.empty()) lastTouch_ = convertToNodeSpace(touches.front()->location);
}

void ParticleSetup::ResetParticle(bool isPhase, Vec2 position, float delay) {
  // Kept in members because the timer reads them when it fires, so the latest call decides what is
  // played.
  isPhase_ = isPhase;
  burstPosition_ = position;
  scheduleOnce(
      "ResetTimer", [this](float) { ResetTimer(); }, delay);
}

void ParticleSetup::ResetTimer() {
  const bool phase = isPhase_;
  if (phase) AudioPlayer::instance().playEffect("PARTICLE.mp3");
  auto system = ParticleSystem::create(phase ? "PhaseCompleteParticle.plist" : "ToolCompleteParticle.plist");
  // Without a particle system no burst is added, though a phase sound has already started.
  if (!system) return;
  system->setScaleX(DesignSpace::sx());
  system->setScaleY(DesignSpace::sy());
  // A phase burst ignores the stored position and starts from the middle of the top edge.
  system->setPosition(phase ? Vec2{DesignSpace::W() / 2, DesignSpace::H()} : burstPosition_);
  ParticleSystem* added = addChild(std::move(system), phase ? 9990 : 10000);
  added->resetSystem();
}
