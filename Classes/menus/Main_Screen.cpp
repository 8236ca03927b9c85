/*
 * Assembles the title screen, animates its parts into place and sends each touch to the part it
 * hit. init() settles the language before the title is built, since LanguageID picks the title
 * picture, and then adds buttons, girls and, if work is waiting, the go-on card. touchesBegan()
 * tests the parts in a fixed order and calls one tap method at most. Two members gate the taps:
 * titleBusy_ holds off the title until a timer clears it, and waiting_ makes the card work once.
 * The layer stands raised by I5_Height, which parts meant for the bottom of the screen subtract
 * again.
 */
#include "Main_Screen.h"

#include <algorithm>
#include <cstdio>

#include "LanguageSelection.h"
#include "MainScreenLayout.h"
#include "activity/Bleed.h"
#include "activity/CornerWeb.h"
#include "activity/MenuAnimations.h"
#include "activity/ParticleSetup.h"
#include "activity/SceneChange.h"
#include "activity/ScreenFill.h"
#include "activity/SoundSwitches.h"
#include "activity/Sounds.h"
#include "activity/TimerKeys.h"
#include "common/DesignSpace.h"
#include "common/GameGlobals.h"
#include "common/LanguageSettler.h"
#include "common/SceneNames.h"
#include "common/demoClass.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace DesignSpace;

namespace {

// Indexed by LanguageID, 0 to 9. Any other value, such as 10 from the popup's last button, takes
// the English title instead, so the order here must match the numbering of the popup's buttons.
constexpr const char* kTitles[10] = {"Main_Chinese(Simplified).png",
                                     "Main_French.png",
                                     "Main_German.png",
                                     "Main_Spanish.png",
                                     "Main_Russian.png",
                                     "Main_Korean.png",
                                     "Main_Japanese.png",
                                     "Main_Dutch.png",
                                     "Main_Arabic.png",
                                     "Main_Hindi.png"};

constexpr const char* kTitleVoice = "ghoul glam parlor.mp3";
constexpr const char* kMusicOn = "Main_soudnon.png";
constexpr const char* kMusicOff = "Main_soudnof.png";
constexpr const char* kSoundOn = "Main_micon.png";
constexpr const char* kSoundOff = "Main_micof.png";

AudioPlayer& audio() { return Services::audio(); }

// Three times (or `times`): a bouncy grow to 1.2 S and back.
std::unique_ptr<ActionInterval> titlePops(uint64_t times) {
  // One round lasts 0.1 + 0.05 + 0.1 + 0.3 = 0.55 s, so two take 1.1 s and three 1.65 s. ScaleTo
  // sets an absolute scale, so the node rests at S() afterwards, whatever scale it had before.
  return Repeat::create(Sequence::create(EaseBounceOut::create(ScaleTo::create(0.1, 1.2f * S())),
                                         DelayTime::create(0.05), ScaleTo::create(0.1, S()), DelayTime::create(0.3)),
                        times);
}

// Swaps only the texture; the sprite keeps its place, scale and running actions.
void setPicture(Sprite* sprite, const char* file) { sprite->setTexture(Services::textures().get(file)); }

}  // namespace

std::shared_ptr<Main_Screen> Main_Screen::create() {
  auto layer = makeNode<Main_Screen>();
  return layer->init() ? layer : nullptr;
}

std::shared_ptr<Scene> Main_Screen::scene() { return Scene::wrapping(create()); }

std::vector<std::string> Main_Screen::pictures() {
  std::vector<std::string> files = {"Main_i-phone.png",  "Main_panel.png",    "Main_play.png",     "Main_multi.png",
                                    "Corner_web.png",    "Main_soudnon.png",  "Main_micon.png",    "Main_girl_1_1.png",
                                    "Main_girl_1_2.png", "Main_girl_2_1.png", "Main_girl_2_2.png", "Main_bat1.png",
                                    "Main_book.png"};
  // The same test as in addTitle(); if the two differ, the title decoded ahead is not the one
  // shown. For English only the first still is listed, without the frames of the shine.
  const bool still = LanguageID >= 0 && LanguageID <= 9;
  files.push_back(still ? kTitles[LanguageID] : "Main_English.png");
  return files;
}

