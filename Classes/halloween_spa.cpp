/*
 * Runs the spa room, where tools are dragged from a paged panel onto a face. Pressing a panel item
 * only stores its tag; the moves that follow use the tag to pick the helper for masks, rinsing,
 * towels, page four or the pads, and the end of the touch puts the tool back and clears the tag.
 * SpaState carries the tag, touch point, page, sounds and progress between these steps. Towels
 * wait behind a gate held in their menu's opacity. Turning the page resets tools and unfinished
 * work, and once all stages are done a move sets off the finish.
 */
#include "halloween_spa.h"

#include <cstdio>

#include "DesignSpace.h"
#include "GameGlobals.h"
#include "SettingPanel.h"
#include "activity/Sounds.h"
#include "activity/TimerKeys.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "spa/Placement.h"

using namespace engine;
using namespace spa;

namespace {

constexpr const char* kTapSound = "Tap sound.mp3";
constexpr const char* kPrompt = "TIME TO TAKE THE SPA TREATMENT.mp3";
constexpr BlendFunc kCutOutBlend = kBlendErase;
// Timer keys by rinse page, 0 to 2, in the same order as kRinsePages.
constexpr const char* kRinseChecks[3] = {"checkShower", "checkShower2", "checkShower3"};
constexpr float kToolSoundGuard = 0.5f;

AudioPlayer& audio() { return AudioPlayer::instance(); }

bool isTowel(int tag) { return tag == 2 || tag == 5 || tag == 11 || tag == 14 || tag == 17; }
bool isShower(int tag) { return tag == 3 || tag == 6 || tag == 12 || tag == 15; }

// Fills the chosen character's number into the pattern. A pattern with no place for it comes out
// unchanged, since printf ignores spare arguments.
std::string imageFor(const char* pattern) {
  char name[128];
  std::snprintf(name, sizeof name, pattern, WhichCharacter);
  return name;
}

// Swings a sprite's scale between two sizes, both multiplied by the design scale. pulse(0.5f,
// 0.4f) takes half a second each way, a cycle of one second; a pause of 0.01 at both ends makes it
// 1.02.
std::unique_ptr<Action> pulse(float a, float b, float pause = 0) {
  const float S = DesignSpace::S();
  if (pause > 0) {
    return RepeatForever::create(Sequence::create(ScaleTo::create(0.5, a * S), DelayTime::create(pause),
                                                  ScaleTo::create(0.5, b * S), DelayTime::create(pause)));
  }
  return RepeatForever::create(Sequence::create(ScaleTo::create(0.5, a * S), ScaleTo::create(0.5, b * S)));
}

}  // namespace

std::shared_ptr<halloween_spa> halloween_spa::create() {
  auto layer = makeNode<halloween_spa>();
  return layer->init() ? layer : nullptr;
}

std::shared_ptr<Scene> halloween_spa::scene() { return Scene::wrapping(create()); }

bool halloween_spa::init() {
  Setup setup;
  setup.runningView = 2;
  setup.analyticsScreen = "GhoulGlamParlor_halloween_spa";
  setup.panelHandle = &spaSetting;
  if (!beginActivity(setup)) return false;
  ClearMakeUpChoices();
  // Assigned in place before the helpers are built, because buildSprites() hands the address of
  // state_ to WaterDrops.
  state_ = SpaState{};
  voices_ = VoiceLinePlayer(std::vector<std::string>(kVoiceLineFiles.begin(), kVoiceLineFiles.end()));
  scheduleOnce(
      TimerKey::kPrompt, [this](float) { mainsound(); }, 1.0f);
  I5_Width = 0;
  // The order from here on matters: the hand takes the panel and three probe sprites, and
  // startLoops() animates sprites and hints, so all of these must exist first.
  panel_.build(this, {[this](MenuItem* item) { Button_Action(item); }, [this] { Prev_Menu(); }, [this] { Next_Menu(); },
                      [this](int) { resetTools(); }});
  buildSprites();
  hand_ = ToolInHand(this, &panel_, {sprite(Role::ProbeA), sprite(Role::ProbeB), sprite(Role::TowelProbe)});
  buildParticles();
  masks_ = MaskPainting(this);
  rinse_ = Rinse(this);
  towels_ = TowelDrying(this);
  page4_ = Page4Tools(this);
  pads_ = PadsAndSteam(this);
  startLoops();
  // The spoken prompt, set for one second, is heard while touches are still locked.
  lockTouchesFor(3.0);
  reset();
  canvas_.whenRestored([this] { repaintCanvas(); });
  finishActivity();
  return true;
}

