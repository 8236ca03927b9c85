/*
 * Turns each touch in the dress-up room into at most one act: turning the page, finishing, opening
 * another category, or putting an item on or taking it off. The outfit itself lives in the
 * globals, written through MakeUpChoices and read back to draw her, so the class holds only the
 * open category, a count of put-ons and how the look book stands. Putting on takes two steps: the
 * item flies to her, then ChangeTexture() shows it worn. Finishing keeps the look first and clears
 * the room after; workToKeep() and takeBackWork() carry the room's own state across an
 * interruption.
 */
#include "P4_DressUp.h"

#include "DressUpLayout.h"
#include "activity/ActivityRegistry.h"
#include "activity/CornerWeb.h"
#include "activity/MakeUpChoices.h"
#include "activity/MenuAnimations.h"
#include "activity/ParticleSetup.h"
#include "activity/SceneChange.h"
#include "activity/ScreenFill.h"
#include "activity/SettingPanel.h"
#include "activity/Sounds.h"
#include "common/DesignSpace.h"
#include "common/GameGlobals.h"
#include "common/SceneNames.h"
#include "common/demoClass.h"
#include "engine/actions/Easing.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/base/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "lookbook/LookBookLayout.h"
#include "lookbook/LookKeeper.h"

using namespace engine;
using namespace dressup;

namespace {

AudioPlayer& audio() { return Services::audio(); }

constexpr const char* kChangeTexture = "ChangeTexture";
constexpr const char* kWatchKeeping = "watchKeeping";

}  // namespace

std::shared_ptr<P4_DressUp> P4_DressUp::create() {
  auto layer = makeNode<P4_DressUp>();
  return layer->init() ? layer : nullptr;
}

std::shared_ptr<Scene> P4_DressUp::scene() { return Scene::wrapping(create()); }

bool P4_DressUp::init() {
  putOns_ = 0;
  current_ = 1;
  // Holds a look only when the look book put one on; keepLook() compares the finished outfit with
  // it.
  wornAgain_ = LookKeeper::TakeWornAgain();
  if (!beginActivity({.runningView = ActivityRegistry::kDressUp,
                      .analyticsScreen = "GhoulGlamParlor_P4_DressUp",
                      .panelHandle = &P4_Setting,
                      .panelZ = 1000,
                      .particleHandle = &P4_Parti,
                      .particleZ = 1000}))
    return false;
  addChild(Sprite::create(kBackground))->setPosition({DesignSpace::W() / 2, DesignSpace::H() / 2});
  ScreenFill::Add(this, kBackground);
  CornerWeb::Hang(this, {{CornerWeb::Corner::TopLeft, 70, 0.4f}}, 0);
  buttons_.build(
      this, settingPanel(), [this] { Menu(); }, [this] { Share(); });
  if (auto sparkle = ParticleSystem::create(kSparkleBackground)) {
    sparkle->setPosition({DesignSpace::W() / 2, DesignSpace::H() / 2});
    sparkle->setScale(DesignSpace::S());
    addChild(std::move(sparkle));
  }
  // The parts are built before holdAhead() and before any touch arrives, since track() needs the
  // girl and the panel to convert points.
  girl_.build(this);
  thumbs_.build(this);
  panel_.build(this);
  // Items are numbered from 1, as 0 stands for nothing worn: with five to a page, the first page
  // is 1 to 5 and the second starts at 6.
  girl_.holdAhead(current_, 1, kItemsPerPage);
  praise_ = VoiceLinePlayer({std::begin(kPraise), std::end(kPraise)});
  praise_.SayFile(kWelcomeLine);
  finishActivity();
  return true;
}

// Each touch handler calls this first, because the later tests read the stored points: thumbnails
// and done in scene points, items and arrows in panel points, her eyes and the flight in body
// points.
void P4_DressUp::track(const std::vector<Touch*>& touches) {
  scenePoint_ = trackTouch(touches);
  const Vec2 world = convertToWorldSpace(scenePoint_);
  bodyPoint_ = girl_.toBody(world);
  panelPoint_ = panel_.toPanel(world);
}

void P4_DressUp::touchesBegan(const std::vector<Touch*>& touches) {
  track(touches);
  if (panel_.upperArrowAt(panelPoint_)) {
    audio().playEffect(Sounds::kClick);
    lockTouchesFor(kPageLock);
    panel_.showFirstPage(current_);
    girl_.holdAhead(current_, 1, kItemsPerPage);
    return;
  }
  if (panel_.lowerArrowAt(panelPoint_)) {
    audio().playEffect(Sounds::kClick);
    lockTouchesFor(kPageLock);
    panel_.showSecondPage(current_);
    girl_.holdAhead(current_, kItemsPerPage + 1, kMostItems);
    return;
  }
  if (buttons_.doneAt(scenePoint_)) {
    finish();
    return;
  }
  // A touch on the category already open falls through to the item test, so the panel does not
  // swing out and back for nothing.
  const int category = thumbs_.at(scenePoint_);
  if (category != 0 && category != current_) {
    changeCategory(category);
    return;
  }
  if (const int item = panel_.itemAt(current_, panelPoint_)) tapItem(item);
}

