#include "spa/TowelDrying.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Sprite.h"
#include "halloween_spa.h"

using namespace engine;

namespace spa {

namespace {
constexpr const char* kTowelSound = "towel.mp3";
}

const RinsePage* TowelDrying::pageOf(int towelTag) {
  for (const RinsePage& p : kRinsePages) {
    if (p.towel == towelTag) return &p;
  }
  return nullptr;
}

void TowelDrying::move(const RinsePage& page) const {
  SpaState& st = spa_->state();
  const int p = static_cast<int>(&page - kRinsePages.data());
  spa_->toolMoved();
  if (!spa_->hand().inHand(page.towel)) spa_->takeOutTool(page.towel);
  if (st.touchPoint.y < 0) {
    spa_->putBackTool(page.towel);
    return;
  }
  spa_->followTool(page.towel);
  st.masks[p].stroke = false;
  const Sprite* towel = spa_->hand().sprite(page.towel);
  if (spa_->sprite(Role::FaceHitArea)->boundingBox().intersects(towel->boundingBox())) {
    spa_->eyeClose();
    spa_->startToolSound(kTowelSound, st.towelSoundId);
  } else {
    st.toolSoundBusy = 0;
    if (st.towelSoundId) AudioPlayer::instance().stopEffect(st.towelSoundId);
  }
  spa_->drops().wipeOne(spa_->hand().probe(Probe::Towel)->boundingBox());
  if (st.dropsWiped >= kDrops) dried(page);
}

void TowelDrying::dried(const RinsePage& page) const {
  SpaState& st = spa_->state();
  const int p = static_cast<int>(&page - kRinsePages.data());
  const bool ready = p == 0 ? st.stages[BluePainted] : p == 1 ? st.masks[1].voiced : st.stages[OrangeRinsed];
  auto& audio = AudioPlayer::instance();
  st.toolSoundBusy = 0;
  if (st.towelSoundId) audio.stopEffect(st.towelSoundId);
  audio.stopAllEffects();
  spa_->putBackTool(page.towel);
  if (!st.stages[Page1Dried + p] && ready) {
    spa_->requestVoiceLine(page.driedLine, 0);
    spa_->tool_finish_prtcl();
    st.stages[Page1Dried + p] = true;
  }
  st.dropsShown = 0;
  spa_->closeTowel(p);
  st.dropsWiped = kDrops - 1;
}

}  // namespace spa