void halloween_spa::buildSprites() {
  face_ = addChild(Layer::create(), kFaceLayerZ);
  auto addArray = [this](std::vector<Sprite*>& into, Node* parent, const char* image, int z, float scale, Vec2 at) {
    auto s = Sprite::create(image);
    s->setPosition(at);
    s->setScale(scale * DesignSpace::S());
    into.push_back(parent->addChild(std::move(s), z));
    return into.back();
  };
  // The table is read by role number, so its rows must stay in the order of Role; a row out of
  // place would give a role another's picture and position.
  for (int r = 0; r < kRoleCount; ++r) {
    const SpriteEntry& entry = kSprites[r];
    auto s = Sprite::create(imageFor(entry.image));
    place::put(*s, entry.at, entry.scale, entry.rawPosition);
    s->setVisible(!entry.hidden);
    s->setOpacity(entry.opacity);
    if (entry.blend == Blend::CutOut) s->setBlendFunc(kCutOutBlend);
    Node* parent = entry.parent == Parent::Face ? face_ : this;
    // Stored before the switch below, since the Eraser case passes this very sprite to the canvas.
    sprites_[r] = parent->addChild(std::move(s), entry.z);

    switch (static_cast<Role>(r)) {
      case Role::Teeth:
        for (const Pt& p : kMaskPath) {
          addArray(markers_, this, "Brush.png", kMarkerZ, kMarkerScale,
                   place::at({p.x + kMarkerOffset.x, p.y + kMarkerOffset.y}))
              ->setVisible(false);
        }
        drops_ = WaterDrops(this, &state_);
        break;
      case Role::RightEyeball:
        // Point 0 is unused, so pimples_[0] sits at point 1. The hints are added by the same count
        // further down, which keeps a pimple and its hint at the same index.
        for (int i = 1; i <= kPimples; ++i) {
          addArray(pimples_, face_, "halloween__pimple.png", kPimpleZ, 1, place::at(kPimplePoints[i]));
        }
        break;
      case Role::LeftPadTarget:
        for (int i = 0; i < kBrowHairs; ++i) {
          char name[48];
          std::snprintf(name, sizeof name, "character_eyeBrow_Hair%d.png", i + 1);
          auto right = Sprite::create(name);
          place::put(*right, kRightBrowHairs[i], axes());
          rightHairs_.push_back(addChild(std::move(right), kBrowHairZ));
        }
        for (int i = 0; i < kBrowHairs; ++i) {
          char name[48];
          std::snprintf(name, sizeof name, "character_eyeBrow_Hair%d.png", i + 1);
          auto left = Sprite::create(name);
          place::put(*left, kLeftBrowHairs[i], axes());
          // The left brow reuses the right brow's pictures, mirrored.
          left->setFlipX(true);
          leftHairs_.push_back(addChild(std::move(left), kBrowHairZ));
        }
        for (int i = 1; i <= kPimples; ++i) {
          addArray(pimpleHints_, this, "Indication.png", kPimpleHintZ, 0.4f, place::at(kPimplePoints[i]))
              ->setVisible(false);
        }
        break;
      case Role::Eraser:
        canvas_ = PaintCanvas(this, {DesignSpace::W(), DesignSpace::H()}, kCanvasZ, kCanvasTag, sprites_[r]);
        break;
      default: break;
    }
  }
}

