/*
 * Handles each move of the cucumbers, the shower and the steamer, and what follows when their
 * timers run out. cucumber hands over to place when a pad touches a free eye; padShower sends
 * placed pads sliding and schedules showCucumberOnPannel, which restores the panel; steamer
 * schedules displaySteamDrops in a similar way. Progress is shared through SpaState, while slid_
 * and sparkled_ remember per side what has already been started. The timer callbacks capture this,
 * so the object must stay alive and at the same address while one is pending.
 */
#include "spa/PadsAndSteam.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "spa/Placement.h"
#include "spa/SpaState.h"
#include "spa/ToolInHand.h"
#include "spa/ToolPanel.h"
#include "spa/WaterDrops.h"

using namespace engine;

namespace spa {

namespace {

constexpr Tool kPadShower = Tool::PadShower, kSteamer = Tool::Steamer;
constexpr Tool kCucumbers[] = {Tool::LeftCucumber, Tool::RightCucumber};
constexpr const char* kPanelPads = "showCucumberOnPannel";

AudioPlayer& audio() { return Services::audio(); }

// dynamic_cast yields null for a null node as well as for one that is not a Menu, so callers may
// pass a panel lookup straight in.
void enable(Node* menu, bool on) {
  if (auto* m = dynamic_cast<Menu*>(menu)) m->setEnabled(on);
}

}  // namespace

void PadsAndSteam::cucumber(Tool tool) {
  SpaState& st = *ctx_.state;
  if (ctx_.scene->isBusy()) return;
  ctx_.scene->toolMoved();
  Node* item = ctx_.panel->itemOf(tool);
  Sprite* carried = ctx_.hand->sprite(tool);
  // A visible panel item means this is the first move of the drag: the carried sprite takes its
  // place, and later moves skip the block.
  if (item && item->isVisible()) {
    carried->setVisible(true);
    carried->parent()->reorderChild(carried, kCarriedPadZ);
    item->setVisible(false);
    if (Node* towel = ctx_.panel->towelMenu(kPadsPage)) towel->setOpacity(kGateReset);
    audio().playEffect("Tap sound.mp3");
  }
  if (st.touchPoint.y < 0) {
    ctx_.scene->settingShow();
    ctx_.scene->putBackAtEnd(tool);
    return;
  }
  ctx_.scene->followTool(tool);
  const Rect pad = carried->boundingBox();
  if (pad.intersects(ctx_.sprite(Role::OrangeMask)->boundingBox())) ctx_.drops->hideAll();
  for (const PadSide& side : kPadSides) {
    if (pad.intersects(ctx_.sprite(side.eyeArea)->boundingBox())) ctx_.scene->eyeClose();
  }
  // A visible pad marks its eye as taken. The return after place lets one cucumber cover one eye
  // at most, even if it overlaps both targets.
  for (int s = 0; s < 2; ++s) {
    const PadSide& side = kPadSides[s];
    if (ctx_.sprite(side.pad)->isVisible() || !pad.intersects(ctx_.sprite(side.target)->boundingBox())) continue;
    place(tool, s);
    return;
  }
}

// The side s is the eye that was reached, not the tool's own: either cucumber may land on either
// eye. That is why the sounds and voice lines below depend on the tool and on padsPlaced.
void PadsAndSteam::place(Tool tool, int s) {
  SpaState& st = *ctx_.state;
  const PadSide& side = kPadSides[s];
  st.padsPlaced += 1;
  if (tool == Tool::RightCucumber) audio().playEffect("Cucumber put.mp3");
  ctx_.scene->eyeClose();
  ctx_.sprite(side.pad)->setVisible(true);
  Sprite* carried = ctx_.hand->sprite(tool);
  carried->setVisible(false);
  // Before :: only namespaces, types and templates are looked up, so place::at finds the namespace
  // despite the method of the same name.
  carried->setPosition(place::at(ToolInHand::entry(tool)->putBack));
  if (!sparkled_[s]) {
    ctx_.scene->sparkleAt(ctx_.sprite(side.darkCircle)->position(), kSparkleZ);
    sparkled_[s] = true;
  }
  if (tool == Tool::LeftCucumber && st.padsPlaced == 2) {
    st.stages[PadsPlaced] = true;
    ctx_.scene->requestVoiceLine(VoiceLine::EyeMaskIsAwesome, 0.01f);
  }
  // The right cucumber speaks when it is laid first; laid second, it only sets the stage. The left
  // one is the reverse: silent when first, and with a voice line when it completes the pair.
  if (tool == Tool::RightCucumber && st.padsPlaced == 1) audio().playVoice("AW EYE MASK .mp3");
  if (tool == Tool::RightCucumber && st.padsPlaced == 2) st.stages[PadsPlaced] = true;
  st.toolTag = 0;
}

void PadsAndSteam::padShower() {
  SpaState& st = *ctx_.state;
  if (!st.padShowerArmed) return;
  ctx_.scene->toolMoved();
  if (!ctx_.hand->inHand(kPadShower)) ctx_.scene->takeOutTool(kPadShower);
  ctx_.scene->startToolSound("shower.mp3", st.showerSoundId);
  const Pt finger = place::toDesign(st.touchPoint);
  // Outside this window the shower sprite does not follow the finger, though the finger still
  // counts for the rinse and the pads below. Putting the shower back is also reached only from
  // inside it.
  if (finger.y < kShowerWindowTop && finger.x > kShowerWindowLeft) {
    if (finger.y < 0) {
      ctx_.scene->silenceTools();
      ctx_.scene->putBackTool(kPadShower);
      ctx_.scene->checkCucumber();
      return;
    }
    ctx_.scene->followTool(kPadShower);
  }
  const bool onFace = ctx_.sprite(Role::OrangeMask)->boundingBox().contains(st.touchPoint) ||
                      ctx_.sprite(Role::Towel)->boundingBox().contains(st.touchPoint);
  if (onFace && finger.y >= kRinseBottom && finger.x >= kRinseLeft) {
    ctx_.scene->eyeClose();
    ctx_.scene->openTowel(kPadsPage);
    ctx_.drops->start(WaterDrops::Look::Fade, 0);
  }
  if (finger.y < kPadShowerBottom) return;
  // Height alone decides here: once the finger is at kPadShowerBottom or above, both visible pads
  // are set sliding in the same call, wherever the finger is sideways.
  for (int s = 0; s < 2; ++s) {
    const PadSide& side = kPadSides[s];
    Sprite* pad = ctx_.sprite(side.pad);
    if (!pad->isVisible()) continue;
    enable(ctx_.panel->menuOf(Tool::LeftCucumber), false);
    enable(ctx_.panel->towelMenu(kPadsPage), false);
    // Moves keep arriving while a pad is still visible and sliding; without this flag each would
    // start another slide and ask for the timer again.
    if (slid_[s]) continue;
    slid_[s] = true;
    // The last, nearly instant move runs after Hide, so the pad returns unseen to its place on the
    // eye, ready for place to show it again.
    pad->runAction(Sequence::create(DelayTime::create(kPadsSlideAfter),
                                    MoveTo::create(kPadsSlideSeconds, place::at(side.slideTo)), Hide::create(),
                                    MoveTo::create(0.000001, place::at(kSprites[static_cast<int>(side.pad)].at))));
    ctx_.scene->after(kPanelPads, side.panelAfter, [this] { showCucumberOnPannel(); });
  }
}

void PadsAndSteam::showCucumberOnPannel() {
  SpaState& st = *ctx_.state;
  enable(ctx_.panel->menuOf(Tool::LeftCucumber), true);
  enable(ctx_.panel->towelMenu(kPadsPage), true);
  ctx_.scene->silenceTools();
  ctx_.scene->eyeOpen();
  st.padShowerArmed = false;
  ctx_.scene->openTowel(kPadsPage);
  ctx_.drops->start(WaterDrops::Look::Fade, 0);
  if (!st.stages[PadsRinsed]) {
    ctx_.scene->tool_finish_prtcl();
    ctx_.scene->requestVoiceLine(VoiceLine::CoolShower, 0);
    st.stages[PadsRinsed] = true;
  }
  // This runs from a timer, not from a move, so the shower may no longer be in the hand.
  if (ctx_.hand->inHand(kPadShower)) ctx_.scene->putBackTool(kPadShower);
  ctx_.scene->settingShow();
  for (Tool cucumber : kCucumbers) {
    if (Node* item = ctx_.panel->itemOf(cucumber)) item->setVisible(true);
  }
  audio().playEffect("pumpkin pick out.mp3");
  // Without this, pads laid a second time would be skipped by padShower and never slide.
  clearSlides();
}

void PadsAndSteam::steamer() {
  SpaState& st = *ctx_.state;
  ctx_.scene->toolMoved();
  if (!ctx_.hand->inHand(kSteamer)) ctx_.scene->takeOutTool(kSteamer);
  if (Node* towel = ctx_.panel->towelMenu(kSteamPage)) towel->setOpacity(kGateReset);
  ctx_.drops->hideAll();
  if (st.touchPoint.y < 0) {
    ctx_.scene->putBackTool(kSteamer);
    ctx_.scene->openTowel(kSteamPage);
    ctx_.scene->parkSteam();
    return;
  }
  ctx_.scene->followTool(kSteamer);
  ctx_.scene->eyeClose();
  ctx_.scene->startToolSound("steam machine.mp3", st.steamSoundId);
  const Sprite* tool = ctx_.hand->sprite(kSteamer);
  // The height is compared in design units, but the overlap uses the sprites' own boxes, so the
  // raw touch point must be converted for the first test only.
  if (place::toDesign(st.touchPoint).y >= kSteamBottom &&
      tool->boundingBox().intersects(ctx_.sprite(Role::BlueMask)->boundingBox())) {
    // The face is steamed a fixed time after the steam first reached it, however it moves.
    if (!ctx_.scene->isPending(kSteamDropsTimer)) {
      ctx_.scene->after(kSteamDropsTimer, kSteamSeconds, [this] { displaySteamDrops(); });
    }
  }
}

void PadsAndSteam::displaySteamDrops() {
  SpaState& st = *ctx_.state;
  ctx_.scene->silenceTools();
  ctx_.scene->settingShow();
  ctx_.scene->eyeOpen();
  // The stage is set only after this test, so a repeated steaming brings the drops again but not
  // the particles and the voice line.
  if (!st.stages[SteamDone]) {
    ctx_.scene->tool_finish_prtcl();
    ctx_.scene->requestVoiceLine(VoiceLine::FaceIsGlowing, 0);
  }
  st.stages[SteamDone] = true;
  if (ctx_.hand->inHand(kSteamer)) ctx_.scene->putBackTool(kSteamer);
  ctx_.scene->openTowel(kSteamPage);
  ctx_.scene->parkSteam();
  ctx_.drops->start(WaterDrops::Look::Hide, 0);
}

}  // namespace spa
