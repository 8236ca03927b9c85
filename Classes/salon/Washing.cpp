/*
 * Washes the hair: shampoo leaves bubbles, the shower rinses them off and makes strands hang down,
 * and the towel swings strands and wipes bubbles and drops away. Bubbles and drops live only as
 * children of the two batches in ToolVisuals, so wiping searches a batch by box. The putBack
 * methods make a bubble or drop again without a touch.
 */
#include "Washing.h"

#include <vector>

#include "Hair.h"
#include "StrandSprite.h"
#include "ToolVisuals.h"
#include "common/DesignSpace.h"
#include "engine/actions/Action.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SpriteBatch.h"

using namespace engine;
using DesignSpace::S;
using DesignSpace::sy;

namespace {

// 0.3 to 0.6 s.
double randomDuration() { return 0.3 + 0.3 * Random::shared().next() / 4294967295.0; }
// At least 0, below 1.
double randomFraction() { return Random::shared().next() / 4294967296.0; }

// A new sprite of the batch's picture, tagged with the counter (which moves on), at scale 0.
Sprite* addTo(SpriteBatch* batch, int& tag, Vec2 at) {
  const Size size = batch->texture()->contentSize();
  // `tag` is the caller's own counter, so the next sprite gets the next number.
  Sprite* s = batch->addSprite(Rect{0, 0, size.width, size.height}, 0, tag++);
  s->setPosition(at);
  // Nothing shows at scale 0: the caller must set a scale or run an action that grows the sprite.
  s->setScale(0);
  return s;
}

// The first strand of `set` the probe touches that can still be wetted: it hangs down now.
void wetOne(std::vector<Hair::Strand>& set, const ToolContext& c) {
  const Rect probe = c.visuals->probe()->boundingBox();
  for (Hair::Strand& strand : set) {
    StrandSprite& s = *strand.sprite;
    // A strand already at exactly 180 is passed over, so repeated calls work through the strands
    // under the probe one at a time.
    if (!s.boundingBox().intersects(probe) || !s.isVisible() || !c.tests.isPresent(s) || s.rotation() == 180) continue;
    s.setRotation(180);
    // About one wetted strand in three lets out a drop.
    if (Random::shared().next() % 3 == 1) {
      // The strand now hangs down, so the drop lies below its root by a random part of its length:
      // a height of 300 and a fraction of 0.5 at sy() 1 put it 150 below.
      const float along = static_cast<float>(randomFraction() * s.textureRect().size.height * sy());
      Sprite* drop = addTo(c.visuals->drops(), c.visuals->dropTag(), {s.position().x, s.position().y - along});
      const double d1 = randomDuration(), d2 = randomDuration();
      // Runs once: the drop grows to 0.9, then settles at a random scale below 1, both times S().
      drop->runAction(Sequence::create(ScaleTo::create(d1, 0.9f * S()),
                                       ScaleTo::create(d2, static_cast<float>(randomFraction()) * S())));
    }
    return;
  }
}

// Removes from `batch` every child whose box meets `box`, or only the first one.
void wipe(SpriteBatch* batch, const Rect& box, bool onlyFirst) {
  // Gathered first and removed afterwards, because removing a child inside the loop would upsets
  // the walk over the batch's children.
  std::vector<Node*> gone;
  for (const auto& child : batch->children()) {  // in tag order: children come in as tags grow
    if (!child->boundingBox().intersects(box)) continue;
    gone.push_back(child.get());
    if (onlyFirst) break;
  }
  for (Node* n : gone) batch->removeChild(n, false);
}

// A bubble's breathing, as the shampoo starts it.
std::unique_ptr<Action> pulse() {
  // Drawn in two declarations to fix their order; as arguments of one call the order would be
  // unspecified.
  const double d1 = randomDuration(), d2 = randomDuration();
  return RepeatForever::create(Sequence::create(ScaleTo::create(d1, 0.9f * S()), ScaleTo::create(d2, 0.7f * S())));
}

}  // namespace

void Washing::putBackBubble(Vec2 at) {
  Sprite* bubble = addTo(c_.visuals->bubbles(), c_.visuals->bubbleTag(), at);
  // The low end of the pulse, so the bubble is there at once instead of growing from 0.
  bubble->setScale(0.7f * S());
  bubble->runAction(pulse());
}

void Washing::putBackDrop(Vec2 at, float scale) {
  addTo(c_.visuals->drops(), c_.visuals->dropTag(), at)->setScale(scale);
}

void Washing::Shampoo_Method(Vec2 p) {
  c_.visuals->shampooHand()->setPosition(p);
  // The hand follows the finger even above this height, but leaves no bubble there.
  if (p.y >= 1024 * sy()) return;
  for (const Hair::Strand& strand : c_.hair->front()) {
    // The first front strand under the finger ends the search, so overlapping strands give one
    // bubble a move, not one each.
    if (!StrandTests::isUnder(*strand.sprite, p)) continue;
    addTo(c_.visuals->bubbles(), c_.visuals->bubbleTag(), {p.x, p.y + 22 * sy()})->runAction(pulse());
    return;
  }
}

void Washing::Shower_Method(Vec2 p) {
  c_.visuals->showerHead()->setPosition(p);
  Sprite* probe = c_.visuals->probe();
  probe->setPosition(p.x + salon::kShowerRinseOffset.x * sy(), p.y + salon::kShowerRinseOffset.y * sy());
  // Place and scale must be set before the calls below: wipe() and both wetOne() calls work from
  // the probe's box. One move thus removes at most one bubble and wets at most one front and one
  // back strand.
  probe->setScale(2 * S());
  if (Node* spray = c_.visuals->showerSpray()) {
    spray->setPosition(p.x + salon::kShowerSprayOffset.x * sy(), p.y + salon::kShowerSprayOffset.y * sy());
  }
  wipe(c_.visuals->bubbles(), probe->boundingBox(), true);
  wetOne(c_.hair->front(), c_);
  wetOne(c_.hair->back(), c_);
  c_.hair->SetPreviousRotation();
}

void Washing::Towel_Method(Vec2 p) {
  Sprite* towel = c_.visuals->towel();
  towel->setPosition(p);
  const double a = c_.dragAngle(p);
  for (auto* set : {&c_.hair->front(), &c_.hair->back()}) {
    for (Hair::Strand& strand : *set) {
      StrandSprite& s = *strand.sprite;
      if (!StrandTests::isUnder(s, p) || !s.isVisible() || !c_.tests.isPresent(s)) continue;
      // The same turn as the comb's, but for the strands under the finger at this move rather than
      // those marked at the start.
      s.setRotation(static_cast<float>(s.rotation() + (a - strand.previousRotation)));
      c_.hair->SetPreviousRotation();
    }
  }
  // The towel clears all that its box meets, where the shower takes one bubble a move.
  wipe(c_.visuals->bubbles(), towel->boundingBox(), false);
  wipe(c_.visuals->drops(), towel->boundingBox(), false);
}