void halloween_spa::buildParticles() {
  auto add = [this](const char* file, int z, Pt at) -> ParticleSystem* {
    auto p = ParticleSystem::create(file);
    // A particle file that fails to load leaves its handle null, which is why each use tests the
    // handle first.
    if (!p) return nullptr;
    p->setPosition({at.x, at.y});
    return addChild(std::move(p), z);
  };
  spray_ = add("shower_view1_particle.plist", kSprayZ, kSprayParked);
  if (spray_) {
    // Stopped until a shower is taken out; takeOutTool() starts it with resetSystem().
    spray_->stopSystem();
    spray_->scaleSizes(DesignSpace::sy());
  }
  pimpleBurst_ = add("pimple_parti.plist", kPimpleBurstZ, kParked);
  sparkle_ = add("ToolCompleteParticle.plist", kSparkleZ, kParked);
  steam_ = add("Steam.plist", kSteamZ, kParked);
}

// The blink is two loops in step: after 5 seconds the open eyes hide and the closed ones show, and
// 0.3 seconds later they swap back. Both cycles last 5.3 seconds and start together, so one pair
// is on view at a time.
void halloween_spa::startLoops() {
  sprite(Role::OpenEyes)
      ->runAction(RepeatForever::create(
          Sequence::create(DelayTime::create(5), Hide::create(), DelayTime::create(0.3), Show::create())));
  sprite(Role::ClosedEyes)
      ->runAction(RepeatForever::create(
          Sequence::create(DelayTime::create(5), Show::create(), DelayTime::create(0.3), Hide::create())));
  sprite(Role::RightPadTarget)->runAction(pulse(0.5f, 0.4f));
  sprite(Role::LeftPadTarget)->runAction(pulse(0.5f, 0.4f));
  sprite(Role::RightBrowHint)->runAction(pulse(0.4f, 0.3f));
  sprite(Role::LeftBrowHint)->runAction(pulse(0.4f, 0.3f));
  for (Sprite* hint : pimpleHints_) hint->runAction(pulse(0.3f, 0.4f, 0.01f));
}

// ---- The canvas --------------------------------------------------------------------------

void halloween_spa::reset() { canvas_.reset({sprite(Role::Background), face_, sprite(Role::EyeCutOut)}); }

void halloween_spa::drawTexture() { canvas_.drawTexture(); }

void halloween_spa::repaintCanvas() {
  // What was painted is gone with the context; a finished mask stays fully shown.
  if (state_.maskHits >= kMaskDone) {
    canvas_.clearAll();
  } else {
    reset();
  }
}

void halloween_spa::resetMarkers() {
  for (Sprite* m : markers_) m->setScale(kMarkerScale * DesignSpace::S());
}

// ---- Eyes and sounds ----------------------------------------------------------------------

void halloween_spa::eyeOpen() {
  sprite(Role::ClosedEyes)->setVisible(false);
  sprite(Role::OpenEyes)->setVisible(true);
  // The two loops are paused and resumed as a pair. Resuming one alone would shift it against the
  // other, and the face would at times show both pairs of eyes or none.
  sprite(Role::OpenEyes)->resumeSchedulerAndActions();
  sprite(Role::ClosedEyes)->resumeSchedulerAndActions();
}

void halloween_spa::eyeClose() {
  sprite(Role::OpenEyes)->pauseSchedulerAndActions();
  sprite(Role::ClosedEyes)->pauseSchedulerAndActions();
  sprite(Role::ClosedEyes)->setVisible(true);
  sprite(Role::OpenEyes)->setVisible(false);
}

void halloween_spa::checkCucumber() {
  // One pad is enough to keep the eyes shut; they open when both are off.
  if (sprite(Role::LeftPad)->isVisible() || sprite(Role::RightPad)->isVisible()) {
    eyeClose();
  } else {
    eyeOpen();
  }
}