bool Main_Screen::init() {
  ClearMakeUpAndOutfitChoices();
  // The back key works at once here, and the title screen stands raised on tall phones.
  startScene({.analyticsScreen = "GhoulGlamParlor_Main_Screen", .backKeyDelay = 0, .phoneLayout = false});
  // Lifts every child along with the layer. With I5_Height at 88 and sy() at 1, the panel below is
  // placed at 50 - 88 = -38 and so still appears 50 above the bottom.
  setPosition({0, static_cast<float>(I5_Height)});
  // Read by the language popup: closing it brings back the home screen popup only while this is
  // true.
  isMainScreen = true;
  scheduleOnce(
      "customPopup", [this](float) { customPopup(); }, 1.0f);
  // sound_flag_bg is the music switch; with it off no track is started here, and addButtons()
  // shows the matching picture.
  if (sound_flag_bg) {
    audio().stopBackgroundMusic();
    audio().playBackgroundMusic("MAIN SCREEN MUSIC.mp3", true);
    audio().setBackgroundMusicVolume(1);
  }

  Sprite* background = addChild(Sprite::create("Main_i-phone.png"), 0);
  background->setPosition({W() / 2, H() / 2});
  ScreenFill::Add(this, "Main_i-phone.png");
  CornerWeb::Hang(this, {{CornerWeb::Corner::TopLeft, 96, 0.35f}, {CornerWeb::Corner::TopRight, 70, 0.3f}});
  Sprite* panel = addChild(Sprite::create("Main_panel.png"), 10);
  panel->setPosition({W() / 2, 50 * sy() - static_cast<float>(I5_Height)});
  panel->setScaleX(sx());
  panel->setScaleY(sy());
  Bleed::StandByDesignCentre(panel, screen_bleed::kAlongBottom);
  MenuAnimations::AddLantern(this, 0);
  MenuAnimations::AddBats(this);

  // Has to come before addTitle(), which chooses its picture by LanguageID.
  const bool stored = LanguageSettler::Settle();
  logf("LanguageID IsLocalAppLanguage %s %d", stored ? "true" : "false", LanguageID);
  addTitle();
  addButtons();
  addGirls();
  addGoOn();

  // The entry already moves the title and speaks its name, so taps on it are ignored until
  // titlereset() runs two seconds later.
  titleBusy_ = true;
  audio().playVoice(kTitleVoice);
  scheduleOnce(
      TimerKey::kTitleReset, [this](float) { titlereset(); }, 2.0f);
  followBanner(false);
  return true;
}

void Main_Screen::addTitle() {
  const bool still = LanguageID >= 0 && LanguageID <= 9;
  title_ = addChild(Sprite::create(still ? kTitles[LanguageID] : "Main_English.png"), 2);
  if (!still) {
    // The frames run 1, 2, 3, 3, 2, 1, so the shine fades back to the picture it started from
    // before the next five-second wait.
    const Animation shine = Animation::fromFiles({"Main_English1.png", "Main_English2.png", "Main_English3.png",
                                                  "Main_English3.png", "Main_English2.png", "Main_English1.png"},
                                                 0.1);
    // A RepeatForever never finishes and so cannot be a step of the entry sequence below; it runs
    // beside it as an action of its own.
    title_->runAction(RepeatForever::create(Sequence::create(DelayTime::create(5), Animate::create(shine))));
  }
  title_->setTouchable(true);  // it hops and says its name
  // Starts above the 1024-high canvas and drops to 830.
  title_->setPosition(pos(384, 1500));
  title_->setScaleX(sx());
  title_->setScaleY(sy());
  // After 0.1 s the title slides in for 0.5 s, then hops, sways and pops at once. The hops have no
  // displacement: 15 of them in 1.5 s, 0.1 s each, end where they began.
  title_->runAction(Sequence::create(
      DelayTime::create(0.1), EaseBackInOut::create(MoveTo::create(0.5, pos(384, 830))),
      Spawn::create(JumpBy::create(1.5, {0, 0}, 15 * sx(), 15),
                    Sequence::create(RotateTo::create(0.3, -10), RotateTo::create(0.5, 10), RotateTo::create(0.3, 0)),
                    titlePops(2))));
  title_->runAction(MenuAnimations::Bobbing(2.2));
}

