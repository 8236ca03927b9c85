/*
 * Runs the spa scene: builds the face, panel and effects, turns touches into work on the face, and
 * keeps and restores that work. A panel button only records a tool tag in state_; each later move
 * calls the move function of that tool's kind from kKindOps, and the end of the touch calls its
 * end function and puts the tool back. The helpers reach the same state, sprites and canvas
 * through the pointers of context(), so a change made by one is seen by the others. Stage flags
 * gather in state_ until checkCompletion finds them all set.
 */
#include "halloween_spa.h"

#include <algorithm>
#include <cstdio>

#include "ClippedSprite.h"
#include "Placement.h"
#include "activity/ActivityRegistry.h"
#include "activity/Bleed.h"
#include "activity/CornerWeb.h"
#include "activity/GirlPicture.h"
#include "activity/NodeLooks.h"
#include "activity/ScreenFill.h"
#include "activity/SettingPanel.h"
#include "activity/Sounds.h"
#include "activity/TimerKeys.h"
#include "common/DesignSpace.h"
#include "common/GameGlobals.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Deflate.h"
#include "engine/base/EventLog.h"
#include "engine/base/Inflate.h"
#include "engine/render/Coverage.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace spa;

namespace {

constexpr const char* kTapSound = "Tap sound.mp3";
constexpr const char* kPrompt = "TIME TO TAKE THE SPA TREATMENT.mp3";
constexpr BlendFunc kCutOutBlend = kBlendErase;
constexpr const char* kRinseChecks[3] = {"checkShower", "checkShower2", "checkShower3"};
constexpr const char* kPaintCanvasTimer = "paintCanvas";
constexpr float kPaintCanvasWithin = 0.5f;  // seconds: before the fade in shows the spa

AudioPlayer& audio() { return Services::audio(); }

std::string imageFor(const char* pattern) {
  char name[128];
  std::snprintf(name, sizeof name, pattern, WhichCharacter);
  return name;
}

// Breathes for ever between scales a and b, half a second each way, resting at both ends if pause
// is above 0. The scales are absolute, so they replace the one the sprite was built with:
// pulse(0.3, 0.4, 0.01) takes 1.02 s a round.
std::unique_ptr<Action> pulse(float a, float b, float pause = 0) {
  const float S = DesignSpace::S();
  if (pause > 0) {
    return RepeatForever::create(Sequence::create(ScaleTo::create(0.5, a * S), DelayTime::create(pause),
                                                  ScaleTo::create(0.5, b * S), DelayTime::create(pause)));
  }
  return RepeatForever::create(Sequence::create(ScaleTo::create(0.5, a * S), ScaleTo::create(0.5, b * S)));
}

Rect unionOf(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
  return {x0, y0, std::max(a.maxX(), b.maxX()) - x0, std::max(a.maxY(), b.maxY()) - y0};
}

Rect intersectionOf(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
  return {x0, y0, std::max(0.0f, std::min(a.maxX(), b.maxX()) - x0), std::max(0.0f, std::min(a.maxY(), b.maxY()) - y0)};
}

}  // namespace

// A layer whose init fails is dropped here and the caller gets null.
std::shared_ptr<halloween_spa> halloween_spa::create() {
  auto layer = makeNode<halloween_spa>();
  return layer->init() ? layer : nullptr;
}

std::shared_ptr<Scene> halloween_spa::scene() { return Scene::wrapping(create()); }

// Order matters here. The hand copies the probe pointers, so buildSprites must run before it, and
// the loops need the finished sprites. A false from beginActivity leaves the layer half built, and
// create then throws it away.
bool halloween_spa::init() {
  if (!beginActivity({.runningView = ActivityRegistry::kSpa,
                      .analyticsScreen = "GhoulGlamParlor_halloween_spa",
                      .panelHandle = &spaSetting}))
    return false;
  ClearMakeUpAndOutfitChoices();
  state_ = SpaState{};
  voices_ = VoiceLinePlayer(std::vector<std::string>(kVoiceLineFiles.begin(), kVoiceLineFiles.end()));
  scheduleOnce(
      TimerKey::kPrompt, [this](float) { mainsound(); }, 1.0f);
  I5_Width = 0;
  panel_.build(this, {[this](MenuItem* item) { Button_Action(item); }, [this] { Prev_Menu(); }, [this] { Next_Menu(); },
                      [this](int) { resetTools(); }});
  buildSprites();
  hand_ = ToolInHand(this, &panel_, {sprite(Role::ProbeA), sprite(Role::ProbeB), sprite(Role::TowelProbe)});
  buildParticles();
  masks_ = MaskPainting(context());
  rinse_ = Rinse(context());
  towels_ = TowelDrying(context());
  page4_ = Page4Tools(context());
  pads_ = PadsAndSteam(context());
  startLoops();
  lockTouchesFor(3.0);
  paintCanvasOncePicturesAreUp();
  canvas_.whenRestored([this] { repaintCanvas(); });
  finishActivity();
  return true;
}