void halloween_spa::sparkleAt(Vec2 at, int z) {
  if (sparkle_) {
    sparkle_->setPosition(at);
    // Stopping before the reset restarts the burst at its new place even if the last one is still
    // running.
    sparkle_->stopSystem();
    sparkle_->resetSystem();
    reorderChild(sparkle_, z);
  }
  audio().playEffect(Sounds::kSparkle);
}

void halloween_spa::parkSteam() {
  if (steam_) steam_->setPosition({kSteamAway.x, kSteamAway.y});
}

void halloween_spa::mainsound() { audio().playEffect(kPrompt); }

void halloween_spa::stopSound() { audio().stopAllEffects(); }

void halloween_spa::soundReset() { state_.toolSoundBusy = 0; }

// Moves arrive many times a second, so a sound may start only when the guard is down. With moves
// at 0, 0.2, 0.4 and 0.6 seconds, the first and last start one. A refused call leaves id alone, so
// the caller can still stop the sound it started before.
void halloween_spa::startToolSound(const char* file, unsigned& id) {
  if (state_.toolSoundBusy) return;
  state_.toolSoundBusy = 1;
  id = audio().playEffect(file);
  scheduleOnce(
      TimerKey::kSoundReset, [this](float) { soundReset(); }, kToolSoundGuard);
}

void halloween_spa::requestVoiceLine(int line, float delay) {
  // There is one slot for a waiting line: a second request before the timer fires replaces the
  // first, and audioSound() plays what the slot holds by then.
  state_.voiceLine = line;
  scheduleOnce(
      TimerKey::kVoiceLine, [this](float) { audioSound(); }, delay);
}

void halloween_spa::audioSound() {
  const int line = state_.voiceLine;
  voices_.StopAll();
  // A line brings its own sparkle sound: none for kNoSparkleLine, the phase sparkle for
  // kPhaseSparkleLine and the plain one for the rest.
  const char* sparkle = line == kNoSparkleLine      ? nullptr
                        : line == kPhaseSparkleLine ? Sounds::kPhaseSparkle
                                                    : Sounds::kSparkle;
  voices_.Play(line, sparkle);
  state_.voiceLine = 0;
}

void halloween_spa::tool_finish_prtcl() {
  eyeOpen();
  // With the tag cleared, the rest of the drag moves nothing, since moveTool() returns on 0.
  state_.toolTag = 0;
  stopRinseChecks();
  state_.completedTools += 1;
  if (auto burst = ParticleSystem::create("ToolCompleteParticle.plist")) {
    burst->setScale(DesignSpace::S());
    burst->setPosition(place::at(kToolSparkleAt));
    addChild(std::move(burst), kToolSparkleZ);
  }
}

void halloween_spa::stopRinseCheck(int page) {
  if (page >= 0 && page < 3) unschedule(kRinseChecks[page]);
}

void halloween_spa::startRinseCheck(int page) {
  // A check already running is left as it is, so calling this repeatedly during a drag does not
  // restart its timer.
  if (page < 0 || page >= 3 || isScheduled(kRinseChecks[page])) return;
  schedule(kRinseChecks[page], [this, page](float) { rinse_.check(kRinsePages[page]); });
}

// The opacity is a lock as well as a look: moveTool() ignores a towel whose menu is at kGateOpen
// or below, so full opacity lets it be dragged.
void halloween_spa::openTowel(int page) {
  if (Node* towel = panel_.towelMenu(page)) towel->setOpacity(255);
}

void halloween_spa::closeTowel(int page) {
  if (Node* towel = panel_.towelMenu(page)) towel->setOpacity(kGateClosed);
}

void halloween_spa::stopRinseChecks() {
  for (int page = 0; page < 3; ++page) stopRinseCheck(page);
}

// ---- The panel ----------------------------------------------------------------------------

