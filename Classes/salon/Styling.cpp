/*
 * Turns hair strands and swaps their pictures as the finger moves. combStart() sets the marks and
 * CombMethod() turns only marked strands, so a comb drag must begin with combStart(). dryerStart()
 * sets strands and face looping, dryerMove() aims the stream and hands the point to
 * BlowerMethod(), and dryerEnd() gives the face its normal pictures again. The straightener and
 * curlers share restyle() and differ only in the kind they pass.
 */
#include "Styling.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "Hair.h"
#include "SalonCharacter.h"
#include "StrandImages.h"
#include "StrandSprite.h"
#include "ToolVisuals.h"
#include "activity/GirlPicture.h"
#include "common/DesignSpace.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kCombHold = 10;
constexpr double kBlowFrame = 0.05;

// Stops what runs on the sprite first: two endless animations on one sprite would both keep
// setting its picture.
void loop(Sprite* s, const std::vector<std::string>& frames) {
  s->stopAllActions();
  s->runAction(RepeatForever::create(Animate::create(Animation::fromFiles(frames, kBlowFrame))));
}

// The stop must come before the new picture, or a loop still running would replace it at its next
// step.
void show(Sprite* s, const std::string& image) {
  s->stopAllActions();
  s->setDisplayFrame(SpriteFrame::fromFile(image));
}

}  // namespace

void Styling::combStart(Vec2 p) {
  c_.visuals->probe()->setPosition(p);
  int held = 0;
  for (Hair::Strand& strand : c_.hair->front()) {
    const bool under = StrandTests::isUnder(*strand.sprite, p) && strand.sprite->isVisible();
    // Tested before the mark is written: ten strands get marked, and the eleventh found under the
    // finger ends the pass.
    if (under && held == kCombHold) break;
    strand.combMark = under;
    held += under;
  }
  // Back strands are never held (they lie behind the face): their marks only clear.
  for (Hair::Strand& strand : c_.hair->back()) {
    if (StrandTests::isUnder(*strand.sprite, p) && strand.sprite->isVisible()) break;
    strand.combMark = false;
  }
}

void Styling::CombMethod(Vec2 p) {
  c_.visuals->probe()->setPosition(p);
  const double a = c_.dragAngle(p);
  for (auto* set : {&c_.hair->front(), &c_.hair->back()}) {
    for (Hair::Strand& strand : *set) {
      StrandSprite& s = *strand.sprite;
      if (!strand.combMark || !s.isVisible() || !c_.tests.isPresent(s)) continue;
      // Adds how far the drag's angle is from the strand's previousRotation. With rotation and
      // previousRotation both 30 and a drag angle of 75, the strand ends at 75; with
      // previousRotation 10 it would end at 95.
      s.setRotation(static_cast<float>(s.rotation() + (a - strand.previousRotation)));
      c_.hair->SetPreviousRotation();
    }
  }
}

void Styling::dryerStart() {
  for (auto* set : {&c_.hair->front(), &c_.hair->back()}) {
    for (Hair::Strand& strand : *set) {
      StrandSprite& s = *strand.sprite;
      if (!c_.tests.isPresent(s)) continue;
      Animation flutter;
      flutter.frames = {s.images().frame(strand.kind, 0), s.images().frame(strand.kind, 1)};
      // A random 0.05 to 0.2 s a picture for each strand, so that they do not all flutter in step.
      flutter.delayPerUnit = 0.05 + 0.15 * Random::shared().next() / 4294967295.0;
      s.runAction(RepeatForever::create(Animate::create(std::move(flutter))));
    }
  }
  SalonCharacter& girl = *c_.character;
  const int g = girl.girl();
  loop(girl.sprite(salon::Part::Eyes),
       {SalonCharacter::imageOf("Character%d_Eyes_3.png", g), SalonCharacter::imageOf("Character%d_Eyes_4.png", g)});
  loop(girl.sprite(salon::Part::Lips),
       {GirlPicture("Character1_Lips_Blow_1.png", g), GirlPicture("Character1_Lips_Blow_2.png", g)});
  loop(girl.sprite(salon::Part::BrowL), {"Character1_EyeBrow_L_Blow1.png", "Character1_EyeBrow_L_Blow2.png"});
  loop(girl.sprite(salon::Part::BrowR), {"Character1_EyeBrow_R_Blow1.png", "Character1_EyeBrow_R_Blow2.png"});
}

void Styling::dryerMove(Vec2 p) {
  if (Node* stream = c_.visuals->dryerStream()) {
    stream->setPosition(p);
    // Read before BlowerMethod() turns the strands, so the stream takes the angle this strand had
    // before the move. The front set must hold at least two strands.
    stream->setRotation(c_.hair->front()[1].sprite->rotation());
  }
  BlowerMethod(p);
}

void Styling::dryerEnd() {
  SalonCharacter& girl = *c_.character;
  show(girl.sprite(salon::Part::Eyes), SalonCharacter::imageOf("Character%d_Eyes_1.png", girl.girl()));
  show(girl.sprite(salon::Part::Lips), GirlPicture(salon::kNormal.lips, girl.girl()));
  show(girl.sprite(salon::Part::BrowL), salon::kNormal.browL);
  show(girl.sprite(salon::Part::BrowR), salon::kNormal.browR);
}

void Styling::BlowerMethod(Vec2 p) {
  auto blow = [&](StrandSprite& s) {
    const Vec2 root = s.position();
    // Degrees from root to finger, turned to point the opposite way with 0 up and 90 right. A
    // finger straight above the root gives 270 - 90 = 180, hanging down; one to the right gives
    // 270 - 0 = 270, pointing left.
    if (s.isVisible() && c_.tests.isPresent(s)) s.setRotation(270 - std::atan2(p.y - root.y, p.x - root.x) * 57.29578f);
  };
  for (Hair::Strand& strand : c_.hair->front()) {
    StrandSprite& s = *strand.sprite;
    blow(s);
    // Strands nearer the dryer are drawn over farther ones.
    const Vec2 root = s.position();
    // A root 100 from the finger gets order 668, one 300 away gets 468; beyond 768 the order turns
    // negative.
    s.parent()->reorderChild(&s, static_cast<int>(768 - std::hypot(root.x - p.x, root.y - p.y)));
  }
  // Back strands are only turned; their drawing order stays as it was.
  for (Hair::Strand& strand : c_.hair->back()) blow(*strand.sprite);
}

void Styling::restyle(Vec2 p, int kind) {
  c_.visuals->probe()->setPosition(p);
  for (auto* set : {&c_.hair->front(), &c_.hair->back()}) {
    for (Hair::Strand& strand : *set) {
      const StrandSprite& s = *strand.sprite;
      if (StrandTests::isUnder(s, p) && s.isVisible() && c_.tests.isPresent(s)) c_.hair->setKind(strand, kind);
    }
  }
}