namespace {

Sprite* addEach(std::vector<Sprite*>& into, Node* parent, const char* image, int z, float scale, Vec2 at) {
  auto s = Sprite::create(image);
  s->setPosition(at);
  s->setScale(scale * DesignSpace::S());
  into.push_back(parent->addChild(std::move(s), z));
  return into.back();
}

}  // namespace

// Gives addresses of members, not copies, so the helpers built in init share one live record. They
// hold good as long as this layer does not move.
SpaContext halloween_spa::context() { return {&state_, &sprites_, &pieces_, &hand_, &panel_, &canvas_, &drops_, this}; }

void halloween_spa::buildSprites() {
  face_ = addChild(Layer::create(), kFaceLayerZ);
  for (int r = 0; r < kRoleCount; ++r) {
    // Row r of kSprites describes the role with number r, so table and enum must keep the same
    // order.
    const SpriteEntry& entry = kSprites[r];
    const std::string image = GirlPicture(imageFor(entry.image));
    // Each covers only its picture's visible tiles on screen.
    std::shared_ptr<Sprite> s = ClippedSprite::create(image);
    place::put(*s, entry.at, entry.scale, entry.rawPosition);
    s->setVisible(!entry.hidden);
    s->setOpacity(entry.opacity);
    if (entry.blend == Blend::CutOut) s->setBlendFunc(kCutOutBlend);
    Node* parent = entry.parent == Parent::Face ? face_ : this;
    sprites_[r] = parent->addChild(std::move(s), entry.z);
  }
  // The tray's body runs on down past the design area's bottom edge.
  Bleed::StandByDesignCentre(sprite(Role::PanelStrip), screen_bleed::kBelow);
  ScreenFill::Add(this, kSprites[static_cast<int>(Role::Background)].image);
  CornerWeb::Hang(this, {{CornerWeb::Corner::TopLeft, 96, 0.35f}, {CornerWeb::Corner::TopRight, 96, 0.35f}}, 0);
  buildMarkersAndDrops();
  buildPimples();
  buildBrowHairs();
  buildPimpleHints();
  // Last, because the canvas takes its size from the mask overlays and the eye cut-out.
  buildCanvas();
}

void halloween_spa::buildCanvas() {
  // The brush reveals only the masks, and the canvas's eye holes show the eyes under it: it
  // need reach no further.
  Rect region = boxInLayer(*sprite(Role::EyeCutOut));
  for (const MaskEntry& m : kMasks) region = unionOf(region, boxInLayer(*sprite(m.overlay)));
  const Rect screen{0, 0, DesignSpace::W(), DesignSpace::H()};
  region = intersectionOf(region, screen);
  canvas_ = PaintCanvas(this, region, kCanvasZ, kCanvasTag, sprite(Role::Eraser));
  // A mask under the canvas shows only through it while it hides the face.
  for (const MaskEntry& m : kMasks) {
    // The cast holds because buildSprites makes a ClippedSprite for each role. The function asks
    // canvas_ afresh at each call; once the canvas hides nothing, null is returned in place of its
    // parts.
    static_cast<ClippedSprite*>(sprite(m.overlay))->clipTo([canvas = &canvas_] {
      return canvas->hides() ? &canvas->shownParts() : nullptr;
    });
  }
}

// A bounding box is given in the parent's space, and some sprites hang on face_ and others on this
// layer. Going through world space brings them all into the layer's own, where unionOf can join
// them.
Rect halloween_spa::boxInLayer(const Node& node) const {
  const AffineTransform toLayer = worldToNodeTransform() * node.parent()->nodeToWorldTransform();
  return toLayer.apply(node.boundingBox());
}

void halloween_spa::buildMarkersAndDrops() {
  for (const Pt& p : kMaskPath) {
    addEach(pieces_.markers, this, "Brush.png", kMarkerZ, kMarkerScale,
            place::at({p.x + kMarkerOffset.x, p.y + kMarkerOffset.y}))
        ->setVisible(false);
  }
  drops_ = WaterDrops(this, &state_);
}

void halloween_spa::buildPimples() {
  // The points are read from index 1 while the list starts at 0: pimple 1 is pimples[0], and its
  // hint gets the same place and index.
  for (int i = 1; i <= kPimples; ++i) {
    addEach(pieces_.pimples, face_, "halloween__pimple.png", kPimpleZ, 1, place::at(kPimplePoints[i]));
  }
}

void halloween_spa::buildBrowHairs() {
  for (bool left : {false, true}) {
    const auto& points = left ? kLeftBrowHairs : kRightBrowHairs;
    for (int i = 0; i < kBrowHairs; ++i) {
      char name[48];
      std::snprintf(name, sizeof name, "character_eyeBrow_Hair%d.png", i + 1);
      auto hair = Sprite::create(name);
      place::put(*hair, points[i], axes());
      hair->setFlipX(left);
      (left ? pieces_.leftHairs : pieces_.rightHairs).push_back(addChild(std::move(hair), kBrowHairZ));
    }
  }
}

