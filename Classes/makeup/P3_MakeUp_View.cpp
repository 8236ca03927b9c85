/*
 * Runs the make-up table: init builds the strip, the face and one panel per category, then opens
 * hair. A category button goes through kSelect to selectCategory, which swaps the panel shown; a
 * touch on a thumbnail goes to tapItem, which changes the face, the shared choice and the
 * category's TapState together. active_ decides which panel is asked about a touch, so it has to
 * change along with the panel that slides in. workToKeep and takeBackWork save and restore
 * active_, the strip's page and the tap states.
 */
#include "P3_MakeUp_View.h"

#include "activity/ActivityRegistry.h"
#include "activity/Bleed.h"
#include "activity/CornerWeb.h"
#include "activity/ParticleSetup.h"
#include "activity/ScreenFill.h"
#include "activity/SettingPanel.h"
#include "activity/TimerKeys.h"
#include "common/DesignSpace.h"
#include "common/GameGlobals.h"
#include "common/demoClass.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace MakeUpLayout;
using MakeUpChoices::Choice;

namespace {

constexpr const char* kTapSound = "Tap sound.mp3";
constexpr const char* kSparkle = "make up sparkle.mp3";
constexpr const char* kAppreciationKey = "appreciation";
constexpr double kPromptDelay = 1.1;
constexpr double kPraiseDelay = 0.1;
constexpr float kParticleDelay = 0.01f;

constexpr int categoryOf(Choice choice) {
  for (int c = 0; c < kCategoryCount; ++c) {
    if (kCategories[c].choice == choice) return c;
  }
  return 0;
}

Vec2 at(Point p) { return DesignSpace::pos(p.x, p.y); }

// The scene's entry points for each category's button and arrows, by category.
using Select = void (P3_MakeUp_View::*)();
using ArrowAction = void (P3_MakeUp_View::*)(MenuItem*);
// Rows follow kCategories, since the strip hands over a plain category index: 5 is the earrings
// row, so selectEyeBrow stands there. Reordering one table means reordering the other two.
constexpr std::array<Select, kCategoryCount> kSelect = {
    &P3_MakeUp_View::selectHair,    &P3_MakeUp_View::selectEyeBall,   &P3_MakeUp_View::selectLipstick,
    &P3_MakeUp_View::selectEyeLash, &P3_MakeUp_View::selectEyeShadow, &P3_MakeUp_View::selectEyeBrow,
    &P3_MakeUp_View::selectBlush};
constexpr std::array<ArrowAction, kCategoryCount> kArrowAction = {
    &P3_MakeUp_View::hairAction,    &P3_MakeUp_View::eyeBallAction,   &P3_MakeUp_View::lipsAction,
    &P3_MakeUp_View::eyeLashAction, &P3_MakeUp_View::eyeShadowAction, &P3_MakeUp_View::eyeBrowAction,
    &P3_MakeUp_View::blushAction};

}  // namespace

std::shared_ptr<P3_MakeUp_View> P3_MakeUp_View::create() {
  auto layer = makeNode<P3_MakeUp_View>();
  return layer->init() ? layer : nullptr;
}

std::shared_ptr<Scene> P3_MakeUp_View::scene() { return Scene::wrapping(create()); }

bool P3_MakeUp_View::init() {
  if (!beginActivity({.runningView = ActivityRegistry::kMakeUp,
                      .analyticsScreen = "GhoulGlamParlor_P3_MakeUp_View",
                      .panelHandle = &p3_setting,
                      .panelZ = kOverlayZ,
                      .particleHandle = &p3_particle,
                      .particleZ = kOverlayZ}))
    return false;
  demoClass::ORBPromotion_HideMoreButton();
  scheduleOnce(
      TimerKey::kPrompt, [this](float) { mainSound(); }, static_cast<float>(kPromptDelay));

  addChild(Sprite::create("P3_background-phone.png"))->setPosition(at(kBackgroundAt));
  ScreenFill::Add(this, "P3_background-phone.png");
  CornerWeb::Hang(this, {{CornerWeb::Corner::TopLeft, 70, 0.5f}}, 0);
  bottomBar_ = addChild(Sprite::create("halloween_panel-i-phone.png"), kBottomBarZ);
  bottomBar_->setPosition(at(kBottomBarAt));
  Bleed::StandByDesignCentre(bottomBar_, screen_bleed::kBelow);

  strip_.build(this, [this](int category) { (this->*kSelect[category])(); });
  face_.build(this);
  // Built in drawing order but stored by category: blush (6) is built first and still lands in
  // panels_[6]. All of them must exist before a category is selected, because selectCategory calls
  // into every panel.
  for (int c : kPanelBuildOrder) {
    panels_[c] = std::make_unique<ItemPanel>(kCategories[c]);
    panels_[c]->build(this, [this, c](MenuItem* arrow) { (this->*kArrowAction[c])(arrow); });
  }
  // Hair comes first, sliding in after a moment.
  active_ = categoryOf(Choice::kHair);
  panels_[active_]->slideIn(kFirstPanelDelay);
  strip_.select(active_, false);
  finishActivity();
  return true;
}

