/*
 * Carries out one move of a tool per call: take it out if it is not in hand, return it if the
 * finger is below the bottom edge, otherwise shift it and test a probe sprite against the targets.
 * Hair flags, counters and stages in SpaState carry progress from move to move, and each tool goes
 * back to the panel by itself when its work is done. The tools can be used in any order.
 */
#include "spa/Page4Tools.h"

#include "common/DesignSpace.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/runtime/Services.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "spa/Placement.h"
#include "spa/SpaState.h"
#include "spa/ToolInHand.h"

using namespace engine;

namespace spa {

namespace {

constexpr Tool kTweezers = Tool::Tweezers, kRemover = Tool::PimpleRemover, kRoller = Tool::Roller;
constexpr const char* kOpen = "halloween_use_twizzer_1.png";
constexpr const char* kClosed = "halloween_use_twizzer_2.png";

AudioPlayer& audio() { return Services::audio(); }

// Hairs are numbered from 1, so slot 0 is unused and the nine slots allow kBrowHairs to be 8 at
// most. The sprite lists start at 0, hence hairs[i - 1] in pluck.
bool anyLeft(const std::array<int, 9>& plucked) {
  for (int i = 1; i <= kBrowHairs; ++i) {
    if (!plucked[i]) return true;
  }
  return false;
}

}  // namespace

void Page4Tools::tweezers() const {
  SpaState& st = *ctx_.state;
  Sprite* tool = ctx_.hand->sprite(kTweezers);
  ctx_.scene->toolMoved();
  if (!ctx_.hand->inHand(kTweezers)) {
    ctx_.scene->takeOutTool(kTweezers);
    ctx_.sprite(Role::LeftBrowHint)->setVisible(anyLeft(st.leftHairPlucked));
    ctx_.sprite(Role::RightBrowHint)->setVisible(anyLeft(st.rightHairPlucked));
  }
  // This box is still the one from before this move, since the tool is shifted further down.
  const Rect box = tool->boundingBox();
  if (box.intersects(ctx_.sprite(Role::LeftEyeArea)->boundingBox()) ||
      box.intersects(ctx_.sprite(Role::RightEyeArea)->boundingBox())) {
    ctx_.scene->eyeClose();
    ctx_.sprite(Role::LeftBrowHint)->setVisible(false);
    ctx_.sprite(Role::RightBrowHint)->setVisible(false);
  }
  if (st.touchPoint.y < 0) {
    ctx_.scene->putBackAtEnd(kTweezers);
    ctx_.scene->settingShow();
    return;
  }
  // The tip lags a move behind the finger.
  Sprite* probe = ctx_.hand->probe(Probe::A);
  probe->setScale(kTweezersProbeScale * DesignSpace::S());
  // The probe must be placed before the tool moves: it takes the tool's old position, and swapping
  // the two lines would remove the lag.
  probe->setPosition(place::offset(tool->position(), kTweezersProbeLag));
  tool->setPosition(place::offset(st.touchPoint, ToolInHand::entry(kTweezers)->follow));
  // Opened on each move before plucking, so the closed picture set by pluck lasts until the next
  // move.
  tool->setDisplayFrame(SpriteFrame::fromFile(kOpen));
  pluck(true);
  pluck(false);
  // browsPending lets the ending run once; without it, each later move with all hairs gone would
  // send the tweezers back again.
  if (!st.browsPending || anyLeft(st.leftHairPlucked) || anyLeft(st.rightHairPlucked)) return;
  st.stages[BrowsDone] = true;
  if (!st.stages[PimplesDone]) ctx_.scene->requestVoiceLine(VoiceLine::NoMoreUnwantedHair, 0);
  ctx_.sprite(Role::LeftBrowHint)->setVisible(false);
  ctx_.sprite(Role::RightBrowHint)->setVisible(false);
  ctx_.hand->putBack(kTweezers);
  ctx_.scene->tool_finish_prtcl();
  st.browsPending = false;
}

bool Page4Tools::pluck(bool left) const {
  SpaState& st = *ctx_.state;
  auto& plucked = left ? st.leftHairPlucked : st.rightHairPlucked;
  const auto& hairs = left ? ctx_.pieces->leftHairs : ctx_.pieces->rightHairs;
  const Rect tip = ctx_.hand->probe(Probe::A)->boundingBox();
  for (int i = 1; i <= kBrowHairs; ++i) {
    Sprite* hair = hairs[i - 1];
    if (plucked[i] || !hair->boundingBox().intersects(tip)) continue;
    audio().playEffect("eyebrow hair pick.mp3");
    ctx_.hand->sprite(kTweezers)->setDisplayFrame(SpriteFrame::fromFile(kClosed));
    const Vec2 at = hair->position();
    // The jump starts and ends at the same point, so the hair hops on the spot for 0.3 seconds,
    // then shifts by kHairFall over 0.5 and is hidden.
    hair->runAction(Sequence::create(JumpTo::create(0.3, at, kHairJump * DesignSpace::sy(), 1),
                                     MoveTo::create(0.5, place::offset(at, {0, kHairFall})), Hide::create()));
    // Set at once, not when the animation ends, because the hair stays visible for 0.8 seconds and
    // could otherwise be plucked again.
    plucked[i] = 1;
    logf("%s hair %d plucked", left ? "left" : "right", i);
    return true;
  }
  return false;
}

void Page4Tools::pimpleRemover() const {
  SpaState& st = *ctx_.state;
  ctx_.scene->toolMoved();
  if (!ctx_.hand->inHand(kRemover)) ctx_.scene->takeOutTool(kRemover);
  if (st.touchPoint.y < 0) {
    ctx_.scene->putBackAtEnd(kRemover);
    ctx_.scene->settingShow();
    return;
  }
  ctx_.scene->followTool(kRemover);
  const Rect tip = ctx_.hand->probe(Probe::B)->boundingBox();
  const auto& pimples = ctx_.pieces->pimples;
  const auto& hints = ctx_.pieces->pimpleHints;
  // Hints and pimples share an index, so the lists must match in order and hints must be at least
  // as long. Hints appear as the loop passes visible pimples; the break after a hit allows one
  // removal per move and leaves later hints to the next move.
  for (size_t i = 0; i < pimples.size(); ++i) {
    Sprite* pimple = pimples[i];
    if (pimple->isVisible()) hints[i]->setVisible(true);
    if (!pimple->boundingBox().intersects(tip)) continue;
    st.pimplesRemoved += 1;
    audio().playEffect("pimple remove.mp3");
    if (ParticleSystem* burst = ctx_.pieces->pimpleBurst) {
      burst->setPosition(pimple->position());
      // Stopping and then resetting restarts the one shared burst at the new pimple, even if the
      // last one is still playing.
      burst->stopSystem();
      burst->resetSystem();
    }
    const float sx = DesignSpace::sx(), sy = DesignSpace::sy();
    ctx_.hand->sprite(kRemover)->runAction(
        Sequence::create(ScaleTo::create(0.1, 0.8f * sx, 0.8f * sy), ScaleTo::create(0.1, sx, sy)));
    hints[i]->setVisible(false);
    // The overlap test above ignores visibility, so hiding alone would let the same pimple be hit
    // and counted again; far away, its box cannot meet the tip.
    pimple->setPosition({2000000, 2000000});
    pimple->setVisible(false);
    ctx_.scene->reset();
    if (st.pimplesRemoved == kPimpleHurtsAt) ctx_.scene->requestVoiceLine(VoiceLine::ThatHurts, 0);
    if (st.pimplesRemoved == kPimples) {
      if (!st.stages[PimplesDone]) {
        audio().playEffect("particle 1.mp3");
        ctx_.scene->tool_finish_prtcl();
      }
      st.stages[PimplesDone] = true;
      ctx_.scene->putBackAtEnd(kRemover);
      ctx_.sprite(Role::ProbeB)->setPosition({kProbeAway.x, kProbeAway.y});
    }
    break;
  }
}

void Page4Tools::roller() const {
  SpaState& st = *ctx_.state;
  ctx_.scene->toolMoved();
  if (!ctx_.hand->inHand(kRoller)) ctx_.scene->takeOutTool(kRoller);
  Sprite* probe = ctx_.hand->probe(Probe::A);
  if (st.touchPoint.y < 0) {
    ctx_.scene->putBackAtEnd(kRoller);
    ctx_.scene->settingShow();
    ctx_.scene->eyeOpen();
    probe->setPosition({kProbeAway.x, kProbeAway.y});
    return;
  }
  ctx_.scene->followTool(kRoller);
  // The roller sounds while it rolls over a dark circle.
  bool rolling = false;
  for (Role area : {Role::RightDarkArea, Role::LeftDarkArea}) {
    if (!probe->boundingBox().intersects(ctx_.sprite(area)->boundingBox())) continue;
    rolling = true;
    // The roller uses the same sound field as the pad shower, so the start and both stops here
    // must name showerSoundId.
    ctx_.scene->startToolSound("dark circle Remove.mp3", st.showerSoundId);
    Sprite* circle = ctx_.sprite(area == Role::RightDarkArea ? Role::RightDarkCircle : Role::LeftDarkCircle);
    // A cleared circle still counts as rolled over for the sound, but must not raise
    // darkCirclesCleared a second time.
    if (circle->opacity() == 0) continue;
    // Each move over the area fades the circle by one step; at 10 or less it is cleared outright.
    // The lowest opacity reduced here is 11, so kCircleStep must not exceed 11, or the result
    // would fall below zero, outside the range of uint8_t.
    if (circle->opacity() > 10) {
      circle->setOpacity(static_cast<uint8_t>(circle->opacity() - kCircleStep));
      continue;
    }
    st.darkCirclesCleared += 1;
    if (st.darkCirclesCleared == 2) {
      st.stages[DarkCirclesDone] = true;
      ctx_.scene->requestVoiceLine(VoiceLine::Wonderful, 0);
    }
    // The return below skips the stop at the end of the method, so the sound is stopped here.
    ctx_.scene->stopToolSound(st.showerSoundId);
    ctx_.scene->sparkleAt(circle->position(), kRaisedSparkleZ);
    circle->setOpacity(0);
    ctx_.scene->putBackAtEnd(kRoller);
    probe->setPosition({kProbeAway.x, kProbeAway.y});
    return;  // back to the panel after each circle
  }
  if (!rolling) ctx_.scene->stopToolSound(st.showerSoundId);
}

}  // namespace spa