void halloween_spa::buildPimpleHints() {
  for (int i = 1; i <= kPimples; ++i) {
    addEach(pieces_.pimpleHints, this, "Indication.png", kPimpleHintZ, 0.4f, place::at(kPimplePoints[i]))
        ->setVisible(false);
  }
}

void halloween_spa::buildParticles() {
  auto add = [this](const char* file, int z, Pt at) -> ParticleSystem* {
    auto p = ParticleSystem::create(file);
    // A particle file that cannot be loaded leaves a null pointer, which is why later uses of
    // spray_, sparkle_ and steam_ test it first.
    if (!p) return nullptr;
    p->setPosition({at.x, at.y});
    return addChild(std::move(p), z);
  };
  spray_ = add("shower_view1_particle.plist", kSprayZ, kSprayParked);
  if (spray_) {
    spray_->stopSystem();
    spray_->scaleSizes(DesignSpace::sy());
  }
  pieces_.pimpleBurst = add("pimple_parti.plist", kPimpleBurstZ, kParked);
  sparkle_ = add("ToolCompleteParticle.plist", kSparkleZ, kParked);
  steam_ = add("Steam.plist", kSteamZ, kParked);
  if (steam_) steam_->scaleSizes(DesignSpace::sy());
}

// The two eye loops are opposites of equal length: 5 s open, 0.3 s closed, a round of 5.3 s. They
// stay in step only if they start, pause and resume together, as eyeOpen and eyeClose make them
// do.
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
  for (Sprite* hint : pieces_.pimpleHints) hint->runAction(pulse(0.3f, 0.4f, 0.01f));
}

// ---- The canvas --------------------------------------------------------------------------

void halloween_spa::reset() { canvas_.reset({sprite(Role::Background), face_}, {sprite(Role::EyeCutOut)}); }

void halloween_spa::paintCanvasOncePicturesAreUp() {
  // Painted at once, the canvas would wait for its pictures' decoding and send them all up in
  // one frame. The fade in shows the spa only half way through, and until then the canvas is
  // transparent over the same pictures, so it is painted once they are up (or after a while).
  schedule(kPaintCanvasTimer, [this, waited = 0.0f](float dt) mutable {
    waited += dt;
    // Waiting ends when the uploads are done or 0.5 s have passed, whichever comes first, and
    // unscheduling makes this a single painting. workToKeep takes a still scheduled timer as the
    // sign that the canvas is not painted yet.
    if (Services::textures().uploadsPending() && waited < kPaintCanvasWithin) return;
    unschedule(kPaintCanvasTimer);
    reset();
  });
}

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
  for (Sprite* m : pieces_.markers) m->setScale(kMarkerScale * DesignSpace::S());
}

// ---- Eyes and sounds ----------------------------------------------------------------------

void halloween_spa::eyeOpen() {
  sprite(Role::ClosedEyes)->setVisible(false);
  sprite(Role::OpenEyes)->setVisible(true);
  sprite(Role::OpenEyes)->resumeSchedulerAndActions();
  sprite(Role::ClosedEyes)->resumeSchedulerAndActions();
}

// The blink is paused before the visibilities are set; a running blink would show the open eyes
// again within seconds. eyeOpen lets it go on from where it stopped.
void halloween_spa::eyeClose() {
  sprite(Role::OpenEyes)->pauseSchedulerAndActions();
  sprite(Role::ClosedEyes)->pauseSchedulerAndActions();
  sprite(Role::ClosedEyes)->setVisible(true);
  sprite(Role::OpenEyes)->setVisible(false);
}

void halloween_spa::checkCucumber() {
  if (sprite(Role::LeftPad)->isVisible() || sprite(Role::RightPad)->isVisible()) {
    eyeClose();
  } else {
    eyeOpen();
  }
}

void halloween_spa::sparkleAt(Vec2 at, int z) {
  if (sparkle_) {
    sparkle_->setPosition(at);
    sparkle_->stopSystem();
    sparkle_->resetSystem();
    reorderChild(sparkle_, z);
  }
  audio().playEffect(Sounds::kSparkle);
}

void halloween_spa::parkSteam() {
  if (steam_) steam_->setPosition({kSteamAway.x, kSteamAway.y});
}

void halloween_spa::mainsound() { audio().playVoice(kPrompt); }

// An id of 0 means the loop is silent, so repeated calls during a drag start it only once. The id
// is passed by reference so that the caller's field remembers the running loop.
void halloween_spa::startToolSound(const char* file, unsigned& id) {
  if (!id) id = audio().playEffect(file, true);
}

void halloween_spa::stopToolSound(unsigned& id) {
  if (id) audio().stopEffect(id);
  id = 0;
}

void halloween_spa::silenceTools() {
  stopToolSounds();
  forgetToolSounds();
}