void P4_DressUp::changeCategory(int to) {
  audio().playEffect(kTapSound);
  lockTouchesFor(kPageLock);
  // The panel and the thumbnails need the old category as well as the new, so current_ changes
  // after them. The new page is held before unused textures are let go; the other way round, its
  // pictures could be dropped and loaded again.
  panel_.changeCategory(current_, to);
  thumbs_.select(current_, to);
  current_ = to;
  girl_.holdAhead(current_, 1, kItemsPerPage);
  letGoOfUnseen();
}

void P4_DressUp::tapItem(int item) {
  panel_.press(current_, item);
  lockTouchesFor(kItemLock);
  // A second tap takes the item off. With 3 worn, tapping 3 stores 0, while tapping 4 goes to
  // putOn() and replaces it.
  if (DressedGirl::worn(current_) == item) {
    audio().playEffect(kTapSound);
    MakeUpChoices::SetDressUpItem(current_, 0);
    girl_.showWorn(current_);
    letGoOfUnseen();
    return;
  }
  putOn(item);
}

void P4_DressUp::putOn(int item) {
  const Point origin = kCategories[current_].particles;
  if (particles()) particles()->ResetParticle(false, DesignSpace::pos(origin.x, origin.y), 0);
  ++putOns_;
  // The count goes up before this test, so the first praise comes with put-on number kVoiceEvery,
  // not with the first one. The mask keeps the lowest three bits, an index from 0 to 7: a draw of
  // 13 gives 5.
  if (putOns_ % kVoiceEvery == 0) praise_.Say(static_cast<int>(Random::shared().next() & 7u));
  // Stored before the flight ends, so a look read from the globals meanwhile already has the new
  // item.
  MakeUpChoices::SetDressUpItem(current_, item);
  audio().playEffect(kPutOnSound);
  girl_.flyOn(current_, item, bodyPoint_);
  scheduleOnce(
      kChangeTexture, [this](float) { ChangeTexture(); }, static_cast<float>(kFlySeconds));
}

void P4_DressUp::ChangeTexture() {
  girl_.showWorn(current_);
  letGoOfUnseen();
}

// A child trying many outfits keeps only those worn and the panel's page ahead.
void P4_DressUp::letGoOfUnseen() { Services::textures().removeUnused(); }

void P4_DressUp::finish() {
  keepLook();
  audio().playEffect(Sounds::kClick);
  if (settingPanel()) settingPanel()->DressupDone();
  buttons_.finish();
  panel_.leave();
  if (particles()) particles()->ResetParticle(true, DesignSpace::pos(1, 1), 0);
  thumbs_.leave();
}

void P4_DressUp::keepLook() {
  if (lookKept_ || !P4_Setting) return;
  // Set before the comparison and the capture, so it means that finishing was handled, not that a
  // picture was stored. A failed capture is therefore not tried again, and workToKeep() saves this
  // same flag as "finished".
  lookKept_ = true;
  if (wornAgain_ && *wornAgain_ == Look::FromGlobals()) {
    log("look book: the look worn again is unchanged; it is in the book already");
    return;
  }
  // Taken before the finishing burst starts; the burst layer is left out in any case.
  auto picture = P4_Setting->sharing().capture();
  if (!picture) {
    log("The finished look could not be pictured; it is not kept in the look book");
    showNotKept();
    return;
  }
  LookKeeper::Keep(Look::FromGlobals(), std::move(*picture));
  watchKeeping();
}

void P4_DressUp::watchKeeping() {
  // The files are written meanwhile; hearing how it went at a set moment keeps every run's
  // log the same, however long the encoding took.
  scheduleOnce(
      kWatchKeeping,
      [this](float) {
        // Finish() comes first so that the outcome read next is the settled one.
        LookKeeper::Finish();
        if (LookKeeper::LastOutcome() != LookKeeper::Outcome::kNotKept) return;
        // Only the rest of the wait is scheduled, as part of it has passed: if the outcome were
        // heard after 2 seconds and the sign due after 5, this would wait 3.
        scheduleOnce(
            kWatchKeeping, [this](float) { showNotKept(); },
            static_cast<float>(kNotKeptAfterSeconds - LookKeeper::kHeardAfterSeconds));
      },
      static_cast<float>(LookKeeper::kHeardAfterSeconds));
}