void halloween_spa::Button_Action(MenuItem* item) {
  // The start-up lock covers the panel too: a tool taken then would wait for a later touch.
  if (!isTouchEnabled() || !item) return;
  // The tool stays in the panel for now; it is taken out by the first move that finds this tag.
  state_.toolTag = item->tag();
  logf("tool %d", state_.toolTag);
}

void halloween_spa::Prev_Menu() {
  if (!isTouchEnabled() || !panel_.Previous()) return;
  // Updated only after the panel has turned, because resetTools(), given to the panel as its
  // callback, reads which_page as the page being left.
  state_.which_page = panel_.page();
  logf("page %d", state_.which_page);
}

void halloween_spa::Next_Menu() {
  if (!isTouchEnabled() || !panel_.Next()) return;
  state_.which_page = panel_.page();
  logf("page %d", state_.which_page);
}

void halloween_spa::resetTools() {
  auto towelGate = [this](int page) {
    if (Node* towel = panel_.towelMenu(page)) towel->setOpacity(kGateReset);
  };
  auto leaveMaskPage = [this](Role overlay) {
    state_.toolTag = 0;
    // The count, overlay, canvas and markers go back together. If a count of kMaskDone were left
    // behind, repaintCanvas() would take the mask for finished and clear the canvas.
    state_.maskHits = 0;
    sprite(overlay)->setOpacity(0);
    stopDrops();
    stopRinseChecks();
    reset();
    resetMarkers();
  };
  const int leaving = state_.which_page;
  sprite(Role::LeftPad)->setVisible(false);
  sprite(Role::RightPad)->setVisible(false);
  eyeOpen();
  // which_page counts from 0, while the note at the default case counts from 1: its pages 4 and 6
  // are the values 3 and 5.
  switch (leaving) {
    case 0:
      state_.masks[0].stroke = false;
      towelGate(1);
      leaveMaskPage(Role::BlueMask);
      break;
    case 1:
      towelGate(0);
      leaveMaskPage(Role::PinkMask);
      break;
    case 2:
      towelGate(2);
      towelGate(1);
      leaveMaskPage(Role::OrangeMask);
      break;
    case 4:
      towelGate(2);
      towelGate(5);
      // The timer is stopped before leaveMaskPage() removes the drops, so it cannot bring up new
      // ones afterwards.
      unschedule(kSteamDropsTimer);
      leaveMaskPage(Role::OrangeMask);
      break;
    default:  // pages 4 and 6: the pads' page starts afresh
      state_.toolTag = 0;
      towelGate(4);
      for (Node* menu : {panel_.menuOf(13), panel_.towelMenu(4)}) {
        if (auto* m = dynamic_cast<Menu*>(menu)) m->setEnabled(true);
      }
      for (int tag : {13, 18}) {
        if (Node* item = panel_.itemOf(tag)) item->setVisible(true);
      }
      stopRinseChecks();
      stopDrops();
      break;
  }
}

// ---- Touches ------------------------------------------------------------------------------

void halloween_spa::touchesBegan(const std::vector<Touch*>& touches) {
  state_.touchPoint = trackTouch(touches);
  // The stroke restarts at this touch, so a new drag is not joined to the place where the last one
  // ended.
  state_.stampPrev = place::offset(state_.touchPoint, kStampStart);
  const MenuItemImage* padShower = panel_.itemOf(15);
  // The pad shower is armed only by a touch that begins on its panel item. The item's box is in
  // world points, so the touch is converted first.
  state_.padShowerArmed = padShower && padShower->worldBoundingBox().contains(convertToWorldSpace(state_.touchPoint));
}

void halloween_spa::touchesMoved(const std::vector<Touch*>& touches) {
  state_.touchPoint = trackTouch(touches);
  moveTool();
  // Checked after the tool has moved, so the move that completes the last stage can also set off
  // the finish.
  checkCompletion();
}

