/*
 * Dries the face with a towel: each move carries the towel to the finger, wipes at most one drop,
 * and ends the drying once enough drops are wiped. The count lives in the shared state, where
 * WaterDrops raises it and this code compares it with the towel's own limit. Finishing always puts
 * the towel away, but credits the stage only if its earlier work is done.
 */
#include "spa/TowelDrying.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Sprite.h"
#include "spa/SpaState.h"
#include "spa/ToolInHand.h"
#include "spa/WaterDrops.h"

using namespace engine;

namespace spa {

namespace {
constexpr const char* kTowelSound = "towel.mp3";
}  // namespace

const TowelEntry* TowelDrying::entryOf(Tool towel) {
  for (const TowelEntry& t : kTowels) {
    if (t.tool == towel) return &t;
  }
  return nullptr;
}

Stage TowelDrying::stage(const TowelEntry& towel) const {
  if (towel.page == kPadsPage) return Page5Dried;
  if (towel.page == kSteamPage) return Page6Dried;
  // Works for pages 0 to 2 because their stages are consecutive: page 1 gives Page2Dried. Page 3
  // would give BrowsDone, hence the separate cases above.
  return static_cast<Stage>(Page1Dried + towel.page);
}

// What must have happened before a towel's drying counts.
bool TowelDrying::ready(const TowelEntry& towel) const {
  const SpaState& st = *ctx_.state;
  switch (towel.page) {
    case 0: return st.stages[BluePainted];
    case 1: return st.masks[1].voiced;
    case 2: return st.stages[OrangeRinsed];
    case kPadsPage: return st.stages[PadsRinsed];
    default: return true;
  }
}

void TowelDrying::move(const TowelEntry& towel) const {
  SpaState& st = *ctx_.state;
  ctx_.scene->toolMoved();
  if (!ctx_.hand->inHand(towel.tool)) ctx_.scene->takeOutTool(towel.tool);
  // A finger below the bottom edge ends the carry before any drop is wiped.
  if (st.touchPoint.y < 0) {
    ctx_.scene->silenceTools();
    ctx_.scene->putBackTool(towel.tool);
    return;
  }
  ctx_.scene->followTool(towel.tool);
  if (towel.page < 3) st.masks[towel.page].stroke = false;
  if (towel.page == kPadsPage) st.masks[2].stroke = false;
  const Sprite* inHand = ctx_.hand->sprite(towel.tool);
  if (ctx_.sprite(Role::FaceHitArea)->boundingBox().intersects(inHand->boundingBox())) {
    ctx_.scene->eyeClose();
    ctx_.scene->startToolSound(kTowelSound, st.towelSoundId);
  } else {
    ctx_.scene->stopToolSound(st.towelSoundId);
  }
  ctx_.drops->wipeOne(ctx_.hand->probe(Probe::Towel)->boundingBox());
  if (st.dropsWiped >= towel.wipesToDry) dried(towel);
}

void TowelDrying::dried(const TowelEntry& towel) const {
  SpaState& st = *ctx_.state;
  if (towel.page == kSteamPage) ctx_.drops->stop();
  ctx_.scene->silenceTools();
  ctx_.scene->putBackTool(towel.tool);
  const Stage done = stage(towel);
  // A stage already dried, or not ready, gets no voice line or particles, yet the towel still
  // closes below.
  if (!st.stages[done] && ready(towel)) {
    ctx_.scene->requestVoiceLine(towel.driedLine, 0);
    ctx_.scene->tool_finish_prtcl();
    st.stages[done] = true;
  }
  // Clearing this lets WaterDrops::start() run again; that call also sets dropsWiped back to zero.
  st.dropsShown = 0;
  ctx_.scene->closeTowel(towel.page);
  st.dropsWiped = kDrops - 1;
}

}  // namespace spa
