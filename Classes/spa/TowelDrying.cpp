#include "spa/TowelDrying.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Sprite.h"
#include "halloween_spa.h"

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
  return static_cast<Stage>(Page1Dried + towel.page);
}

// What must have happened before a towel's drying counts.
bool TowelDrying::ready(const TowelEntry& towel) const {
  const SpaState& st = spa_->state();
  switch (towel.page) {
    case 0: return st.stages[BluePainted];
    case 1: return st.masks[1].voiced;
    case 2: return st.stages[OrangeRinsed];
    case kPadsPage: return st.stages[PadsRinsed];
    default: return true;
  }
}

void TowelDrying::move(const TowelEntry& towel) const {
  SpaState& st = spa_->state();
  spa_->toolMoved();
  if (!spa_->hand().inHand(towel.tool)) spa_->takeOutTool(towel.tool);
  if (st.touchPoint.y < 0) {
    spa_->silenceTools();
    spa_->putBackTool(towel.tool);
    return;
  }
  spa_->followTool(towel.tool);
  if (towel.page < 3) st.masks[towel.page].stroke = false;
  if (towel.page == kPadsPage) st.masks[2].stroke = false;
  const Sprite* inHand = spa_->hand().sprite(towel.tool);
  if (spa_->sprite(Role::FaceHitArea)->boundingBox().intersects(inHand->boundingBox())) {
    spa_->eyeClose();
    spa_->startToolSound(kTowelSound, st.towelSoundId);
  } else {
    spa_->stopToolSound(st.towelSoundId);
  }
  spa_->drops().wipeOne(spa_->hand().probe(Probe::Towel)->boundingBox());
  if (st.dropsWiped >= towel.wipesToDry) dried(towel);
}

void TowelDrying::dried(const TowelEntry& towel) const {
  SpaState& st = spa_->state();
  if (towel.page == kSteamPage) spa_->drops().stop();
  spa_->silenceTools();
  spa_->putBackTool(towel.tool);
  const Stage done = stage(towel);
  if (!st.stages[done] && ready(towel)) {
    spa_->requestVoiceLine(towel.driedLine, 0);
    spa_->tool_finish_prtcl();
    st.stages[done] = true;
  }
  st.dropsShown = 0;
  spa_->closeTowel(towel.page);
  st.dropsWiped = kDrops - 1;
}

}  // namespace spa
