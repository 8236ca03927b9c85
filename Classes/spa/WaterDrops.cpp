/*
 * Runs the looping drops on the face and counts those wiped. start sets hidden drops running and
 * raises dropsShown in the shared state, which turns further starts away until stop, hideAll or
 * another holder of the state lowers it; wipeOne takes drops away one per call. The scene owns the
 * sprites, and drops_ and homes_ run in step, so one index serves both.
 */
#include "spa/WaterDrops.h"

#include "common/DesignSpace.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "spa/Placement.h"
#include "spa/SpaLayout.h"
#include "spa/SpaState.h"

using namespace engine;

namespace spa {

WaterDrops::WaterDrops(Node* scene, SpaState* state) : state_(state) {
  for (const Pt& p : kDropPoints) {
    auto s = Sprite::create("Phase1_water-drop.png");
    const Vec2 home = place::at({p.x + kDropOffset.x, p.y + kDropOffset.y});
    s->setPosition(home);
    s->setScale(kDropScale * DesignSpace::S());
    s->setVisible(false);
    drops_.push_back(scene->addChild(std::move(s), kDropZ));
    homes_.push_back(home);
  }
}

void WaterDrops::start(Look look, float oddAfter) {
  if (state_->dropsShown) return;
  look_ = look;
  state_->dropsWiped = 0;
  for (size_t i = 0; i < drops_.size(); ++i) {
    Sprite* d = drops_[i];
    if (d->isVisible()) continue;
    const bool even = i % 2 == 0;
    // Drops are spread by their index: drop 4 waits 0.4 s and glides home in 0.4 s, drop 3 waits
    // 0.45 s and jumps home almost at once.
    const double pause = even ? i * 0.1 : i * 0.15;
    const Vec2 home = homes_[i], low = place::offset(home, {0, -kDropRun});
    d->stopAllActions();
    d->setPosition(home);
    d->setOpacity(255);
    std::unique_ptr<FiniteTimeAction> vanish, reappear;
    // A faded drop stays visible to isVisible, so a towel can wipe it while it is transparent; a
    // hidden one is out of wipeOne's reach until Show runs.
    if (look == Look::Fade) {
      vanish = FadeTo::create(0.001, 0);
      reappear = FadeTo::create(0.001, 255);
    } else {
      vanish = Hide::create();
      reappear = Show::create();
    }
    d->runAction(
        RepeatForever::create(Sequence::create(MoveTo::create(1.0, low), std::move(vanish), DelayTime::create(pause),
                                               MoveTo::create(even ? pause : 0.00001, home), std::move(reappear))));
    if (look == Look::Hide || even || oddAfter <= 0) {
      d->setVisible(true);
    } else {
      d->runAction(Sequence::create(DelayTime::create(oddAfter), Show::create()));
    }
  }
  state_->dropsShown = 1;
}

void WaterDrops::resume(const std::vector<bool>& shown, Look look) {
  // Those to stay wiped are taken as showing while the trickle starts, then hidden.
  for (size_t i = 0; i < drops_.size(); ++i) drops_[i]->setVisible(i >= shown.size() || !shown[i]);
  // start clears the wiped count and refuses to run while dropsShown is set, so the count is set
  // aside and the flag lowered first.
  const int wiped = state_->dropsWiped;
  state_->dropsShown = 0;
  start(look, 0);
  state_->dropsWiped = wiped;
  for (size_t i = 0; i < drops_.size() && i < shown.size(); ++i) {
    if (shown[i]) continue;
    drops_[i]->stopAllActions();
    drops_[i]->setVisible(false);
  }
}

void WaterDrops::stop() {
  for (Sprite* d : drops_) {
    d->stopAllActions();
    d->setVisible(false);
    d->setOpacity(255);
  }
  state_->dropsShown = 0;
}

void WaterDrops::hideAll() {
  for (Sprite* d : drops_) {
    d->stopAllActions();
    d->setVisible(false);
  }
  state_->dropsShown = 0;
}

bool WaterDrops::anyVisible() const {
  for (const Sprite* d : drops_) {
    if (d->isVisible()) return true;
  }
  return false;
}

bool WaterDrops::lastVisible() const { return !drops_.empty() && drops_.back()->isVisible(); }

bool WaterDrops::wipeOne(const Rect& box) {
  for (Sprite* d : drops_) {
    if (!d->isVisible() || !d->boundingBox().intersects(box)) continue;
    // The loop is stopped before hiding, or its next Show would bring the wiped drop back.
    d->stopAllActions();
    d->setVisible(false);
    state_->dropsWiped += 1;
    return true;
  }
  return false;
}

}  // namespace spa