void Main_Screen::addButtons() {
  // slot is the member that receives the new sprite, so one loop can fill all five pointers that
  // touchesBegan() later uses unchecked. The x values are canvas units: -85 lies off the left
  // edge, 1078 and 1168 off the right edge of 768, while play rises straight up at 384.
  struct Button {
    Sprite** slot;
    const char* picture;
    float startX, delay, targetX;
  };
  const Button buttons[] = {
      {&play_, "Main_play.png", 384, 0.5f, 384}, {&multi_, "Main_multi.png", -85, 1.5f, 85},
      {&book_, "Main_book.png", -85, 1.2f, 228}, {&music_, kMusicOn, 1078, 1.0f, 568},
      {&sound_, kSoundOn, 1168, 1.5f, 683},
  };
  const auto lift = static_cast<float>(I5_Height);
  for (const Button& b : buttons) {
    Sprite* button = addChild(Sprite::create(b.picture), 15);
    button->setTouchable(true);
    *b.slot = button;
    button->setScale(S());
    // All start 300 below the screen's bottom edge and land at 100. The lift is taken off both
    // heights, since the raised layer adds it back.
    button->setPosition({b.startX * sx(), -300 * sy() - lift});
    button->runAction(Sequence::create(
        DelayTime::create(b.delay), EaseBackInOut::create(MoveTo::create(0.5, {b.targetX * sx(), 100 * sy() - lift})),
        MenuAnimations::ButtonPress()));
    // Starts right away, alongside the delayed entry, not after it.
    button->runAction(MenuAnimations::Bobbing(1.6));
  }
  // The table gives both switches their "on" picture, so only a switch that is off needs a change
  // here. sound_flag belongs to the effects button and sound_flag_bg to the music button.
  if (!sound_flag) setPicture(sound_, kSoundOff);
  SoundSwitches::ApplyMusicVolume();
  if (!sound_flag_bg) setPicture(music_, kMusicOff);
}

void Main_Screen::addGirls() {
  const auto lift = static_cast<float>(I5_Height);
  // The still picture is the last frame of the blink, so the girl keeps her eyes as they were
  // through the wait that follows.
  auto girl = [&](const char* still, const char* blink, float x, float y, double delay) {
    Sprite* s = addChild(Sprite::create(still), 5);
    s->setScale(S());
    s->setPosition({x * sx(), y * sy() - lift});
    s->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(delay), Animate::create(Animation::fromFiles({blink, still}, 0.1)))));
    return s;
  };
  // The waits differ, 4.0 and 4.5 s, so the two girls drift apart instead of blinking together.
  girl1_ = girl("Main_girl_1_1.png", "Main_girl_1_2.png", 196, 357, 4.0);
  girl2_ = girl("Main_girl_2_1.png", "Main_girl_2_2.png", 584, 358, 4.5);
}

void Main_Screen::addGoOn() {
  // When nothing waits, goOn_ stays null, which is what offersToGoOn() reports and touchesBegan()
  // checks.
  waiting_ = WaitingWork::Find();
  if (!waiting_) return;
  goOn_ = addChild(Sprite::create(mainscreen::kGoOnPicture), mainscreen::kGoOnZ);
  goOn_->setTouchable(true);
  // pos() gives the place on the unraised screen; subtracting the lift keeps the card there.
  goOn_->setPosition(pos(mainscreen::kGoOnAt.x, mainscreen::kGoOnAt.y) - Vec2{0, static_cast<float>(I5_Height)});
  std::string picture = WaitingWork::Picture();
  if (picture.empty()) {
    // Large enough: the fixed text takes 18 characters, a 32-bit number at most 11 and the
    // terminator one, 30 in all.
    char name[48];
    std::snprintf(name, sizeof name, mainscreen::kGirlPicture, waiting_->choices.girl);
    picture = name;
  }
  // Under the card, seen through its window, filling it.
  Sprite* shown = goOn_->addChild(Sprite::create(picture), -1);
  // Both sizes are unscaled. The picture is a child of the card, so it is placed in the card's own
  // coordinates and grows with it during the pop.
  const Size card = goOn_->contentSize(), size = shown->contentSize();
  shown->setPosition({card.width / 2, card.height / 2});
  if (size.width > 0 && size.height > 0) {
    // The smaller ratio wins, so the picture does not pass the inset on either axis. For a card of
    // 84 x 136 and a picture of 768 x 1024 these are 68 / 768 = 0.089 and 120 / 1024 = 0.117, and
    // 0.089 is used. The check above avoids dividing by zero for a picture without a size.
    const float window = std::min((card.width - 2 * mainscreen::kGoOnInset) / size.width,
                                  (card.height - 2 * mainscreen::kGoOnInset) / size.height);
    shown->setScale(window);
  }
  // Grows from nothing after the delay; EaseBackOut overshoots S() a little before settling on it.
  goOn_->setScale(0);
  goOn_->runAction(Sequence::create(DelayTime::create(mainscreen::kGoOnAfterSeconds),
                                    EaseBackOut::create(ScaleTo::create(0.4, S()))));
  goOn_->runAction(MenuAnimations::Bobbing(2.0));
}

void Main_Screen::tapGoOn() {
  goOn_->runAction(MenuAnimations::ButtonPress());
  audio().playEffect(Sounds::kSparkle);
  ParticleSetup::Burst(this, "ToolCompleteParticle.plist", goOn_->position());
  // The scene must be made before the next two steps, which discard the kept work and then the
  // copy held here.
  std::shared_ptr<Scene> activity = waiting_->sceneAsLeft();
  // Used once: a kill later on starts from the menus again, unless more is kept by then.
  WaitingWork::Drop();
  // Also stops a second tap during the fade: touchesBegan() checks waiting_ before the card, so
  // the emptied optional is not used again.
  waiting_.reset();
  SceneChange::FadeTo(std::move(activity));
}