void P3_MakeUp_View::mainSound() { praise_.prompt(); }

void P3_MakeUp_View::Next() { strip_.Next(); }
void P3_MakeUp_View::Previous() { strip_.Previous(); }

void P3_MakeUp_View::selectHair() { selectCategory(categoryOf(Choice::kHair)); }
void P3_MakeUp_View::selectEyeBall() { selectCategory(categoryOf(Choice::kEyeBall)); }
void P3_MakeUp_View::selectLipstick() { selectCategory(categoryOf(Choice::kLips)); }
void P3_MakeUp_View::selectEyeLash() { selectCategory(categoryOf(Choice::kEyeLashes)); }
void P3_MakeUp_View::selectEyeShadow() { selectCategory(categoryOf(Choice::kEyeShadow)); }
void P3_MakeUp_View::selectEyeBrow() { selectCategory(categoryOf(Choice::kEarrings)); }
void P3_MakeUp_View::selectBlush() { selectCategory(categoryOf(Choice::kBlush)); }

void P3_MakeUp_View::hairAction(MenuItem* item) { panels_[categoryOf(Choice::kHair)]->arrowPressed(item); }
void P3_MakeUp_View::eyeBallAction(MenuItem* item) { panels_[categoryOf(Choice::kEyeBall)]->arrowPressed(item); }
void P3_MakeUp_View::lipsAction(MenuItem* item) { panels_[categoryOf(Choice::kLips)]->arrowPressed(item); }
void P3_MakeUp_View::eyeLashAction(MenuItem* item) { panels_[categoryOf(Choice::kEyeLashes)]->arrowPressed(item); }
void P3_MakeUp_View::eyeShadowAction(MenuItem* item) { panels_[categoryOf(Choice::kEyeShadow)]->arrowPressed(item); }
void P3_MakeUp_View::eyeBrowAction(MenuItem* item) { panels_[categoryOf(Choice::kEarrings)]->arrowPressed(item); }
void P3_MakeUp_View::blushAction(MenuItem* item) { panels_[categoryOf(Choice::kBlush)]->arrowPressed(item); }

void P3_MakeUp_View::selectCategory(int category) {
  Services::audio().playEffect(kTapSound);
  // Every panel is stopped before the others are hidden, the chosen one included, since it may
  // still be on its way in.
  for (auto& panel : panels_) panel->stopMoving();
  for (int c = 0; c < kCategoryCount; ++c) {
    if (c != category) panels_[c]->hide();
  }
  panels_[category]->slideIn();
  active_ = category;
  strip_.select(category, true);
  // Comes last because slideIn puts the panel on its first page, and pictures held for an earlier
  // page can go only once they are released.
  Services::textures().removeUnused();
}

void P3_MakeUp_View::touchesBegan(const std::vector<Touch*>& touches) {
  const Vec2 point = trackTouch(touches);
  const int item = panels_[active_]->itemAt(convertToWorldSpace(point));
  if (item > 0) tapItem(active_, item);
}

// Works as a toggle per category, keyed by tag. Lips item 3 gives 7000 + 3 = 7003: the first tap
// differs from previousTag 0, so the item goes on; a second tap finds applied true and takes it
// off; a third puts it on again. Tapping item 4 (7004) straight after item 3 clears applied first,
// so 4 replaces 3 with no taking off in between. On a new visit the flags start false, so a first
// tap puts the item on even if the face already shows it.
void P3_MakeUp_View::tapItem(int category, int item) {
  const Category& c = kCategories[category];
  TapState& state = taps_[category];
  state.tag = c.tagBase + item;
  panels_[category]->pressItem(item);
  state.done = true;
  if (state.tag != state.previousTag) state.applied = false;
  state.previousTag = state.tag;
  logf(c.tapLog, state.tag);
  if (!state.applied) {
    face_.putOn(c, item);
    MakeUpChoices::PutOn(c.choice, item);
    if (particles()) particles()->ResetParticle(false, face_.particleOrigin(c), kParticleDelay);
    state.applied = true;
    if (item % 2 == 1) {
      Services::audio().playEffect(kSparkle);
    } else {
      scheduleOnce(
          kAppreciationKey, [this](float) { appreciation(); }, static_cast<float>(kPraiseDelay));
    }
  } else {
    face_.takeOff(c);
    MakeUpChoices::TakeOff(c.choice);
    Services::audio().playEffect(kTapSound);
    state.applied = false;
  }
  // The face picture just replaced is let go: a child trying every item keeps only what shows
  // and the page ahead.
  Services::textures().removeUnused();
}