void halloween_spa::touchesEnded(const std::vector<Touch*>& touches) {
  state_.touchPoint = trackTouch(touches);
  checkCucumber();
  toolDragEnded();
  if (state_.showerSoundId) audio().stopEffect(state_.showerSoundId);
  if (const RinsePage* page = Rinse::pageOf(state_.toolTag)) rinse_.touchEnded(*page);
  // Comes last because it clears the tag, which the rinse lookup above still needs.
  putBackAtEnd(state_.toolTag);
}

// A touch taken away by the system ends like any other, so no tool is left in the hand and no
// sound left running.
void halloween_spa::touchesCancelled(const std::vector<Touch*>& touches) { touchesEnded(touches); }

const MaskEntry* halloween_spa::maskOf(int tag) const {
  for (const MaskEntry& m : kMasks) {
    if (m.tag == tag) return &m;
  }
  return nullptr;
}

void halloween_spa::moveTool() {
  const int tag = state_.toolTag;
  // Tag 0 means no tool; real tags run from 1 to kMaxTag.
  if (tag <= 0 || tag > kMaxTag) return;
  if (const MaskEntry* mask = maskOf(tag)) {
    moveMask(*mask);
    return;
  }
  moveTool(tag);
}

void halloween_spa::moveMask(const MaskEntry& mask) {
  toolDragMoved();
  if (!hand_.inHand(mask.tag)) {
    hand_.takeOut(mask.tag);
    masks_.pickUp(mask);
  }
  // Below the bottom edge the mask goes back at once and this move paints nothing.
  if (state_.touchPoint.y < 0) {
    masks_.putBack(mask);
    return;
  }
  hand_.follow(mask.tag, state_.touchPoint);
  masks_.paint(mask);
}

void halloween_spa::moveTool(int tag) {
  if (isTowel(tag)) {
    // A closed towel does nothing at all, not even leave the panel.
    const Node* gate = panel_.menuOf(tag);
    if (!gate || gate->opacity() <= kGateOpen) return;
    if (const TowelEntry* towel = TowelDrying::entryOf(tag)) {
      towels_.move(*towel);
      return;
    }
  }
  // Tools without a rinse page get null here and go on to the switch.
  if (const RinsePage* page = Rinse::pageOf(tag)) {
    rinse_.move(*page);
    return;
  }
  switch (tag) {
    case 7: page4_.tweezers(); return;
    case 8: page4_.pimpleRemover(); return;
    case 9: page4_.roller(); return;
    case 13:
    case 18: pads_.cucumber(tag); return;
    case 15: pads_.padShower(); return;
    case 16: pads_.steamer(); return;
    default: return;
  }
}

void halloween_spa::takeOutTool(int tag) {
  hand_.takeOut(tag);
  if (isShower(tag) && spray_) spray_->resetSystem();
  audio().playEffect(kTapSound);
}

void halloween_spa::followTool(int tag) {
  hand_.follow(tag, state_.touchPoint);
  if (isShower(tag) && spray_) spray_->setPosition(place::offset(state_.touchPoint, kSprayFollow));
  if (tag == 16 && steam_) steam_->setPosition(place::offset(state_.touchPoint, kSteamFollow));
}

// Puts a tool back during a drag. Clearing the tag makes the later moves, and putBackAtEnd() when
// the finger lifts, do nothing more with it.
void halloween_spa::putBackTool(int tag) {
  if (isShower(tag)) {
    // The entry lies inside kRinsePages, so its distance from the start is the page number the
    // timers use: the third entry gives 2.
    if (const RinsePage* page = Rinse::pageOf(tag)) stopRinseCheck(static_cast<int>(page - kRinsePages.data()));
    if (spray_) {
      spray_->stopSystem();
      spray_->setPosition({kSprayParked.x, kSprayParked.y});
    }
  }
  hand_.putBack(tag);
  state_.toolTag = 0;
  toolDragEnded();
  eyeOpen();
}