void Main_Screen::customPopup() {
  demoClass::ORBPromotion_ShowHomeScreenPopup(true);
  demoClass::ORBPromotion_ShowMoreButton();
}

// Acts as soon as the finger lands. The chain lets one touch start one action only, with the card
// first where hit boxes overlap. goOn_ can be null and is tested before use; the others are set in
// init().
void Main_Screen::touchesBegan(const std::vector<Touch*>& touches) {
  const Vec2 p = trackTouch(touches);
  if (goOn_ && waiting_ && goOn_->hitBox().contains(p)) {
    tapGoOn();
  } else if (play_->hitBox().contains(p)) {
    tapPlay();
  } else if (multi_->hitBox().contains(p)) {
    tapLanguage();
  } else if (book_->hitBox().contains(p)) {
    tapBook();
  } else if (music_->hitBox().contains(p)) {
    tapMusic();
  } else if (sound_->hitBox().contains(p)) {
    tapSound();
  } else if (title_->hitBox().contains(p) && !titleBusy_) {
    tapTitle();
  }
}

void Main_Screen::tapPlay() {
  play_->runAction(MenuAnimations::ButtonPress());
  audio().playEffect(Sounds::kSparkle);
  ParticleSetup::Burst(this, "ToolCompleteParticle.plist", play_->position());
  SceneChange::FadeTo(SceneNames::kCharacterSelection);
}

void Main_Screen::tapLanguage() {
  multi_->runAction(MenuAnimations::ButtonPress());
  audio().playEffect(Sounds::kClick);
  // Depth 1000 puts the popup above the buttons at 15 and the card at 16. The global pointer lets
  // the back key remove it, and the popup clears it when it leaves.
  language = addChild(LanguageSelection::create(), 1000);
  demoClass::ORBPromotion_ShowHomeScreenPopup(false);
}

void Main_Screen::tapBook() {
  book_->runAction(MenuAnimations::ButtonPress());
  SceneChange::ClickAndFadeTo(SceneNames::kLookBook);
}

// flip must return the state after the change, since its result picks the picture. One click is
// requested under the old setting and one under the new.
void Main_Screen::tapSwitch(Sprite* button, bool (*flip)(), const char* onPicture, const char* offPicture) {
  button->runAction(MenuAnimations::ButtonPress());
  audio().playEffect(Sounds::kClick);
  setPicture(button, flip() ? onPicture : offPicture);
  audio().playEffect(Sounds::kClick);
}

void Main_Screen::tapMusic() { tapSwitch(music_, &SoundSwitches::FlipMusic, kMusicOn, kMusicOff); }
void Main_Screen::tapSound() { tapSwitch(sound_, &SoundSwitches::FlipEffects, kSoundOn, kSoundOff); }

void Main_Screen::tapTitle() {
  // The hops last 2 s, the sway 1.6 s and the pops 1.65 s, so all are over by the time
  // titlereset() accepts another tap.
  title_->runAction(
      Spawn::create(JumpBy::create(2, {0, 0}, 15 * sx(), 20),
                    Sequence::create(RotateTo::create(0.2, -10), RotateTo::create(0.4, 10), RotateTo::create(0.2, 0),
                                     RotateTo::create(0.2, -10), RotateTo::create(0.4, 10), RotateTo::create(0.2, 0)),
                    titlePops(3)));
  titleBusy_ = true;
  scheduleOnce(
      TimerKey::kTitleReset, [this](float) { titlereset(); }, 2.0f);
  audio().playVoice(kTitleVoice);
}

// The popup's init() raises the flag tested here. With the popup open the key closes just that and
// restores what belongs to the main screen; otherwise it asks for no scene change.
void Main_Screen::keyBackClicked() {
  if (isMultiLanguagePopupOpen) {
    demoClass::ORBPromotion_ShowHomeScreenPopup(true);
    setTouchEnabled(true);
    isMainScreen = true;
    demoClass::ORBPromotion_ShowMoreButton();
    isMultiLanguagePopupOpen = false;
    // Runs the popup's onExit(), which also clears the flag and the global pointer.
    removeChild(language);
    language = nullptr;
    log("Back Key Click in tag");
    audio().playEffect(Sounds::kClick);
    return;
  }
  audio().playEffect(Sounds::kClick);
  demoClass::getInstance();
  log("Back Key Click");
}
