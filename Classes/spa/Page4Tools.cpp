#include "spa/Page4Tools.h"

#include "DesignSpace.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "halloween_spa.h"
#include "spa/Placement.h"

using namespace engine;

namespace spa {

namespace {

constexpr Tool kTweezers = Tool::Tweezers, kRemover = Tool::PimpleRemover, kRoller = Tool::Roller;
constexpr const char* kOpen = "halloween_use_twizzer_1.png";
constexpr const char* kClosed = "halloween_use_twizzer_2.png";

AudioPlayer& audio() { return AudioPlayer::instance(); }

bool anyLeft(const std::array<int, 9>& plucked) {
  for (int i = 1; i <= kBrowHairs; ++i) {
    if (!plucked[i]) return true;
  }
  return false;
}

}  // namespace

void Page4Tools::tweezers() const {
  SpaState& st = spa_->state();
  Sprite* tool = spa_->hand().sprite(kTweezers);
  spa_->toolMoved();
  if (!spa_->hand().inHand(kTweezers)) {
    spa_->takeOutTool(kTweezers);
    spa_->sprite(Role::LeftBrowHint)->setVisible(anyLeft(st.leftHairPlucked));
    spa_->sprite(Role::RightBrowHint)->setVisible(anyLeft(st.rightHairPlucked));
  }
  const Rect box = tool->boundingBox();
  if (box.intersects(spa_->sprite(Role::LeftEyeArea)->boundingBox()) ||
      box.intersects(spa_->sprite(Role::RightEyeArea)->boundingBox())) {
    spa_->eyeClose();
    spa_->sprite(Role::LeftBrowHint)->setVisible(false);
    spa_->sprite(Role::RightBrowHint)->setVisible(false);
  }
  if (st.touchPoint.y < 0) {
    spa_->putBackAtEnd(kTweezers);
    spa_->settingShow();
    return;
  }
  // The tip lags a move behind the finger.
  Sprite* probe = spa_->hand().probe(Probe::A);
  probe->setScale(kTweezersProbeScale * DesignSpace::S());
  probe->setPosition(place::offset(tool->position(), kTweezersProbeLag));
  tool->setPosition(place::offset(st.touchPoint, ToolInHand::entry(kTweezers)->follow));
  tool->setDisplayFrame(SpriteFrame::fromFile(kOpen));
  pluck(true);
  pluck(false);
  if (!st.browsPending || anyLeft(st.leftHairPlucked) || anyLeft(st.rightHairPlucked)) return;
  st.stages[BrowsDone] = true;
  if (!st.stages[PimplesDone]) spa_->requestVoiceLine(VoiceLine::NoMoreUnwantedHair, 0);
  spa_->sprite(Role::LeftBrowHint)->setVisible(false);
  spa_->sprite(Role::RightBrowHint)->setVisible(false);
  spa_->hand().putBack(kTweezers);
  spa_->tool_finish_prtcl();
  st.browsPending = false;
}

bool Page4Tools::pluck(bool left) const {
  SpaState& st = spa_->state();
  auto& plucked = left ? st.leftHairPlucked : st.rightHairPlucked;
  const auto& hairs = left ? spa_->leftHairs() : spa_->rightHairs();
  const Rect tip = spa_->hand().probe(Probe::A)->boundingBox();
  for (int i = 1; i <= kBrowHairs; ++i) {
    Sprite* hair = hairs[i - 1];
    if (plucked[i] || !hair->boundingBox().intersects(tip)) continue;
    audio().playEffect("eyebrow hair pick.mp3");
    spa_->hand().sprite(kTweezers)->setDisplayFrame(SpriteFrame::fromFile(kClosed));
    const Vec2 at = hair->position();
    hair->runAction(Sequence::create(JumpTo::create(0.3, at, kHairJump * DesignSpace::sy(), 1),
                                     MoveTo::create(0.5, place::offset(at, {0, kHairFall})), Hide::create()));
    plucked[i] = 1;
    logf("%s hair %d plucked", left ? "left" : "right", i);
    return true;
  }
  return false;
}

void Page4Tools::pimpleRemover() const {
  SpaState& st = spa_->state();
  spa_->toolMoved();
  if (!spa_->hand().inHand(kRemover)) spa_->takeOutTool(kRemover);
  if (st.touchPoint.y < 0) {
    spa_->putBackAtEnd(kRemover);
    spa_->settingShow();
    return;
  }
  spa_->followTool(kRemover);
  const Rect tip = spa_->hand().probe(Probe::B)->boundingBox();
  const auto& pimples = spa_->pimples();
  const auto& hints = spa_->pimpleHints();
  for (size_t i = 0; i < pimples.size(); ++i) {
    Sprite* pimple = pimples[i];
    if (pimple->isVisible()) hints[i]->setVisible(true);
    if (!pimple->boundingBox().intersects(tip)) continue;
    st.pimplesRemoved += 1;
    audio().playEffect("pimple remove.mp3");
    if (ParticleSystem* burst = spa_->pimpleBurst()) {
      burst->setPosition(pimple->position());
      burst->stopSystem();
      burst->resetSystem();
    }
    const float sx = DesignSpace::sx(), sy = DesignSpace::sy();
    spa_->hand().sprite(kRemover)->runAction(
        Sequence::create(ScaleTo::create(0.1, 0.8f * sx, 0.8f * sy), ScaleTo::create(0.1, sx, sy)));
    hints[i]->setVisible(false);
    pimple->setPosition({2000000, 2000000});
    pimple->setVisible(false);
    spa_->reset();
    if (st.pimplesRemoved == kPimpleHurtsAt) spa_->requestVoiceLine(VoiceLine::ThatHurts, 0);
    if (st.pimplesRemoved == kPimples) {
      if (!st.stages[PimplesDone]) {
        audio().playEffect("particle 1.mp3");
        spa_->tool_finish_prtcl();
      }
      st.stages[PimplesDone] = true;
      spa_->putBackAtEnd(kRemover);
      spa_->sprite(Role::ProbeB)->setPosition({kProbeAway.x, kProbeAway.y});
    }
    break;
  }
}

void Page4Tools::roller() const {
  SpaState& st = spa_->state();
  spa_->toolMoved();
  if (!spa_->hand().inHand(kRoller)) spa_->takeOutTool(kRoller);
  Sprite* probe = spa_->hand().probe(Probe::A);
  if (st.touchPoint.y < 0) {
    spa_->putBackAtEnd(kRoller);
    spa_->settingShow();
    spa_->eyeOpen();
    probe->setPosition({kProbeAway.x, kProbeAway.y});
    return;
  }
  spa_->followTool(kRoller);
  // The roller sounds while it rolls over a dark circle.
  bool rolling = false;
  for (Role area : {Role::RightDarkArea, Role::LeftDarkArea}) {
    if (!probe->boundingBox().intersects(spa_->sprite(area)->boundingBox())) continue;
    rolling = true;
    spa_->startToolSound("dark circle Remove.mp3", st.showerSoundId);
    Sprite* circle = spa_->sprite(area == Role::RightDarkArea ? Role::RightDarkCircle : Role::LeftDarkCircle);
    if (circle->opacity() == 0) continue;
    if (circle->opacity() > 10) {
      circle->setOpacity(static_cast<uint8_t>(circle->opacity() - kCircleStep));
      continue;
    }
    st.darkCirclesCleared += 1;
    if (st.darkCirclesCleared == 2) {
      st.stages[DarkCirclesDone] = true;
      spa_->requestVoiceLine(VoiceLine::Wonderful, 0);
    }
    spa_->stopToolSound(st.showerSoundId);
    spa_->sparkleAt(circle->position(), kRaisedSparkleZ);
    circle->setOpacity(0);
    spa_->putBackAtEnd(kRoller);
    probe->setPosition({kProbeAway.x, kProbeAway.y});
    return;  // back to the panel after each circle
  }
  if (!rolling) spa_->stopToolSound(st.showerSoundId);
}

}  // namespace spa
