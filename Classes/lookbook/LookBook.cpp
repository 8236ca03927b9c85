/*
 * Runs the look book scene: it reads the kept looks from LookBookStore, lays them out as pages and
 * sends a tap or the back key to the topmost open layer. That is the grown-up check first, then
 * the opened look, then the book itself. The pages hang under content_ and are built anew from the
 * disk after a removal, so a thumbnail's index stays an index into book_. Once leaving_ is set,
 * further input is ignored.
 */
#include "LookBook.h"

#include "LookBookLayout.h"
#include "LookKeeper.h"
#include "activity/CornerWeb.h"
#include "activity/MenuAnimations.h"
#include "activity/PictureSharing.h"
#include "activity/SceneChange.h"
#include "activity/ScreenFill.h"
#include "activity/SoundSwitches.h"
#include "activity/Sounds.h"
#include "common/DesignSpace.h"
#include "common/SceneDirectory.h"
#include "common/SceneNames.h"
#include "common/demoClass.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/base/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"

using namespace engine;
using namespace lookbook;

namespace {

AudioPlayer& audio() { return Services::audio(); }

Sprite* addPicture(Node* parent, const char* picture, Point at, int z) {
  Sprite* s = parent->addChild(Sprite::create(picture), z);
  s->setPosition(DesignSpace::pos(at.x, at.y));
  s->setScale(DesignSpace::S());
  return s;
}

void bounce(Sprite* button) {
  button->stopAllActions();
  button->setScale(DesignSpace::S());
  button->runAction(MenuAnimations::Pulse(DesignSpace::S(), 0.1));
}

}  // namespace

std::shared_ptr<LookBook> LookBook::create() {
  auto layer = makeNode<LookBook>();
  return layer->init() ? layer : nullptr;
}

std::shared_ptr<Scene> LookBook::scene() { return Scene::wrapping(create()); }

// The viewer, the check and the voice lines are built once; layOut replaces only the pages and
// what hangs under content_.
bool LookBook::init() {
  startScene({.analyticsScreen = "GhoulGlamParlor_LookBook", .backKeyDelay = 0, .particles = false});
  demoClass::ORBPromotion_ShowHomeScreenPopup(false);
  audio().stopBackgroundMusic();
  audio().playBackgroundMusic(kMusic, true);
  SoundSwitches::ApplyMusicVolume();
  LookKeeper::Finish();  // a look still being written belongs in the book

  addChild(Sprite::create(kBackground), kBackgroundZ)->setPosition({DesignSpace::W() / 2, DesignSpace::H() / 2});
  ScreenFill::Add(this, kBackground);
  CornerWeb::Hang(this, {{CornerWeb::Corner::TopLeft, 70, 0.5f}, {CornerWeb::Corner::TopRight, 70, 0.5f}},
                  kBackgroundZ);
  home_ = addPicture(this, kHome, kHomeAt, kButtonsZ);
  home_->setTouchable(true);
  viewer_.build(this);
  grownUp_.build(this);
  lines_ = VoiceLinePlayer({std::begin(kLines), std::end(kLines)});
  layOut(0);
  followBanner(false);
  return true;
}

// Removing content_ takes the old signs and buttons with it, so each pointer to one of them
// (removeAll_, full_, notKept_) is set again below, to null where the sprite is not wanted.
void LookBook::layOut(int page) {
  if (content_) removeChild(content_);
  content_ = addChild(Node::create(), kPagesZ);
  LookBookStore::Listing listing = store_.load();
  // Read again after each removal: what is skipped, or refused, is said the first time only.
  const bool firstTime = !reported_;
  reported_ = true;
  if (firstTime) {
    for (const std::string& line : listing.skipped) log(line);
  }
  book_ = std::move(listing.looks);
  pages_ = LookPages();
  pages_.build(content_, book_);
  // After a removal the page asked for may be gone: with seven looks the last stands alone on page
  // 1, while six fill page 0 only.
  pages_.showPageAtOnce(page);
  if (book_.empty()) {
    Sprite* empty = addPicture(content_, kEmpty, kEmptyAt, kPagesZ);
    empty->runAction(MenuAnimations::Bobbing(0.5));
  }
  removeAll_ = book_.empty() ? nullptr : addPicture(content_, kRemoveAll, kRemoveAllAt, kButtonsZ);
  if (removeAll_) removeAll_->setTouchable(true);
  full_ = showsFull() ? addPicture(content_, kFull, kFullAt, kButtonsZ) : nullptr;
  if (full_) full_->runAction(MenuAnimations::Bobbing(1.0));
  std::string problem;
  notKept_ = nullptr;
  if (!store_.canKeep(problem)) {
    if (firstTime) logf("look book: no look can be kept now: %s", problem.c_str());
    notKept_ = addNotKept(content_, kNotKeptAt);
  }
}

Sprite* LookBook::addNotKept(Node* parent, Point at) {
  Sprite* sign = addPicture(parent, kNotKept, at, kButtonsZ);
  sign->runAction(MenuAnimations::Bobbing(1.5));
  return sign;
}

bool LookBook::showsNotKept() const { return notKept_ || (removeRefused_ && removeRefused_->isVisible()); }

bool LookBook::showsFull() const { return lookCount() >= LookBookStore::kFullAt; }

