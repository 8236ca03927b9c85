#pragma once

#include <array>

#include "HandTool.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
class SpriteBatch;
}  // namespace engine

// What the salon's tools move about: the bubble and drop batches, the probe whose box the
// tools test strands against, the six tool visuals that follow the finger and the tool in the
// hand.
class ToolVisuals {
 public:
  static constexpr int kFirstBubbleTag = 5000;
  static constexpr int kFirstDropTag = 2000;

  // The two batches (at the salon's build step for them).
  void buildBatches(engine::Node* layer);
  // The probe and the six visuals, parked.
  void buildProbeAndVisuals(engine::Node* layer);
  // The six visuals and the tool in the hand leave the screen.
  void park();
  // Something of a tool is on the screen, following a finger.
  bool inHand() const;
  // Every bubble and every drop goes at once.
  void clearBubblesAndDrops();

  engine::Sprite* probe() const { return probe_; }
  engine::SpriteBatch* bubbles() const { return bubbles_; }
  engine::SpriteBatch* drops() const { return drops_; }
  engine::Sprite* shampooHand() const { return shampooHand_; }
  engine::Sprite* towel() const { return towel_; }
  engine::Sprite* showerHead() const { return showerHead_; }
  engine::ParticleSystem* showerSpray() const { return showerSpray_; }
  engine::ParticleSystem* dryerStream() const { return dryerStream_; }
  engine::ParticleSystem* oilSparkle() const { return oilSparkle_; }
  HandTool& hand() { return hand_; }
  int& bubbleTag() { return bubbleTag_; }
  int& dropTag() { return dropTag_; }

 private:
  std::array<engine::Node*, 6> followers() const;

  engine::SpriteBatch* bubbles_ = nullptr;
  engine::SpriteBatch* drops_ = nullptr;
  engine::Sprite* probe_ = nullptr;
  engine::Sprite* shampooHand_ = nullptr;
  engine::Sprite* towel_ = nullptr;
  engine::Sprite* showerHead_ = nullptr;
  engine::ParticleSystem* showerSpray_ = nullptr;
  engine::ParticleSystem* dryerStream_ = nullptr;
  engine::ParticleSystem* oilSparkle_ = nullptr;
  HandTool hand_;
  int bubbleTag_ = kFirstBubbleTag;
  int dropTag_ = kFirstDropTag;
};
