/*
 * Turns brush moves into erased canvas and a count of touched markers, and ends the mask once the
 * count is high enough. pickUp prepares the overlay and the count, paint runs on each move and
 * ends in stamp, and complete is reached from inside paint. No progress is kept in the class: it
 * lives in the shared SpaState and in the overlay's opacity, which also records how far a mask has
 * come.
 */
#include "spa/MaskPainting.h"

#include "common/DesignSpace.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/base/Random.h"
#include "engine/runtime/Services.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "spa/PaintCanvas.h"
#include "spa/Placement.h"
#include "spa/SpaState.h"
#include "spa/ToolInHand.h"
#include "spa/ToolPanel.h"
#include "spa/WaterDrops.h"

using namespace engine;

namespace spa {

namespace {

// Opacity of an overlay being painted, and of a finished one.
constexpr uint8_t kPainting = 255;
// One step below kPainting is too little to see, yet an exact comparison tells a finished mask
// (254) from one in work (255).
constexpr uint8_t kFinished = 254;

// The page is added to the first mask's stage, so the stages of the masks must follow one another
// in page order.
Stage painted(const MaskEntry& m) { return static_cast<Stage>(BluePainted + m.page); }
Stage rinsed(const MaskEntry& m) { return static_cast<Stage>(BlueRinsed + m.page); }
Stage dried(const MaskEntry& m) { return static_cast<Stage>(Page1Dried + m.page); }

}  // namespace

void MaskPainting::pickUp(const MaskEntry& mask) const {
  SpaState& st = *ctx_.state;
  Sprite* overlay = ctx_.sprite(mask.overlay);
  overlay->parent()->reorderChild(overlay, kMaskPaintZ);
  // A mask both rinsed and dried keeps its flags. Otherwise they are cleared, and painted and
  // voiced are set again if opacity 254 shows the finished mask still in place.
  if (!(st.stages[rinsed(mask)] && st.stages[dried(mask)])) {
    st.stages[painted(mask)] = st.stages[rinsed(mask)] = false;
    st.masks[mask.page].voiced = false;
    if (overlay->opacity() == kFinished) st.stages[painted(mask)] = st.masks[mask.page].voiced = true;
  }
  // At 255 the brush was put down halfway, so the count and the spent markers are kept and
  // painting goes on.
  if (overlay->opacity() < kFinished) {
    ctx_.scene->reset();
    overlay->setOpacity(kPainting);
    st.maskHits = 0;
    ctx_.scene->stopRinseCheck(mask.page);
    ctx_.scene->resetMarkers();
  }
  Services::audio().playEffect("Tap sound.mp3");
}

void MaskPainting::paint(const MaskEntry& mask) const {
  SpaState& st = *ctx_.state;
  const Sprite* probe = ctx_.hand->probe(Probe::A);
  const Sprite* overlay = ctx_.sprite(mask.overlay);
  if (!probe->boundingBox().intersects(overlay->boundingBox())) {
    ctx_.scene->stopToolSound(st.maskSoundId);  // the brush paints, and sounds, only on the face
    return;
  }
  if (mask.closesEyes) ctx_.scene->eyeClose();
  ctx_.scene->startToolSound(mask.sound, st.maskSoundId);

  const Rect under = probe->boundingBox();
  bool touchedAny = false;
  for (const Sprite* m : ctx_.pieces->markers) touchedAny = touchedAny || m->boundingBox().intersects(under);
  if (touchedAny) {
    // Painting again calls off a rinse that was under way.
    if (Node* towel = ctx_.panel->towelMenu(mask.page)) towel->setOpacity(kGateClosed);
    ctx_.drops->stop();
  }
  for (Sprite* m : ctx_.pieces->markers) {
    // Scale 0 marks a counted marker, so a brush resting on it cannot count it twice.
    if (m->scaleX() <= 0 || !m->boundingBox().intersects(under)) continue;
    st.masks[mask.page].stroke = true;
    if (mask.page == 0) st.rinseVoiceDue = true;
    m->setScale(0);
    if (++st.maskHits >= kMarkersToComplete) complete(mask);
  }
  stamp(mask);
}

void MaskPainting::complete(const MaskEntry& mask) const {
  SpaState& st = *ctx_.state;
  st.maskHits = kMaskDone;
  ctx_.canvas->clearAll();
  ctx_.scene->stopToolSound(st.maskSoundId);
  ctx_.scene->settingShow();
  if (Node* brush = ctx_.panel->itemOf(mask.tool)) brush->setVisible(true);
  ctx_.scene->eyeOpen();
  Sprite* overlay = ctx_.sprite(mask.overlay);
  if (!st.masks[mask.page].voiced && overlay->opacity() == kPainting) {
    overlay->setOpacity(kFinished);
    ctx_.scene->requestVoiceLine(mask.voiceLine, mask.voiceDelay);
    ctx_.scene->tool_finish_prtcl();
    st.masks[mask.page].voiced = true;
    st.stages[painted(mask)] = true;
  }
  st.toolTag = 0;
  if (Sprite* brush = ctx_.hand->sprite(mask.tool)) {
    brush->setVisible(false);
    brush->setPosition(place::at(ToolInHand::entry(mask.tool)->putBack));
  }
}

void MaskPainting::stamp(const MaskEntry& mask) const {
  SpaState& st = *ctx_.state;
  st.stampNext = place::offset(st.touchPoint, mask.stampOffset);
  auto turn = [] { return static_cast<float>(Random::shared().next() % 360); };
  if (st.strokeStarts) {
    // A stroke begins with one stamp under the bristles.
    st.strokeStarts = false;
    st.stampPrev = st.stampNext;
    ctx_.canvas->stampAt(st.stampNext, turn());
    return;
  }
  // A move of one point or less returns false and keeps stampPrev, so slow moves add up: two of
  // 0.6 in one direction make 1.2 and give one stamp. A move of 3.5 gives three, at 0, 1 and 2
  // points from the start.
  if (ctx_.canvas->stampStroke(st.stampPrev, st.stampNext, turn)) st.stampPrev = st.stampNext;
}

// The count and the opacity are not touched here, which lets pickUp resume a half-painted mask.
void MaskPainting::putBack(const MaskEntry& mask) const {
  ctx_.state->toolTag = 0;
  ctx_.scene->settingShow();
  ctx_.scene->eyeOpen();
  ctx_.hand->putBack(mask.tool);
}

}  // namespace spa