// Only clears the ids and stops nothing itself; silenceTools stops the loops first.
void halloween_spa::forgetToolSounds() {
  state_.maskSoundId = state_.showerSoundId = state_.towelSoundId = state_.steamSoundId = 0;
}

// There is room for one waiting line: a request made before the timer fires overwrites the number,
// and audioSound plays whichever was asked for last.
void halloween_spa::requestVoiceLine(VoiceLine line, float delay) {
  state_.voiceLine = static_cast<int>(line);
  scheduleOnce(
      TimerKey::kVoiceLine, [this](float) { audioSound(); }, delay);
}

void halloween_spa::audioSound() {
  const int line = state_.voiceLine;
  // The line stops the tools' loops (not the line before it, which it waits for).
  forgetToolSounds();
  const char* sparkle = line == static_cast<int>(kNoSparkleLine)      ? nullptr
                        : line == static_cast<int>(kPhaseSparkleLine) ? Sounds::kPhaseSparkle
                                                                      : Sounds::kSparkle;
  voices_.Play(line, sparkle);
  state_.voiceLine = 0;
}

void halloween_spa::tool_finish_prtcl() {
  eyeOpen();
  // With the tag at 0 the rest of this touch moves nothing, and touchesEnded finds no tool to put
  // back.
  state_.toolTag = 0;
  stopRinseChecks();
  state_.completedTools += 1;
  if (auto burst = ParticleSystem::create("ToolCompleteParticle.plist")) {
    burst->setScale(DesignSpace::S());
    burst->setPosition(place::at(kToolSparkleAt));
    addChild(std::move(burst), kToolSparkleZ);
  }
}

void halloween_spa::after(const char* key, float seconds, std::function<void()> then) {
  scheduleOnce(
      key, [then = std::move(then)](float) { then(); }, seconds);
}

void halloween_spa::stopRinseCheck(int page) {
  if (page >= 0 && page < 3) unschedule(kRinseChecks[page]);
}

void halloween_spa::startRinseCheck(int page) {
  // Leaving a running check alone lets this be called on each move without setting its timer back.
  if (page < 0 || page >= 3 || isScheduled(kRinseChecks[page])) return;
  schedule(kRinseChecks[page], [this, page](float) { rinse_.check(kRinsePages[page]); });
}

// A towel menu's opacity is also its gate: the Towel row of kKindOps moves the towel only above
// kGateOpen. Changing the look of these menus therefore changes what the player can do.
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
  // Only the tag is noted; the tool leaves the panel on a later move of the touch.
  state_.toolTag = item->tag();
  logf("tool %d", state_.toolTag);
}

void halloween_spa::Prev_Menu() {
  if (!isTouchEnabled() || !panel_.Previous()) return;
  // which_page changes after the tray has turned, because resetTools, the tray's reset hook, reads
  // it as the page being left.
  state_.which_page = panel_.page();
  logf("page %d", state_.which_page);
}

void halloween_spa::Next_Menu() {
  if (!isTouchEnabled() || !panel_.Next()) return;
  state_.which_page = panel_.page();
  logf("page %d", state_.which_page);
}

// Undoes unfinished work as a page is left. The stage flags in state_.stages are not touched, so a
// stage already done still counts towards the finish.
void halloween_spa::resetTools() {
  auto towelGate = [this](int page) {
    if (Node* towel = panel_.towelMenu(page)) towel->setOpacity(kGateReset);
  };
  // Takes a mask page back to its start: no tool, no hits, the overlay transparent, drops and
  // rinse checks stopped, then a freshly painted canvas and markers at full size to be brushed
  // again.
  auto leaveMaskPage = [this](Role overlay) {
    state_.toolTag = 0;
    state_.maskHits = 0;
    sprite(overlay)->setOpacity(0);
    drops_.stop();
    stopRinseChecks();
    reset();
    resetMarkers();
  };
  const int leaving = state_.which_page;
  sprite(Role::LeftPad)->setVisible(false);
  sprite(Role::RightPad)->setVisible(false);
  eyeOpen();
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
    case kPadsPage:
      towelGate(2);
      towelGate(kSteamPage);
      unschedule(kSteamDropsTimer);
      leaveMaskPage(Role::OrangeMask);
      break;
    default:  // pages 4 and 6: the pads' page starts afresh
      state_.toolTag = 0;
      towelGate(kPadsPage);
      for (Node* menu : {panel_.menuOf(Tool::LeftCucumber), panel_.towelMenu(kPadsPage)}) {
        if (auto* m = dynamic_cast<Menu*>(menu)) m->setEnabled(true);
      }
      for (Tool cucumber : {Tool::LeftCucumber, Tool::RightCucumber}) {
        if (Node* item = panel_.itemOf(cucumber)) item->setVisible(true);
      }
      stopRinseChecks();
      drops_.stop();
      break;
  }
}

// ---- Touches ------------------------------------------------------------------------------