void halloween_spa::putBackAtEnd(int tag) {
  if (tag <= 0 || tag > kMaxTag) return;
  if (maskOf(tag)) {
    eyeOpen();
    hand_.putBack(tag);
    state_.toolTag = 0;
    if (state_.maskSoundId) audio().stopEffect(state_.maskSoundId);
    return;
  }
  if (isTowel(tag)) {
    state_.toolSoundBusy = 0;
    if (state_.towelSoundId) audio().stopEffect(state_.towelSoundId);
    audio().stopAllEffects();
    // Pads may still be lying on the eyes when this towel is put down, so the eyes open only if
    // both are off; the other towels open them at once.
    if (tag == 14) {
      checkCucumber();
    } else {
      eyeOpen();
    }
  } else if (isShower(tag)) {
    state_.toolSoundBusy = 0;
    if (tag == 15) {
      audio().stopAllEffects();
      checkCucumber();
      // Towel 4 opens only if the shower has left at least one drop to dry.
      if (drops_.anyVisible()) {
        openTowel(4);
        state_.dropsShown = 0;
      }
      state_.padShowerArmed = false;
    } else {
      eyeOpen();
      if (tag != 3) audio().stopAllEffects();
      // This shower's sound runs on for half a second after release, while the other showers fall
      // silent at once.
      if (tag == 3)
        scheduleOnce(
            "stopSound", [this](float) { stopSound(); }, 0.5f);
      // Tag 3 belongs to page 0, tag 6 to page 1 and tag 12 to page 2; tag 15 was dealt with
      // above.
      stopRinseCheck(tag == 3 ? 0 : tag == 6 ? 1 : 2);
    }
    if (spray_) {
      spray_->stopSystem();
      spray_->setPosition({kSprayParked.x, kSprayParked.y});
    }
  } else if (tag == 7) {
    eyeOpen();
    sprite(Role::RightBrowHint)->setVisible(false);
    sprite(Role::LeftBrowHint)->setVisible(false);
  } else if (tag == 8) {
    for (Sprite* hint : pimpleHints_) hint->setVisible(false);
    // Far outside the screen, the probe cannot overlap anything between uses.
    sprite(Role::ProbeB)->setPosition({20000, 200000});
  } else if (tag == 13 || tag == 18) {
    checkCucumber();
  } else if (tag == 16) {
    eyeOpen();
    state_.toolSoundBusy = 0;
    if (state_.steamSoundId) audio().stopEffect(state_.steamSoundId);
    audio().stopAllEffects();
    // Here the last drop must be showing, not just any drop: steaming cut short closes the towel
    // again.
    if (Node* towel = panel_.towelMenu(5)) towel->setOpacity(drops_.lastVisible() ? 255 : kGateClosed);
    if (steam_) steam_->setPosition({kParked.x, kParked.y});
  }
  hand_.putBack(tag);
  state_.toolTag = 0;
}

void halloween_spa::checkCompletion() {
  // Both conditions are needed, and the pending flag is cleared before the celebration, so further
  // moves in the same drag do not start it twice.
  if (!state_.finishPending || !state_.allStagesDone()) return;
  state_.stages[BluePainted] = false;
  state_.finishPending = false;
  if (SettingPanel* panel = settingPanel()) panel->level_finish_action();
  eyeOpen();
  voices_.StopAll();
  // Asked for after StopAll(), which silences a line still being spoken; even with no delay it
  // goes through the voice timer.
  requestVoiceLine(kFinishedLine, 0);
  audio().playEffect(Sounds::kPhaseSparkle);
  if (auto burst = ParticleSystem::create("PhaseCompleteParticle.plist")) {
    burst->setScale(DesignSpace::S());
    burst->setPosition(place::at(kPhaseBurstAt));
    addChild(std::move(burst), kPhaseBurstZ);
  }
}
