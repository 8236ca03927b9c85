#include "Cutting.h"

#include <algorithm>

#include "Hair.h"
#include "StrandSprite.h"
#include "ToolVisuals.h"
#include "common/DesignSpace.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Random.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;
using DesignSpace::S;
using DesignSpace::sx;
using DesignSpace::sy;

namespace {

constexpr double kShortest = 0.2;  // times sy: a strand this short is not cut any further
constexpr double kStub = 0.04;     // times S: a trimmed stub's scales
constexpr double kOilStep = 0.1;   // times S: growth per move
// A cut piece: at least this share of the lock's picture, falling this far (times sy) in
// this long.
constexpr float kPieceShortest = 0.06f, kPieceDrop = 220;
constexpr double kPieceFall = 0.4;

bool coin() { return Random::shared().next() % 2 == 1; }

template <class F>
void eachStrand(Hair& hair, F&& f) {
  for (auto* set : {&hair.front(), &hair.back()}) {
    for (Hair::Strand& strand : *set) f(*strand.sprite);
  }
}

}  // namespace

bool Cutting::shorten(StrandSprite& s, Vec2 p, double cut) {
  if (!(s.scaleY() > kShortest * sy() && s.scaleY() > cut)) return false;
  if (coin()) ParticleGenerator(s, p, cut);
  s.setScaleY(static_cast<float>(cut));
  return true;
}

void Cutting::SccisorMethod(Vec2 p) {
  c_.visuals->probe()->setPosition(p);
  eachStrand(*c_.hair, [&](StrandSprite& s) {
    if (StrandTests::isUnder(s, p) && s.isVisible()) shorten(s, p, StrandTests::cutLength(s, p));
  });
}

void Cutting::TrimmerMethod(Vec2 p) {
  Sprite* probe = c_.visuals->probe();
  probe->setPosition(p);
  eachStrand(*c_.hair, [&](StrandSprite& s) {
    // Also by its root under the finger, so that a stub too thin to touch can be trimmed.
    if (!s.isVisible() || !(StrandTests::isUnder(s, p) || StrandTests::rootUnderProbe(s, *probe))) return;
    const double cut = StrandTests::cutLength(s, p);
    if (shorten(s, p, cut)) return;
    s.setScale(static_cast<float>(kStub * S()));
    ParticleGenerator(s, p, cut);
  });
}

void Cutting::RazorMethod(Vec2 p) {
  Sprite* probe = c_.visuals->probe();
  probe->setPosition(p);
  eachStrand(*c_.hair, [&](StrandSprite& s) {
    bool hit = false;
    if (s.scaleX() >= S()) {
      hit = StrandTests::isUnder(s, p) && s.isVisible();
    } else {
      probe->setScale(3 * S());
      hit = s.boundingBox().intersects(probe->boundingBox()) && s.isVisible();
      probe->setScale(S());
    }
    if (!hit) return;
    const double cut = StrandTests::cutLength(s, p);
    // The razor reaches further than it cuts: a strand whose tip ends short of the finger is
    // kept whole, and only what is shorter still (or a stub) is shaved off.
    if (s.scaleY() > kShortest * sy() && s.scaleY() > cut * sy()) {
      shorten(s, p, cut);
      return;
    }
    s.setVisible(false);
    ParticleGenerator(s, p, cut);
  });
}

void Cutting::HairOilMethod(Vec2 p) {
  if (Node* sparkle = c_.visuals->oilSparkle()) sparkle->setPosition(p);
  Sprite* probe = c_.visuals->probe();
  probe->setPosition(p);
  eachStrand(*c_.hair, [&](StrandSprite& s) {
    if (!StrandTests::isUnder(s, p) && !StrandTests::rootUnderProbe(s, *probe)) return;
    // Whatever was shaved comes back; only a short strand grows.
    const bool grows = s.scaleY() < S();
    if (!grows && s.isVisible()) return;
    s.setScaleX(sx());
    if (grows) s.setScaleY(static_cast<float>(s.scaleY() + kOilStep * S()));
    s.setVisible(true);
  });
}

void Cutting::ParticleGenerator(const StrandSprite& strand, Vec2 p, double cut) {
  // The piece cut off is the part of the lock beyond the cut, as it hung there: the top of the
  // picture, at the strand's own scale and turn, its foot at the cut. It drops away under the
  // scissors and fades as it goes (a whole lock squashed into it, spinning, reads as a clump).
  const Rect whole = strand.textureRect();
  const float beyond = std::clamp(1.0f - static_cast<float>(cut) / strand.scaleY(), kPieceShortest, 1.0f);
  auto piece = Sprite::create(strand.displayFrame());
  piece->setTextureRect({whole.origin.x, whole.origin.y, whole.size.width, whole.size.height * beyond});
  piece->setAnchorPoint({0.5f, 0});
  piece->setPosition(p);
  piece->setRotation(strand.rotation());
  piece->setFlipX(strand.isFlipX());
  piece->setScaleX(strand.scaleX());
  piece->setScaleY(strand.scaleY());
  piece->setColor(strand.color());
  Sprite* shown = c_.salon->addChild(std::move(piece), strand.zOrder());
  Node* salon = c_.salon;
  shown->runAction(Spawn::create(
      EaseIn::create(MoveTo::create(kPieceFall, Vec2{p.x, p.y - kPieceDrop * sy()}), 2), FadeOut::create(kPieceFall),
      Sequence::create(DelayTime::create(kPieceFall),
                       CallFuncN::create([salon](Node* n) { salon->removeChild(n, false); }))));
}
