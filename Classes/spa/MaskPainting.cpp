#include "spa/MaskPainting.h"

#include "DesignSpace.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/base/Random.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "halloween_spa.h"
#include "spa/Placement.h"

using namespace engine;

namespace spa {

namespace {

// Opacity of an overlay being painted, and of a finished one.
constexpr uint8_t kPainting = 255;
constexpr uint8_t kFinished = 254;

Stage painted(const MaskEntry& m) { return static_cast<Stage>(BluePainted + m.page); }
Stage rinsed(const MaskEntry& m) { return static_cast<Stage>(BlueRinsed + m.page); }
Stage dried(const MaskEntry& m) { return static_cast<Stage>(Page1Dried + m.page); }

}  // namespace

void MaskPainting::pickUp(const MaskEntry& mask) const {
  SpaState& st = spa_->state();
  Sprite* overlay = spa_->sprite(mask.overlay);
  overlay->parent()->reorderChild(overlay, kMaskPaintZ);
  if (!(st.stages[rinsed(mask)] && st.stages[dried(mask)])) {
    st.stages[painted(mask)] = st.stages[rinsed(mask)] = false;
    st.masks[mask.page].voiced = false;
    if (overlay->opacity() == kFinished) st.stages[painted(mask)] = st.masks[mask.page].voiced = true;
  }
  if (overlay->opacity() < kFinished) {
    spa_->reset();
    overlay->setOpacity(kPainting);
    st.maskHits = 0;
    spa_->stopRinseCheck(mask.page);
    spa_->resetMarkers();
  }
  AudioPlayer::instance().playEffect("Tap sound.mp3");
}

void MaskPainting::paint(const MaskEntry& mask) const {
  SpaState& st = spa_->state();
  const Sprite* probe = spa_->hand().probe(Probe::A);
  const Sprite* overlay = spa_->sprite(mask.overlay);
  if (!probe->boundingBox().intersects(overlay->boundingBox())) {
    spa_->stopToolSound(st.maskSoundId);  // the brush paints, and sounds, only on the face
    return;
  }
  if (mask.closesEyes) spa_->eyeClose();
  spa_->startToolSound(mask.sound, st.maskSoundId);

  const Rect under = probe->boundingBox();
  bool touchedAny = false;
  for (const Sprite* m : spa_->markers()) touchedAny = touchedAny || m->boundingBox().intersects(under);
  if (touchedAny) {
    // Painting again calls off a rinse that was under way.
    if (Node* towel = spa_->panel().towelMenu(mask.page)) towel->setOpacity(kGateClosed);
    spa_->stopDrops();
  }
  for (Sprite* m : spa_->markers()) {
    if (m->scaleX() <= 0 || !m->boundingBox().intersects(under)) continue;
    st.masks[mask.page].stroke = true;
    if (mask.page == 0) st.rinseVoiceDue = true;
    m->setScale(0);
    if (++st.maskHits >= kMarkersToComplete) complete(mask);
  }
  stamp(mask);
}

void MaskPainting::complete(const MaskEntry& mask) const {
  SpaState& st = spa_->state();
  st.maskHits = kMaskDone;
  spa_->canvas().clearAll();
  spa_->stopToolSound(st.maskSoundId);
  spa_->settingShow();
  if (Node* brush = spa_->panel().itemOf(mask.tool)) brush->setVisible(true);
  spa_->eyeOpen();
  Sprite* overlay = spa_->sprite(mask.overlay);
  if (!st.masks[mask.page].voiced && overlay->opacity() == kPainting) {
    overlay->setOpacity(kFinished);
    spa_->requestVoiceLine(mask.voiceLine, mask.voiceDelay);
    spa_->tool_finish_prtcl();
    st.masks[mask.page].voiced = true;
    st.stages[painted(mask)] = true;
  }
  st.toolTag = 0;
  if (Sprite* brush = spa_->hand().sprite(mask.tool)) {
    brush->setVisible(false);
    brush->setPosition(place::at(ToolInHand::entry(mask.tool)->putBack));
  }
}

void MaskPainting::stamp(const MaskEntry& mask) const {
  SpaState& st = spa_->state();
  st.stampNext = place::offset(st.touchPoint, mask.stampOffset);
  auto turn = [] { return static_cast<float>(Random::shared().next() % 360); };
  if (st.strokeStarts) {
    // A stroke begins with one stamp under the bristles.
    st.strokeStarts = false;
    st.stampPrev = st.stampNext;
    spa_->canvas().stampAt(st.stampNext, turn());
    return;
  }
  if (spa_->canvas().stampStroke(st.stampPrev, st.stampNext, turn)) st.stampPrev = st.stampNext;
}

void MaskPainting::putBack(const MaskEntry& mask) const {
  spa_->state().toolTag = 0;
  spa_->settingShow();
  spa_->eyeOpen();
  spa_->hand().putBack(mask.tool);
}

}  // namespace spa
