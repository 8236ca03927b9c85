/*
 * Tints each visible strand under the touch point with the chosen colour and lets a sparkle of the
 * same colour fade out at that point for each strand it tints.
 */
#include "Colouring.h"

#include "Hair.h"
#include "StrandSprite.h"
#include "common/DesignSpace.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

using namespace engine;

namespace {
constexpr double kSparkleSeconds = 0.15;
}

void Colouring::ColorMethod(Vec2 p) {
  const Color3B tint{c_.colour->r, c_.colour->g, c_.colour->b};
  Node* salon = c_.salon;
  for (auto* set : {&c_.hair->front(), &c_.hair->back()}) {
    for (Hair::Strand& strand : *set) {
      StrandSprite& s = *strand.sprite;
      if (!StrandTests::isUnder(s, p) || !s.isVisible() || !c_.tests.isPresent(s)) continue;
      s.setColor(tint);
      auto sparkle = Sprite::create("HairParticleImage.png");
      sparkle->setPosition(p);
      sparkle->setScale(DesignSpace::S());
      sparkle->setColor(tint);
      // One level above its strand, the sparkle shows over it. The delay equals the fade, so it is
      // removed at 0.15 s, just when it has become transparent.
      salon->addChild(std::move(sparkle), s.zOrder() + 1)
          ->runAction(
              Spawn::create(FadeOut::create(kSparkleSeconds),
                            Sequence::create(DelayTime::create(kSparkleSeconds),
                                             CallFuncN::create([salon](Node* n) { salon->removeChild(n, false); }))));
    }
  }
}