void halloween_spa::touchesBegan(const std::vector<Touch*>& touches) {
  state_.touchPoint = trackTouch(touches);
  state_.strokeStarts = true;
  const MenuItemImage* padShower = panel_.itemOf(Tool::PadShower);
  // The pad shower is armed only by a touch that begins on its button. Both sides of the test are
  // in world space, hence the conversion of the touch point.
  state_.padShowerArmed = padShower && padShower->worldBoundingBox().contains(convertToWorldSpace(state_.touchPoint));
}

void halloween_spa::touchesMoved(const std::vector<Touch*>& touches) {
  state_.touchPoint = trackTouch(touches);
  moveTool();
  checkCompletion();
}

void halloween_spa::touchesEnded(const std::vector<Touch*>& touches) {
  state_.touchPoint = trackTouch(touches);
  checkCucumber();
  toolDragEnded();
  stopToolSound(state_.showerSoundId);
  // Rinsing must hear of the end while toolTag still names the tool; putBackAtEnd clears it.
  if (const RinsePage* page = Rinse::pageOf(toolOf(state_.toolTag))) rinse_.touchEnded(*page);
  putBackAtEnd(toolOf(state_.toolTag));
}

void halloween_spa::touchesCancelled(const std::vector<Touch*>& touches) { touchesEnded(touches); }

namespace {

// Not for Tool::None, whose entry is null.
ToolKind kindOf(Tool tool) { return ToolInHand::entry(tool)->kind; }

const MaskEntry& maskOf(Tool brush) {
  for (const MaskEntry& m : kMasks) {
    if (m.tool == brush) return m;
  }
  return kMasks[0];  // every brush has its mask (checked with the tables)
}

}  // namespace

// By ToolKind: a newcomer finds what a tool does from its kind's row.
constexpr std::array<halloween_spa::KindOps, kToolKinds> halloween_spa::kKindOps{{
    // Brush
    {ToolKind::Brush, [](halloween_spa& spa, Tool tool) { spa.moveMask(tool); },
     [](halloween_spa& spa, Tool) {
       spa.eyeOpen();
       spa.stopToolSound(spa.state_.maskSoundId);
     }},
    // Towel: a closed towel does nothing at all, not even leave the panel.
    {ToolKind::Towel,
     [](halloween_spa& spa, Tool tool) {
       const Node* gate = spa.panel_.menuOf(tool);
       if (gate && gate->opacity() > kGateOpen) spa.towels_.move(*TowelDrying::entryOf(tool));
     },
     [](halloween_spa& spa, Tool tool) {
       spa.silenceTools();
       // The pads may still lie on her eyes on their page.
       if (TowelDrying::entryOf(tool)->page == kPadsPage) {
         spa.checkCucumber();
       } else {
         spa.eyeOpen();
       }
     }},
    // Shower
    {ToolKind::Shower, [](halloween_spa& spa, Tool tool) { spa.rinse_.move(*Rinse::pageOf(tool)); },
     [](halloween_spa& spa, Tool tool) {
       const RinsePage& page = *Rinse::pageOf(tool);
       spa.stopToolSound(spa.state_.showerSoundId);
       spa.eyeOpen();
       // A page may let its other loops run on for silenceAfter seconds; the shower's own loop has
       // already been stopped above.
       if (page.silenceAfter > 0) {
         spa.scheduleOnce(
             "stopSound", [&spa](float) { spa.silenceTools(); }, page.silenceAfter);
       } else {
         spa.silenceTools();
       }
       spa.stopRinseCheck(Rinse::index(page));
       spa.parkSpray();
     }},
    // PadShower
    {ToolKind::PadShower, [](halloween_spa& spa, Tool) { spa.pads_.padShower(); },
     [](halloween_spa& spa, Tool) {
       spa.stopToolSound(spa.state_.showerSoundId);
       spa.silenceTools();
       spa.checkCucumber();
       // Drops still on the face open the pads' towel. dropsShown goes to 0 so that a later
       // WaterDrops::start is not turned away; that start leaves visible drops alone and runs only
       // hidden ones.
       if (spa.drops_.anyVisible()) {
         spa.openTowel(kPadsPage);
         spa.state_.dropsShown = 0;
       }
       spa.state_.padShowerArmed = false;
       spa.parkSpray();
     }},
    // Tweezers
    {ToolKind::Tweezers, [](halloween_spa& spa, Tool) { spa.page4_.tweezers(); },
     [](halloween_spa& spa, Tool) {
       spa.eyeOpen();
       spa.sprite(Role::RightBrowHint)->setVisible(false);
       spa.sprite(Role::LeftBrowHint)->setVisible(false);
     }},
    // PimpleRemover
    {ToolKind::PimpleRemover, [](halloween_spa& spa, Tool) { spa.page4_.pimpleRemover(); },
     [](halloween_spa& spa, Tool) {
       for (Sprite* hint : spa.pieces_.pimpleHints) hint->setVisible(false);
       // The probe is a hit box, so it is sent far off the screen, where it can no longer touch a
       // pimple.
       spa.sprite(Role::ProbeB)->setPosition({20000, 200000});
     }},
    // Roller
    {ToolKind::Roller, [](halloween_spa& spa, Tool) { spa.page4_.roller(); },
     [](halloween_spa& spa, Tool) { spa.stopToolSound(spa.state_.showerSoundId); }},
    // Cucumber
    {ToolKind::Cucumber, [](halloween_spa& spa, Tool tool) { spa.pads_.cucumber(tool); },
     [](halloween_spa& spa, Tool) { spa.checkCucumber(); }},
    // Steamer
    {ToolKind::Steamer, [](halloween_spa& spa, Tool) { spa.pads_.steamer(); },
     [](halloween_spa& spa, Tool) {
       spa.eyeOpen();
       spa.silenceTools();
       if (Node* towel = spa.panel_.towelMenu(kSteamPage)) {
         towel->setOpacity(spa.drops_.lastVisible() ? 255 : kGateClosed);
       }
       if (spa.steam_) spa.steam_->setPosition({kParked.x, kParked.y});
     }},
}};