// Reads active_ when the timer fires, 0.1 s after the tap, so a category opened in between decides
// whether this counts as lips.
void P3_MakeUp_View::appreciation() { praise_.appreciation(kCategories[active_].choice == Choice::kLips); }

void P3_MakeUp_View::touchesMoved(const std::vector<Touch*>& touches) {
  const Vec2 point = trackTouch(touches);
  // Runs for every move, so over the bar it uses the variant that leaves a return already under
  // way alone.
  if (bottomBar_->boundingBox().contains(point)) {
    face_.eyesBackUnlessMoving();
  } else {
    face_.glanceAt(point);
  }
}

void P3_MakeUp_View::touchesEnded(const std::vector<Touch*>& touches) {
  trackTouch(touches);
  face_.eyesBackToRest();
  // Checked when the finger lifts, so the tap that uses the last category finishes the level on
  // release. Later releases call it again, as the condition stays true.
  if (allCategoriesUsed() && settingPanel()) settingPanel()->level_finish_action();
}

// done records use, not wear: taking an item off leaves it true.
bool P3_MakeUp_View::allCategoriesUsed() const {
  for (const TapState& t : taps_) {
    if (!t.done) return false;
  }
  return true;
}

std::vector<Node*> P3_MakeUp_View::nodesHiddenFromShare() {
  std::vector<Node*> hidden;
  for (const auto& panel : panels_) hidden.push_back(panel->layer());
  return hidden;
}

std::optional<Value> P3_MakeUp_View::workToKeep() {
  Value::Array taps;
  for (const TapState& t : taps_) {
    taps.push_back(Value::dict({{"done", Value::boolean(t.done)},
                                {"applied", Value::boolean(t.applied)},
                                {"tag", Value::integer(t.tag)},
                                {"previousTag", Value::integer(t.previousTag)}}));
  }
  return Value::dict({{"category", Value::integer(active_)},
                      {"strip", Value::integer(strip_.page())},
                      {"taps", Value::array(std::move(taps))}});
}

// Checks everything before changing anything, so returning false leaves the scene as it was. The
// face isn't touched here, because build draws it from the globals.
bool P3_MakeUp_View::takeBackWork(const Value& work) {
  auto whole = [](const Value& v, int lo, int hi) {
    return v.type() == Value::Type::Integer && v.asInt() >= lo && v.asInt() <= hi;
  };
  const Value& taps = work["taps"];
  if (!whole(work["category"], 0, kCategoryCount - 1) || !whole(work["strip"], 0, kStripPages - 1) ||
      taps.type() != Value::Type::Array || taps.size() != kCategoryCount) {
    return false;
  }
  std::array<TapState, kCategoryCount> kept{};
  for (int c = 0; c < kCategoryCount; ++c) {
    const Value& t = taps[static_cast<size_t>(c)];
    // For lips the highest tag is 7000 + 10 = 7010. The low end is 0 because a category not yet
    // tapped keeps tag 0.
    const int highest = kCategories[c].tagBase + kItemCount;
    if (t["done"].type() != Value::Type::Bool || t["applied"].type() != Value::Type::Bool ||
        !whole(t["tag"], 0, highest) || !whole(t["previousTag"], 0, highest)) {
      return false;
    }
    kept[c] = {t["done"].asBool(), t["applied"].asBool(), static_cast<int>(t["tag"].asInt()),
               static_cast<int>(t["previousTag"].asInt())};
  }
  taps_ = kept;
  strip_.showPageAtOnce(static_cast<int>(work["strip"].asInt()));
  // The open category's panel comes in as the first one does on a new visit.
  panels_[active_]->stopMoving();
  // active_ still names the panel opened before, which init set to slide in after a delay. It has
  // to be stopped and hidden before the index changes, or two panels could show.
  panels_[active_]->hide();
  active_ = static_cast<int>(work["category"].asInt());
  panels_[active_]->slideIn(kFirstPanelDelay);
  strip_.select(active_, false);
  return true;
}
