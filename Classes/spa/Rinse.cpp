/*
 * Works the shower over a masked face: each move or frame check lowers the opacity of the mask
 * overlay, the dirt or both by a step, and the first to be nearly gone finishes the rinse.
 * Finishing clears the overlay, resets the canvas, puts the shower away and opens the towel.
 * move() starts the sound and the rinse check that putAway() later stops. Progress lives in the
 * sprites' opacities and the shared SpaState, so the object itself keeps only its context.
 */
#include "spa/Rinse.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Sprite.h"
#include "spa/Placement.h"
#include "spa/SpaState.h"
#include "spa/ToolInHand.h"
#include "spa/WaterDrops.h"

using namespace engine;

namespace spa {

namespace {

constexpr uint8_t kGone = 10;  // at or below this (and above 0) a fading sprite is rinsed
constexpr const char* kShowerSound = "shower.mp3";

void fadeStep(Sprite* s) {
  // A sprite at 255 takes 245 steps to reach 10, and further steps leave it there until a finisher
  // sets it to 0.
  if (s->opacity() > kGone) s->setOpacity(static_cast<uint8_t>(s->opacity() - 1));
}

// Opacity 0 doesn't count, so a sprite already cleared can't finish the rinse again.
bool faded(const Sprite* s) { return s->opacity() >= 1 && s->opacity() <= kGone; }

}  // namespace

// Null for a tool that is none of the three pages' showers, such as PadShower.
const RinsePage* Rinse::pageOf(Tool shower) {
  for (const RinsePage& p : kRinsePages) {
    if (p.shower == shower) return &p;
  }
  return nullptr;
}

// The subtraction holds only for an entry of kRinsePages itself; a copy would give a meaningless
// index.
int Rinse::index(const RinsePage& page) { return static_cast<int>(&page - kRinsePages.data()); }

void Rinse::move(const RinsePage& page) const {
  SpaState& st = *ctx_.state;
  const int p = index(page);
  ctx_.scene->toolMoved();
  if (!ctx_.hand->inHand(page.shower)) {
    ctx_.scene->takeOutTool(page.shower);
  }
  ctx_.scene->startToolSound(kShowerSound, st.showerSoundId);
  ctx_.scene->startRinseCheck(p);
  const Pt finger = place::toDesign(st.touchPoint);
  if (finger.y < kShowerWindowTop && finger.x > kShowerWindowLeft) {
    if (finger.y < 0) {
      ctx_.scene->putBackTool(page.shower);
      return;
    }
    ctx_.scene->followTool(page.shower);
  }
  const Sprite* overlay = ctx_.sprite(page.overlay);
  const bool onFace =
      overlay->boundingBox().contains(st.touchPoint) || ctx_.sprite(Role::Towel)->boundingBox().contains(st.touchPoint);
  if (!onFace || finger.y < kRinseBottom || finger.x < kRinseLeft) return;
  if (p != 2 || !st.masks[p].stroke) ctx_.scene->eyeClose();
  if (!st.masks[p].stroke && !st.dropsShown) ctx_.drops->start(WaterDrops::Look::Fade, page.oddDropsAfter);
  // The first page clears the mask before the dirt; the others the dirt first.
  if (p == 0) {
    fadeOverlay(page);
    // toolTag is read after the first fade because that fade may have finished the rinse and put
    // the shower back.
    if (st.toolTag) fadeDirt(page);
  } else {
    fadeDirt(page);
    if (st.toolTag) fadeOverlay(page);
  }
}

void Rinse::check(const RinsePage& page) const {
  SpaState& st = *ctx_.state;
  const Pt finger = place::toDesign(st.touchPoint);
  if (finger.x < kRinseLeft || finger.y < kCheckBottom) return;
  ctx_.scene->eyeClose();
  // With the finger between 300 and 500 only the overlay fades; the dirt needs it above 500.
  if (finger.y > kRinseBottom) fadeDirt(page);
  if (st.toolTag) fadeOverlay(page);
}

void Rinse::fadeOverlay(const RinsePage& page) const {
  Sprite* overlay = ctx_.sprite(page.overlay);
  fadeStep(overlay);
  if (faded(overlay)) overlayRinsed(page);
}

void Rinse::fadeDirt(const RinsePage& page) const {
  SpaState& st = *ctx_.state;
  const int p = index(page);
  Sprite* dirt = ctx_.sprite(page.dirt);
  // The dirt comes off only under a mask finished in this visit to the page.
  if (st.maskHits < kMaskDone || !st.masks[p].stroke || dirt->opacity() == 0) return;
  ctx_.scene->eyeClose();
  fadeStep(dirt);
  if (faded(dirt)) dirtRinsed(page);
}

void Rinse::overlayRinsed(const RinsePage& page) const {
  SpaState& st = *ctx_.state;
  ctx_.sprite(page.overlay)->setOpacity(0);
  // Once the page's mask stage is painted, the dirt goes with the overlay, without waiting for its
  // own fade.
  if (st.stages[BluePainted + index(page)]) ctx_.sprite(page.dirt)->setOpacity(0);
  ctx_.scene->reset();
  putAway(page);
  ctx_.scene->silenceTools();
  rinsed(page);
}

void Rinse::dirtRinsed(const RinsePage& page) const {
  SpaState& st = *ctx_.state;
  const int p = index(page);
  ctx_.sprite(page.dirt)->setOpacity(0);
  ctx_.sprite(page.overlay)->setOpacity(0);
  ctx_.scene->reset();
  putAway(page);
  rinsed(page);
  if (p == 0 && st.rinseVoiceDue) {
    st.rinseVoiceDue = false;
    ctx_.scene->requestVoiceLine(page.rinsedLine, 0);
  }
}

void Rinse::putAway(const RinsePage& page) const {
  SpaState& st = *ctx_.state;
  ctx_.scene->stopRinseCheck(index(page));
  ctx_.scene->stopToolSound(st.showerSoundId);
  ctx_.scene->putBackTool(page.shower);
}

// The page's rinse is done: praise once, open the towel and keep the drops trickling for it
// (however the rinse ended, so that the towel always has drops to dry).
void Rinse::rinsed(const RinsePage& page) const {
  SpaState& st = *ctx_.state;
  const int p = index(page);
  // Page index 1 also needs its mask voiced before the praise; the towel opens either way.
  const bool painted = st.stages[BluePainted + p] && (p != 1 || st.masks[p].voiced);
  if (!st.stages[BlueRinsed + p] && painted) {
    ctx_.scene->requestVoiceLine(page.rinsedLine, 0);
    ctx_.scene->tool_finish_prtcl();
    st.stages[BlueRinsed + p] = true;
  }
  ctx_.scene->openTowel(p);
  if (!st.dropsShown) ctx_.drops->start(WaterDrops::Look::Fade, 0);
}

void Rinse::touchEnded(const RinsePage& page) const {
  SpaState& st = *ctx_.state;
  const int p = index(page);
  if (st.dropsShown) ctx_.scene->openTowel(p);
  Sprite* overlay = ctx_.sprite(page.overlay);
  // Fading by steps stops at 10, so a mask still being rinsed does not pass the opacity test.
  if (place::toDesign(st.touchPoint).y >= kDropsOnLiftBottom && overlay->opacity() < 5) {
    overlay->setOpacity(0);
    ctx_.drops->start(WaterDrops::Look::Hide, 0);
    ctx_.scene->openTowel(p);
  }
}

}  // namespace spa