void P4_DressUp::showNotKept() {
  if (notKept_) return;
  notKept_ = addChild(Sprite::create(lookbook::kNotKept), kNotKeptZ);
  notKept_->setPosition(DesignSpace::pos(kNotKeptAt.x, kNotKeptAt.y));
  notKept_->setScale(0);
  notKept_->runAction(EaseBackOut::create(ScaleTo::create(0.3, DesignSpace::S())));
  notKept_->runAction(MenuAnimations::Bobbing(1.0));
}

void P4_DressUp::onExit() {
  LookKeeper::Finish();  // a look finished just before leaving is kept all the same
  ActivityLayer::onExit();
}

void P4_DressUp::touchesMoved(const std::vector<Touch*>& touches) {
  track(touches);
  // Over her means left of the panel and above the row of thumbnails, whose height is taken from
  // the first one. Elsewhere her eyes go back to rest.
  const bool overHer =
      scenePoint_.x < panel_.panel()->boundingBox().minX() && scenePoint_.y > thumbs_.first()->boundingBox().maxY();
  if (overHer) {
    DoEyeRotation();
  } else {
    StopEyeRotation();
  }
}

void P4_DressUp::touchesEnded(const std::vector<Touch*>& touches) {
  track(touches);
  StopEyeRotation();
}

void P4_DressUp::DoEyeRotation() { girl_.glance(bodyPoint_); }
void P4_DressUp::StopEyeRotation() { girl_.lookBack(); }

void P4_DressUp::Menu() {
  leaveActivity();
  demoClass::ORBPromotion_HideMoreButton();
  // Effects are stopped before the click is played, or the click would be cut off too.
  audio().stopAllEffects();
  audio().playEffect(Sounds::kClick);
  Menu_Open_Close = 1;
  buttons_.pressMenu();
  SceneChange::FadeTo(SceneNames::kLevelSelection, kMenuFadeSeconds);
}

void P4_DressUp::Share() {
  if (!buttons_.pressShare()) return;
  audio().playEffect(Sounds::kClick);
  if (settingPanel()) settingPanel()->sharing().SavePictureAndShare();
}

std::vector<Node*> P4_DressUp::nodesHiddenFromShare() {
  std::vector<Node*> hidden = buttons_.hiddenFromShare();
  hidden.push_back(panel_.panel());
  if (P4_Parti) hidden.push_back(P4_Parti);
  // The thumbnails are indexed by category number, so slot 0 is left out.
  for (int c = 1; c <= kCategoryCount; ++c) hidden.push_back(thumbs_.all()[c]);
  return hidden;
}

std::optional<Value> P4_DressUp::workToKeep() {
  Value::Dict work{{"category", Value::integer(current_)},
                   {"secondPage", Value::boolean(panel_.secondPageShown())},
                   {"finished", Value::boolean(lookKept_)}};
  // Written only when there is such a look, which lets takeBackWork() tell an absent look from an
  // unreadable one.
  if (wornAgain_) work["wornAgain"] = wornAgain_->toValue();
  return Value::dict(std::move(work));
}

// Every check comes before the first change, so a refused value leaves the room as init() built
// it.
bool P4_DressUp::takeBackWork(const Value& work) {
  const Value& category = work["category"];
  if (category.type() != Value::Type::Integer || category.asInt() < 1 || category.asInt() > kCategoryCount ||
      work["secondPage"].type() != Value::Type::Bool || work["finished"].type() != Value::Type::Bool) {
    return false;
  }
  const std::optional<Look> wornAgain = Look::FromValue(work["wornAgain"]);
  if (work.has("wornAgain") && !wornAgain) return false;
  // A look the book put on again stays one, so that done still keeps no copy of it.
  wornAgain_ = wornAgain;
  if (const int to = static_cast<int>(category.asInt()); to != current_) {
    // Done without changeCategory(), which would play the tap sound and lock touches during a
    // restore.
    panel_.changeCategory(current_, to);
    thumbs_.select(current_, to);
    current_ = to;
  }
  // The page follows the category, because changing category brings up the first page.
  if (work["secondPage"].asBool()) {
    panel_.showSecondPage(current_);
    girl_.holdAhead(current_, kItemsPerPage + 1, kMostItems);
  } else {
    girl_.holdAhead(current_, 1, kItemsPerPage);
  }
  if (work["finished"].asBool()) {
    // Her look is in the book already: the room stands as it did after done, without its burst.
    lookKept_ = true;
    if (settingPanel()) settingPanel()->DressupDone();
    buttons_.finish();
    panel_.leave();
    thumbs_.leave();
  }
  return true;
}