// Checked while compiling: moveTool and putBackAtEnd index kKindOps by the kind's number, so a row
// out of place would run another tool's functions. Through the static_assert in moveTool it stops
// the build instead.
constexpr bool halloween_spa::opsInKindOrder() {
  for (int k = 0; k < kToolKinds; ++k) {
    if (static_cast<int>(kKindOps[k].kind) != k) return false;
  }
  return true;
}

void halloween_spa::moveTool() {
  static_assert(opsInKindOrder(), "kKindOps is indexed by ToolKind");
  const Tool tool = toolOf(state_.toolTag);
  if (tool == Tool::None) return;
  kKindOps[static_cast<int>(kindOf(tool))].move(*this, tool);
}

void halloween_spa::moveMask(Tool tool) {
  const MaskEntry& mask = maskOf(tool);
  toolDragMoved();
  if (!hand_.inHand(tool)) {
    hand_.takeOut(tool);
    masks_.pickUp(mask);
  }
  if (state_.touchPoint.y < 0) {
    masks_.putBack(mask);
    return;
  }
  // Brush and probe go to the finger first, so that they stand at this touch when paint runs.
  hand_.follow(tool, state_.touchPoint);
  masks_.paint(mask);
}

void halloween_spa::takeOutTool(Tool tool) {
  hand_.takeOut(tool);
  if (sprays(kindOf(tool)) && spray_) spray_->resetSystem();
  audio().playEffect(kTapSound);
}

void halloween_spa::followTool(Tool tool) {
  hand_.follow(tool, state_.touchPoint);
  const ToolKind kind = kindOf(tool);
  if (sprays(kind) && spray_) spray_->setPosition(place::offset(state_.touchPoint, kSprayFollow));
  if (kind == ToolKind::Steamer && steam_) steam_->setPosition(place::offset(state_.touchPoint, kSteamFollow));
}

void halloween_spa::parkSpray() {
  if (!spray_) return;
  spray_->stopSystem();
  spray_->setPosition({kSprayParked.x, kSprayParked.y});
}

// Puts a tool back without waiting for the finger to lift. It skips the kind's end function and
// does its own tidying; with the tag at 0, later moves and the touch's end find no tool. pageOf
// may give null for a spraying tool, hence the test before the rinse check is stopped.
void halloween_spa::putBackTool(Tool tool) {
  if (sprays(kindOf(tool))) {
    if (const RinsePage* page = Rinse::pageOf(tool)) stopRinseCheck(Rinse::index(*page));
    parkSpray();
  }
  hand_.putBack(tool);
  state_.toolTag = 0;
  toolDragEnded();
  eyeOpen();
}

void halloween_spa::putBackAtEnd(Tool tool) {
  if (tool == Tool::None) return;
  kKindOps[static_cast<int>(kindOf(tool))].end(*this, tool);
  hand_.putBack(tool);
  state_.toolTag = 0;
}

void halloween_spa::checkCompletion() {
  // finishPending lets the finish run once; it is kept with the rest of the work, so work taken
  // back after the finish does not celebrate again.
  if (!state_.finishPending || !state_.allStagesDone()) return;
  state_.stages[BluePainted] = false;
  state_.finishPending = false;
  if (SettingPanel* panel = settingPanel()) panel->level_finish_action();
  eyeOpen();
  silenceTools();
  requestVoiceLine(kFinishedLine, 0);
  audio().playEffect(Sounds::kPhaseSparkle);
  if (auto burst = ParticleSystem::create("PhaseCompleteParticle.plist")) {
    burst->setScale(DesignSpace::S());
    burst->setPosition(place::at(kPhaseBurstAt));
    addChild(std::move(burst), kPhaseBurstZ);
  }
}

// ---- Her work ------------------------------------------------------------------------------

