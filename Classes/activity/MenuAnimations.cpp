#include "MenuAnimations.h"

#include "common/DesignSpace.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Random.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace MenuAnimations {
namespace {

// a + (b - a) * u for a uniform 32-bit u scaled into [0, 1).
float between(float a, float b) {
  const double u = Random::shared().next() * (1.0 / 4294967296.0);
  return static_cast<float>(a + (b - a) * u);
}

// A design point drawn y first, then x, in two statements: two draws among one call's
// arguments come in whatever order the compiler takes them, which is not the same on the
// desktop and in the browser build (this order is the one the desktop build always took).
Vec2 randomPoint(float x0, float x1, float y0, float y1) {
  const float y = between(y0, y1);
  const float x = between(x0, x1);
  return DesignSpace::pos(x, y);
}

std::unique_ptr<ActionInterval> wobble() {
  return Sequence::create(RotateTo::create(0.2, -10), RotateTo::create(0.4, 10), RotateTo::create(0.2, 0));
}

}  // namespace

std::unique_ptr<ActionInterval> ButtonPress() {
  return Spawn::create(JumpBy::create(1.0, {0, 0}, 15 * DesignSpace::sx(), 10), wobble());
}

std::unique_ptr<Action> Bobbing(double delay) {
  return RepeatForever::create(Sequence::create(DelayTime::create(delay), JumpBy::create(5, {0, 0}, 10, 3)));
}

std::unique_ptr<ActionInterval> Pulse(float scale, double half) {
  return Sequence::create(ScaleTo::create(half, 1.1f * scale), ScaleTo::create(half, scale));
}

void AddLantern(Layer* layer, int z) {
  auto lantern = ParticleSystem::create("GhostParticale_By_Pale_Lantern.plist");
  if (!lantern) return;
  lantern->setPosition({DesignSpace::W() / 2, DesignSpace::H() / 2});
  lantern->setScale(DesignSpace::S());
  layer->addChild(std::move(lantern), z);
}

void AddBats(Layer* layer) {
  std::vector<std::string> frames;
  for (int i = 1; i <= 6; ++i) frames.push_back("Main_bat" + std::to_string(i) + ".png");
  const Animation flap = Animation::fromFiles(frames, 0.16667);
  for (int n = 1; n <= 4; ++n) {
    Sprite* bat = layer->addChild(Sprite::create("Main_bat1.png"), 0);
    bat->setScale(DesignSpace::S());
    bat->setPosition(randomPoint(-200, -100, 500, 1000));
    const Vec2 left = randomPoint(-500, -100, 500, 1000);
    const Vec2 right = randomPoint(800, 1100, 500, 1000);
    const bool odd = n % 2 == 1;
    auto leg = [&](Vec2 to) { return Spawn::create(MoveTo::create(3, to), Repeat::create(Animate::create(flap), 3)); };
    bat->runAction(Repeat::create(Sequence::create(leg(odd ? left : right), leg(odd ? right : left)), 999999999));
  }
}

}  // namespace MenuAnimations