// The topmost open layer takes the tap, whatever lies below it. In the book, turning a page is
// tried before opening a look.
void LookBook::touchesBegan(const std::vector<Touch*>& touches) {
  const Vec2 p = trackTouch(touches);
  if (leaving_) return;
  if (grownUp_.open()) {
    grownUp_.tap(p);
  } else if (viewer_.isOpen()) {
    viewerTap(viewer_.at(p));
  } else if (home_->hitBox().contains(p)) {
    bounce(home_);
    leave();
  } else if (removeAll_ && removeAll_->hitBox().contains(p)) {
    bounce(removeAll_);
    audio().playEffect(Sounds::kClick);
    // The callback may run long after this tap. It can hold `this` because GrownUpCheck is a
    // member, and its destructor drops a question still waiting at the host.
    grownUp_.ask([this] { removeAll(); });
  } else if (!pages_.turnAt(p)) {
    if (const int index = pages_.lookAt(p); index >= 0) openLook(index);
  }
}

void LookBook::showBook(bool shown) {
  content_->setVisible(shown);
  home_->setVisible(shown);
}

void LookBook::openLook(int index) {
  showBook(false);
  viewer_.open(book_[static_cast<size_t>(index)]);
  lines_.Play(static_cast<int>(Random::shared().next() % std::size(kLines)), kOpenSound);
}

void LookBook::viewerTap(LookViewer::Button button) {
  if (!viewer_.press(button)) return;
  switch (button) {
    case LookViewer::Button::kClose:
      audio().playEffect(Sounds::kClick);
      closeLook();
      break;
    case LookViewer::Button::kWear: wearAgain(); break;
    case LookViewer::Button::kShare: share(); break;
    case LookViewer::Button::kRemove:
      audio().playEffect(Sounds::kClick);
      grownUp_.ask([this] { removeShown(); });
      break;
    case LookViewer::Button::kNone: break;
  }
}

void LookBook::closeLook() {
  viewer_.close();
  // The sign is a child of the scene, not of the viewer, so it has to be hidden separately.
  if (removeRefused_) removeRefused_->setVisible(false);
  showBook(true);
}

void LookBook::wearAgain() {
  leaving_ = true;
  lines_.StopAll();
  // The dress-up room builds what the globals hold, and keeps no copy of it unchanged.
  viewer_.look().look.wear();
  LookKeeper::WearingAgain(viewer_.look().look);
  SceneChange::ClickAndFadeTo(SceneDirectory::Make(SceneNames::kDressUp));
}

void LookBook::share() {
  audio().playEffect(Sounds::kClick);
  // The host shares the one picture it knows, through its own gate.
  const std::string path = Services::files().writablePath() + PictureSharing::kShareFile;
  // The copy goes to one fixed file name, so each share overwrites the one before. If reading or
  // writing fails, the share sheet stays closed, as it could otherwise offer an older picture.
  const auto png = FileUtils::readFile(viewer_.look().picture);
  if (!png || !FileUtils::writeAtomically(path, *png)) {
    logf("look book: look %d could not be put out for sharing; nothing to share", viewer_.look().id);
    return;
  }
  logf("look book: look %d is shared", viewer_.look().id);
  demoClass::Open_Share_Sheet();
}

// A look that was already gone is treated like one just removed: the viewer closes and the book is
// read again. Only a refusal keeps the look open, with the sign over it.
void LookBook::removeShown() {
  const int id = viewer_.look().id;
  std::string problem;
  switch (store_.remove(id, problem)) {
    case LookBookStore::Removal::kRefused:
      // Still on disk, so still shown: the sign says that the book cannot be changed.
      logf("look book: look %d cannot be removed (%s); it stays", id, problem.c_str());
      if (!removeRefused_) {
        removeRefused_ = addNotKept(this, kRemoveRefusedAt);
        // addNotKept places the sign at z 10, beneath the open look; 101 lifts it above that and
        // still leaves it under the confirmation at 200.
        reorderChild(removeRefused_, kViewerZ + 1);
      }
      removeRefused_->setVisible(true);
      return;
    case LookBookStore::Removal::kGone: logf("look book: look %d was already gone", id); break;
    case LookBookStore::Removal::kRemoved: logf("look book: look %d removed", id); break;
  }
  closeLook();
  // page() is read before layOut swaps pages_ for a new one, so the book is laid out at the page
  // it was on.
  layOut(pages_.page());
  forgetRemovedPictures();
}

// The store gives no result here, so layOut reads the folder again and what is then in book_ tells
// whether looks stayed behind.
void LookBook::removeAll() {
  store_.removeAll();
  layOut(0);
  if (book_.empty()) {
    log("look book: every look removed");
  } else {
    logf("look book: %d looks cannot be removed; they stay", lookCount());
  }
  // Comes after layOut, because the old thumbnails are in use until their content_ is removed.
  forgetRemovedPictures();
}

// A look kept later may take a removed one's number, and so its file names: the cache must
// not show it the removed look's pictures.
void LookBook::forgetRemovedPictures() { Services::textures().removeUnused(); }

void LookBook::leave() {
  leaving_ = true;
  lines_.StopAll();
  SceneChange::ClickAndFadeTo(SceneNames::kMainScreen);
}

// Back peels off one layer at a time, in the same order as taps: it declines the question, closes
// the look or leaves the book.
void LookBook::keyBackClicked() {
  if (leaving_) return;
  if (grownUp_.open()) {
    audio().playEffect(Sounds::kClick);
    grownUp_.close();
  } else if (viewer_.isOpen()) {
    audio().playEffect(Sounds::kClick);
    closeLook();
  } else {
    leave();
  }
}
