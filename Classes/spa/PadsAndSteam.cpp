#include "spa/PadsAndSteam.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "halloween_spa.h"
#include "spa/Placement.h"

using namespace engine;

namespace spa {

namespace {

constexpr Tool kPadShower = Tool::PadShower, kSteamer = Tool::Steamer;
constexpr Tool kCucumbers[] = {Tool::LeftCucumber, Tool::RightCucumber};
constexpr const char* kPanelPads = "showCucumberOnPannel";

AudioPlayer& audio() { return AudioPlayer::instance(); }

void enable(Node* menu, bool on) {
  if (auto* m = dynamic_cast<Menu*>(menu)) m->setEnabled(on);
}

}  // namespace

void PadsAndSteam::cucumber(Tool tool) {
  SpaState& st = spa_->state();
  if (spa_->isRunningAction()) return;
  spa_->toolMoved();
  Node* item = spa_->panel().itemOf(tool);
  Sprite* carried = spa_->hand().sprite(tool);
  if (item && item->isVisible()) {
    carried->setVisible(true);
    carried->parent()->reorderChild(carried, kCarriedPadZ);
    item->setVisible(false);
    if (Node* towel = spa_->panel().towelMenu(kPadsPage)) towel->setOpacity(kGateReset);
    audio().playEffect("Tap sound.mp3");
  }
  if (st.touchPoint.y < 0) {
    spa_->settingShow();
    spa_->putBackAtEnd(tool);
    return;
  }
  spa_->followTool(tool);
  const Rect pad = carried->boundingBox();
  if (pad.intersects(spa_->sprite(Role::OrangeMask)->boundingBox())) spa_->drops().hideAll();
  for (const PadSide& side : kPadSides) {
    if (pad.intersects(spa_->sprite(side.eyeArea)->boundingBox())) spa_->eyeClose();
  }
  for (int s = 0; s < 2; ++s) {
    const PadSide& side = kPadSides[s];
    if (spa_->sprite(side.pad)->isVisible() || !pad.intersects(spa_->sprite(side.target)->boundingBox())) continue;
    place(tool, s);
    return;
  }
}

void PadsAndSteam::place(Tool tool, int s) {
  SpaState& st = spa_->state();
  const PadSide& side = kPadSides[s];
  st.padsPlaced += 1;
  if (tool == Tool::RightCucumber) audio().playEffect("Cucumber put.mp3");
  spa_->eyeClose();
  spa_->sprite(side.pad)->setVisible(true);
  Sprite* carried = spa_->hand().sprite(tool);
  carried->setVisible(false);
  carried->setPosition(place::at(ToolInHand::entry(tool)->putBack));
  if (!sparkled_[s]) {
    spa_->sparkleAt(spa_->sprite(side.darkCircle)->position(), kSparkleZ);
    sparkled_[s] = true;
  }
  if (tool == Tool::LeftCucumber && st.padsPlaced == 2) {
    st.stages[PadsPlaced] = true;
    spa_->requestVoiceLine(VoiceLine::EyeMaskIsAwesome, 0.01f);
  }
  if (tool == Tool::RightCucumber && st.padsPlaced == 1) audio().playEffect("AW EYE MASK .mp3");
  if (tool == Tool::RightCucumber && st.padsPlaced == 2) st.stages[PadsPlaced] = true;
  st.toolTag = 0;
}

void PadsAndSteam::padShower() {
  SpaState& st = spa_->state();
  if (!st.padShowerArmed) return;
  spa_->toolMoved();
  if (!spa_->hand().inHand(kPadShower)) spa_->takeOutTool(kPadShower);
  spa_->startToolSound("shower.mp3", st.showerSoundId);
  const Pt finger = place::toDesign(st.touchPoint);
  if (finger.y < kShowerWindowTop && finger.x > kShowerWindowLeft) {
    if (finger.y < 0) {
      spa_->silenceTools();
      spa_->putBackTool(kPadShower);
      spa_->checkCucumber();
      return;
    }
    spa_->followTool(kPadShower);
  }
  const bool onFace = spa_->sprite(Role::OrangeMask)->boundingBox().contains(st.touchPoint) ||
                      spa_->sprite(Role::Towel)->boundingBox().contains(st.touchPoint);
  if (onFace && finger.y >= kRinseBottom && finger.x >= kRinseLeft) {
    spa_->eyeClose();
    spa_->openTowel(kPadsPage);
    spa_->drops().start(WaterDrops::Look::Fade, 0);
  }
  if (finger.y < kPadShowerBottom) return;
  for (int s = 0; s < 2; ++s) {
    const PadSide& side = kPadSides[s];
    Sprite* pad = spa_->sprite(side.pad);
    if (!pad->isVisible()) continue;
    enable(spa_->panel().menuOf(Tool::LeftCucumber), false);
    enable(spa_->panel().towelMenu(kPadsPage), false);
    if (slid_[s]) continue;
    slid_[s] = true;
    pad->runAction(Sequence::create(DelayTime::create(kPadsSlideAfter),
                                    MoveTo::create(kPadsSlideSeconds, place::at(side.slideTo)), Hide::create(),
                                    MoveTo::create(0.000001, place::at(kSprites[static_cast<int>(side.pad)].at))));
    spa_->scheduleOnce(
        kPanelPads, [this](float) { showCucumberOnPannel(); }, side.panelAfter);
  }
}

void PadsAndSteam::showCucumberOnPannel() {
  SpaState& st = spa_->state();
  enable(spa_->panel().menuOf(Tool::LeftCucumber), true);
  enable(spa_->panel().towelMenu(kPadsPage), true);
  spa_->silenceTools();
  spa_->eyeOpen();
  st.padShowerArmed = false;
  spa_->openTowel(kPadsPage);
  spa_->drops().start(WaterDrops::Look::Fade, 0);
  if (!st.stages[PadsRinsed]) {
    spa_->tool_finish_prtcl();
    spa_->requestVoiceLine(VoiceLine::CoolShower, 0);
    st.stages[PadsRinsed] = true;
  }
  if (spa_->hand().inHand(kPadShower)) spa_->putBackTool(kPadShower);
  spa_->settingShow();
  for (Tool cucumber : kCucumbers) {
    if (Node* item = spa_->panel().itemOf(cucumber)) item->setVisible(true);
  }
  audio().playEffect("pumpkin pick out.mp3");
  clearSlides();
}

void PadsAndSteam::steamer() {
  SpaState& st = spa_->state();
  spa_->toolMoved();
  if (!spa_->hand().inHand(kSteamer)) spa_->takeOutTool(kSteamer);
  if (Node* towel = spa_->panel().towelMenu(kSteamPage)) towel->setOpacity(kGateReset);
  spa_->drops().hideAll();
  if (st.touchPoint.y < 0) {
    spa_->putBackTool(kSteamer);
    spa_->openTowel(kSteamPage);
    spa_->parkSteam();
    return;
  }
  spa_->followTool(kSteamer);
  spa_->eyeClose();
  spa_->startToolSound("steam machine.mp3", st.steamSoundId);
  const Sprite* tool = spa_->hand().sprite(kSteamer);
  if (place::toDesign(st.touchPoint).y >= kSteamBottom &&
      tool->boundingBox().intersects(spa_->sprite(Role::BlueMask)->boundingBox())) {
    // The face is steamed a fixed time after the steam first reached it, however it moves.
    if (!spa_->isScheduled(kSteamDropsTimer)) {
      spa_->scheduleOnce(
          kSteamDropsTimer, [this](float) { displaySteamDrops(); }, kSteamSeconds);
    }
  }
}

void PadsAndSteam::displaySteamDrops() {
  SpaState& st = spa_->state();
  spa_->silenceTools();
  spa_->settingShow();
  spa_->eyeOpen();
  if (!st.stages[SteamDone]) {
    spa_->tool_finish_prtcl();
    spa_->requestVoiceLine(VoiceLine::FaceIsGlowing, 0);
  }
  st.stages[SteamDone] = true;
  if (spa_->hand().inHand(kSteamer)) spa_->putBackTool(kSteamer);
  spa_->openTowel(kSteamPage);
  spa_->parkSteam();
  spa_->drops().start(WaterDrops::Look::Hide, 0);
}

}  // namespace spa
