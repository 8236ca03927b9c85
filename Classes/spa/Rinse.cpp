#include "spa/Rinse.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Sprite.h"
#include "halloween_spa.h"
#include "spa/Placement.h"

using namespace engine;

namespace spa {

namespace {

constexpr uint8_t kGone = 10;  // at or below this (and above 0) a fading sprite is rinsed
constexpr const char* kShowerSound = "shower.mp3";

void fadeStep(Sprite* s) {
  if (s->opacity() > kGone) s->setOpacity(static_cast<uint8_t>(s->opacity() - 1));
}

bool faded(const Sprite* s) { return s->opacity() >= 1 && s->opacity() <= kGone; }

}  // namespace

const RinsePage* Rinse::pageOf(Tool shower) {
  for (const RinsePage& p : kRinsePages) {
    if (p.shower == shower) return &p;
  }
  return nullptr;
}

int Rinse::index(const RinsePage& page) const { return static_cast<int>(&page - kRinsePages.data()); }

void Rinse::move(const RinsePage& page) const {
  SpaState& st = spa_->state();
  const int p = index(page);
  spa_->toolMoved();
  if (!spa_->hand().inHand(page.shower)) {
    spa_->takeOutTool(page.shower);
  }
  spa_->startToolSound(kShowerSound, st.showerSoundId);
  spa_->startRinseCheck(p);
  const Pt finger = place::toDesign(st.touchPoint);
  if (finger.y < kShowerWindowTop && finger.x > kShowerWindowLeft) {
    if (finger.y < 0) {
      spa_->putBackTool(page.shower);
      return;
    }
    spa_->followTool(page.shower);
  }
  const Sprite* overlay = spa_->sprite(page.overlay);
  const bool onFace = overlay->boundingBox().contains(st.touchPoint) ||
                      spa_->sprite(Role::Towel)->boundingBox().contains(st.touchPoint);
  if (!onFace || finger.y < kRinseBottom || finger.x < kRinseLeft) return;
  if (p != 2 || !st.masks[p].stroke) spa_->eyeClose();
  if (!st.masks[p].stroke && !st.dropsShown) spa_->drops().start(WaterDrops::Look::Fade, page.oddDropsAfter);
  // The first page clears the mask before the dirt; the others the dirt first.
  if (p == 0) {
    fadeOverlay(page);
    if (st.toolTag) fadeDirt(page);
  } else {
    fadeDirt(page);
    if (st.toolTag) fadeOverlay(page);
  }
}

void Rinse::check(const RinsePage& page) const {
  SpaState& st = spa_->state();
  const Pt finger = place::toDesign(st.touchPoint);
  if (finger.x < kRinseLeft || finger.y < kCheckBottom) return;
  spa_->eyeClose();
  if (finger.y > kRinseBottom) fadeDirt(page);
  if (st.toolTag) fadeOverlay(page);
}

void Rinse::fadeOverlay(const RinsePage& page) const {
  Sprite* overlay = spa_->sprite(page.overlay);
  fadeStep(overlay);
  if (faded(overlay)) overlayRinsed(page);
}

void Rinse::fadeDirt(const RinsePage& page) const {
  SpaState& st = spa_->state();
  const int p = index(page);
  Sprite* dirt = spa_->sprite(page.dirt);
  // The dirt comes off only under a mask finished in this visit to the page.
  if (st.maskHits < kMaskDone || !st.masks[p].stroke || dirt->opacity() == 0) return;
  spa_->eyeClose();
  fadeStep(dirt);
  if (faded(dirt)) dirtRinsed(page);
}

void Rinse::overlayRinsed(const RinsePage& page) const {
  SpaState& st = spa_->state();
  spa_->sprite(page.overlay)->setOpacity(0);
  if (st.stages[BluePainted + index(page)]) spa_->sprite(page.dirt)->setOpacity(0);
  spa_->reset();
  putAway(page);
  spa_->silenceTools();
  rinsed(page);
}

void Rinse::dirtRinsed(const RinsePage& page) const {
  SpaState& st = spa_->state();
  const int p = index(page);
  spa_->sprite(page.dirt)->setOpacity(0);
  spa_->sprite(page.overlay)->setOpacity(0);
  spa_->reset();
  putAway(page);
  rinsed(page);
  if (p == 0 && st.rinseVoiceDue) {
    st.rinseVoiceDue = false;
    spa_->requestVoiceLine(page.rinsedLine, 0);
  }
}

void Rinse::putAway(const RinsePage& page) const {
  SpaState& st = spa_->state();
  spa_->stopRinseCheck(index(page));
  spa_->stopToolSound(st.showerSoundId);
  spa_->putBackTool(page.shower);
}

// The page's rinse is done: praise once, open the towel and keep the drops trickling for it
// (however the rinse ended, so that the towel always has drops to dry).
void Rinse::rinsed(const RinsePage& page) const {
  SpaState& st = spa_->state();
  const int p = index(page);
  const bool painted = st.stages[BluePainted + p] && (p != 1 || st.masks[p].voiced);
  if (!st.stages[BlueRinsed + p] && painted) {
    spa_->requestVoiceLine(page.rinsedLine, 0);
    spa_->tool_finish_prtcl();
    st.stages[BlueRinsed + p] = true;
  }
  spa_->openTowel(p);
  if (!st.dropsShown) spa_->drops().start(WaterDrops::Look::Fade, 0);
}

void Rinse::touchEnded(const RinsePage& page) const {
  SpaState& st = spa_->state();
  const int p = index(page);
  if (st.dropsShown) spa_->openTowel(p);
  Sprite* overlay = spa_->sprite(page.overlay);
  if (place::toDesign(st.touchPoint).y >= kDropsOnLiftBottom && overlay->opacity() < 5) {
    overlay->setOpacity(0);
    spa_->drops().start(WaterDrops::Look::Hide, 0);
    spa_->openTowel(p);
  }
}

}  // namespace spa