namespace {

// The counts of the state, in this order.
std::vector<int*> countsOf(SpaState& st) {
  // Keeping and restoring both walk this list, so a kept number is known only by its position: 8
  // fields and 2 x 9 hairs make 26. Moving an entry changes the meaning of work already kept; a
  // changed length makes takeBackWork refuse it.
  std::vector<int*> counts = {&st.which_page,     &st.maskHits,       &st.dropsShown,         &st.dropsWiped,
                              &st.completedTools, &st.pimplesRemoved, &st.darkCirclesCleared, &st.padsPlaced};
  for (int& n : st.leftHairPlucked) counts.push_back(&n);
  for (int& n : st.rightHairPlucked) counts.push_back(&n);
  return counts;
}

std::vector<bool*> flagsOf(SpaState& st) {
  // 17 stages, 2 flags for each of 3 masks and 3 more make 26, matched by position like the
  // counts. strokeStarts and padShowerArmed are left out; touchesBegan sets both anew.
  std::vector<bool*> flags;
  for (bool& b : st.stages) flags.push_back(&b);
  for (MaskFlags& m : st.masks) {
    flags.push_back(&m.voiced);
    flags.push_back(&m.stroke);
  }
  for (bool* b : {&st.rinseVoiceDue, &st.finishPending, &st.browsPending}) flags.push_back(b);
  return flags;
}

Value bytes(const std::vector<uint8_t>& raw) { return Value::data(deflateBytes(raw.data(), raw.size())); }

// Gives exactly size bytes or nothing: a value of another type, data that will not inflate and a
// wrong length all end in nullopt, so callers need not check the length again.
std::optional<std::vector<uint8_t>> unpacked(const Value& v, size_t size) {
  if (v.type() != Value::Type::Data) return std::nullopt;
  auto raw = inflateBytes(v.asData());
  if (!raw || raw->size() != size) return std::nullopt;
  return raw;
}

}  // namespace

// NodeLooks keeps looks by position in this list, so the order must be the same when work is kept
// and when it is taken back. The drops are absent because workToKeep notes them apart.
std::vector<Node*> halloween_spa::workPieces() const {
  std::vector<Node*> pieces;
  for (int r = 0; r < kRoleCount; ++r) {
    // The probes and the eraser are the tools' own; the eyes follow the pads and their blink.
    const Role role = static_cast<Role>(r);
    if (role == Role::Eraser || role == Role::ProbeA || role == Role::ProbeB || role == Role::TowelProbe ||
        role == Role::OpenEyes || role == Role::ClosedEyes) {
      continue;
    }
    pieces.push_back(sprites_[r]);
  }
  for (const auto* set :
       {&pieces_.markers, &pieces_.pimples, &pieces_.pimpleHints, &pieces_.rightHairs, &pieces_.leftHairs}) {
    pieces.insert(pieces.end(), set->begin(), set->end());
  }
  for (Node* n : panel_.pieces()) pieces.push_back(n);
  return pieces;
}

std::optional<Value> halloween_spa::workToKeep() {
  SpaState st = state_;  // the counters' list takes a state it may write
  Value::Array counts, flags, drops;
  for (const int* n : countsOf(st)) counts.push_back(Value::integer(*n));
  for (const bool* b : flagsOf(st)) flags.push_back(Value::boolean(*b));
  for (const Sprite* d : drops_.sprites()) drops.push_back(Value::boolean(d->isVisible()));
  Value::Dict work{{"counts", Value::array(std::move(counts))},
                   {"flags", Value::array(std::move(flags))},
                   {"looks", NodeLooks::Of(workPieces())},
                   {"page", Value::integer(panel_.page())},
                   {"drops", Value::array(std::move(drops))},
                   {"dropsFade", Value::boolean(drops_.look() == WaterDrops::Look::Fade)},
                   {"canvasHides", Value::boolean(canvas_.hides())},
                   {"canvasWaits", Value::boolean(isScheduled(kPaintCanvasTimer))}};
  // Pixels are kept only while the canvas hides something and has been painted. Otherwise
  // canvasHides and canvasWaits alone tell takeBackWork whether to clear it or let the timer paint
  // it.
  if (canvas_.hides() && !isScheduled(kPaintCanvasTimer)) {
    const auto kept = canvas_.kept();
    if (!kept) return std::nullopt;  // what was painted cannot be read back: nothing to go on with
    work["canvasWidth"] = Value::integer(kept->pixels.width);
    work["canvasHeight"] = Value::integer(kept->pixels.height);
    work["canvas"] = bytes(kept->pixels.pixels);
    work["canvasMarks"] = bytes(kept->marks);
  }
  return Value::dict(std::move(work));
}

