#include "ToolVisuals.h"

#include <array>
#include <cmath>
#include <numbers>

#include "SalonLayout.h"
#include "common/DesignSpace.h"
#include "engine/runtime/Services.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/storage/Plist.h"

using namespace engine;
using DesignSpace::S;
using DesignSpace::sx;
using DesignSpace::sy;

namespace {

const Vec2 kParked{salon::kParking.x, salon::kParking.y};

Sprite* addVisual(Node* layer, const char* image) {
  auto sprite = Sprite::create(image);
  sprite->setScaleX(sx());
  sprite->setScaleY(sy());
  sprite->setPosition(kParked);
  return layer->addChild(std::move(sprite), salon::z::kPanel);
}

ParticleSystem* addParticles(Node* layer, std::shared_ptr<ParticleSystem> system) {
  if (!system) return nullptr;  // already reported; the tool simply shows no stream
  system->setScaleX(sx());
  system->setScaleY(sy());
  system->setPosition(kParked);
  return layer->addChild(std::move(system), salon::z::kPanel);
}

// The shower's spray, its drop sizes stretched to the screen's height.
std::shared_ptr<ParticleSystem> loadShowerSpray() {
  Value description = Plist::load(Services::files(), "shower2.plist");
  if (description.size() == 0) return nullptr;
  auto& d = description.mutableDict();
  for (const char* key :
       {"startParticleSize", "startParticleSizeVariance", "finishParticleSize", "finishParticleSizeVariance"}) {
    d[key] = Value::real(description[key].asReal(0) * sy());
  }
  return ParticleSystem::createWithDescription(description, "shower2.plist");
}

// The spray falls (down, before its turn) from the head towards the rinse.
float showerSprayTurn() {
  const float dx = salon::kShowerSprayOffset.x - salon::kShowerRinseOffset.x;
  const float dy = salon::kShowerSprayOffset.y - salon::kShowerRinseOffset.y;
  return std::atan2(dx, dy) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

void ToolVisuals::buildBatches(Node* layer) {
  drops_ = layer->addChild(SpriteBatch::create("sprywater.png"), salon::z::kDrops);
  bubbles_ = layer->addChild(SpriteBatch::create("ShampooBubble.png"), salon::z::kBubbles);
}

void ToolVisuals::buildProbeAndVisuals(Node* layer) {
  auto probe = Sprite::create("Black_Dot.png");
  probe->setPosition(DesignSpace::pos(salon::kProbe.x, salon::kProbe.y));
  probe->setScaleX(sx());
  probe->setScaleY(sy());
  // Only its box is used, and the background hides it: drawn, it would come before the
  // background and cost the frame a full clear.
  probe->setOpacity(0);
  probe_ = layer->addChild(std::move(probe), salon::z::kProbe);

  shampooHand_ = addVisual(layer, "ShampooHand.png");
  towel_ = addVisual(layer, "Towel_On_Face.png");
  if (auto spray = loadShowerSpray()) {
    spray->setScale(S());
    spray->setRotation(showerSprayTurn());
    spray->setPosition(kParked);
    showerSpray_ = layer->addChild(std::move(spray), salon::z::kPanel);
  }
  showerHead_ = addVisual(layer, "Moving_Shower.png");
  showerHead_->setAnchorPoint({salon::kShowerHeadAnchor.x, salon::kShowerHeadAnchor.y});
  dryerStream_ = addParticles(layer, ParticleSystem::create("drier.plist"));
  oilSparkle_ = addParticles(layer, ParticleSystem::create("magic.plist"));
  hand_.build(layer);
}

std::array<Node*, 6> ToolVisuals::followers() const {
  return {shampooHand_, towel_, showerSpray_, showerHead_, dryerStream_, oilSparkle_};
}

void ToolVisuals::park() {
  for (Node* n : followers()) {
    if (n) n->setPosition(kParked);
  }
  hand_.park();
}

bool ToolVisuals::inHand() const {
  for (Node* n : followers()) {
    if (n && n->position() != kParked) return true;
  }
  return hand_.shown();
}

void ToolVisuals::clearBubblesAndDrops() {
  // Every child of a batch is a bubble (or a drop): no need to ask for each tag ever given.
  bubbles_->removeAllChildren(false);
  drops_->removeAllChildren(false);
}