// Builds the kept state in st, a local record, and checks its form before touching the canvas;
// counts and flags point into st, so filling them leaves state_ as it was. Each failed check
// returns false, and state_ is replaced only after the last of them. Sprites and panel must
// already be built, because the kept lists are measured against them.
bool halloween_spa::takeBackWork(const Value& work) {
  SpaState st;
  const std::vector<int*> counts = countsOf(st);
  const std::vector<bool*> flags = flagsOf(st);
  const std::vector<Node*> pieces = workPieces();
  const Value &keptCounts = work["counts"], &keptFlags = work["flags"], &keptDrops = work["drops"];
  const Value& page = work["page"];
  auto allOf = [](const Value& v, size_t n, Value::Type type) {
    if (v.type() != Value::Type::Array || v.size() != n) return false;
    for (const Value& e : v.asArray()) {
      if (e.type() != type) return false;
    }
    return true;
  };
  if (!allOf(keptCounts, counts.size(), Value::Type::Integer) || !allOf(keptFlags, flags.size(), Value::Type::Bool) ||
      !allOf(keptDrops, drops_.sprites().size(), Value::Type::Bool) || !NodeLooks::Fit(work["looks"], pieces.size()) ||
      page.type() != Value::Type::Integer || page.asInt() < 0 || page.asInt() >= kPages ||
      work["dropsFade"].type() != Value::Type::Bool || work["canvasHides"].type() != Value::Type::Bool ||
      work["canvasWaits"].type() != Value::Type::Bool) {
    return false;
  }
  for (size_t i = 0; i < counts.size(); ++i) {
    const int64_t n = keptCounts[i].asInt();
    // The bound keeps a damaged number from overflowing when it is narrowed to int.
    if (n < 0 || n > 100000) return false;
    *counts[i] = static_cast<int>(n);
  }
  for (size_t i = 0; i < flags.size(); ++i) *flags[i] = keptFlags[i].asBool();
  // The page is kept twice, as a count and on its own; if they differ the work is refused.
  if (st.which_page != page.asInt()) return false;
  std::optional<PaintCanvas::Kept> painted;
  const bool waits = work["canvasWaits"].asBool();
  if (work["canvasHides"].asBool() && !waits) {
    const Value &w = work["canvasWidth"], &h = work["canvasHeight"];
    // The limits come before the product: at most 4096 x 4096 x 4 = 67108864 bytes are then
    // expected, and a 200 x 100 canvas must unpack to 80000.
    if (w.type() != Value::Type::Integer || h.type() != Value::Type::Integer || w.asInt() <= 0 || h.asInt() <= 0 ||
        w.asInt() > 4096 || h.asInt() > 4096) {
      return false;
    }
    const int width = static_cast<int>(w.asInt()), height = static_cast<int>(h.asInt());
    auto pixels = unpacked(work["canvas"], static_cast<size_t>(width) * height * 4);
    const Coverage* marks = canvas_.texture() ? canvas_.texture()->sprite()->texture()->coverage() : nullptr;
    // The marks must match the present canvas's count; without a canvas texture there is nothing
    // to compare with, and the work is refused.
    auto cells = marks ? unpacked(work["canvasMarks"], marks->cellMarks().size()) : std::nullopt;
    if (!pixels || !cells) return false;
    painted = PaintCanvas::Kept{Image{width, height, std::move(*pixels)}, std::move(*cells)};
  }
  // What the canvas holds is put back at once (it waits for no picture), unless it was still
  // waiting to be painted.
  if (painted && !canvas_.putBack(*painted)) return false;
  // The timer set in init would paint over what was just put back, so it is cancelled. Work whose
  // canvas hid nothing gets a clear canvas; work still waiting for its painting leaves the timer
  // running.
  if (!waits) {
    unschedule(kPaintCanvasTimer);
    if (!painted) canvas_.clearAll();
  }

  // No check can refuse the work from here on, so the state is taken over whole. Fields outside
  // the two lists, such as toolTag and the sound ids, start at their defaults: no tool in use and
  // no loop known.
  state_ = st;
  NodeLooks::PutBack(pieces, work["looks"]);
  panel_.showPageAtOnce(state_.which_page);
  // Plucked hairs had flown: they stay gone.
  for (bool left : {false, true}) {
    const auto& plucked = left ? state_.leftHairPlucked : state_.rightHairPlucked;
    const auto& hairs = left ? pieces_.leftHairs : pieces_.rightHairs;
    for (int i = 1; i <= kBrowHairs; ++i) {
      // plucked counts from 1 and hairs from 0: plucked[3] hides hairs[2].
      if (plucked[i]) hairs[i - 1]->setVisible(false);
    }
  }
  std::vector<bool> shown;
  for (const Value& d : keptDrops.asArray()) shown.push_back(d.asBool());
  // With no drop showing there is no trickle to start, and dropsShown and dropsWiped stay as kept.
  if (std::find(shown.begin(), shown.end(), true) != shown.end()) {
    drops_.resume(shown, work["dropsFade"].asBool() ? WaterDrops::Look::Fade : WaterDrops::Look::Hide);
  }
  // The eyes are not among workPieces, so they are set from the pads once the kept looks have put
  // those back.
  checkCucumber();
  return true;
}
