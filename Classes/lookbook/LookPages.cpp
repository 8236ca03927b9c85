/*
 * Lays the kept looks out on sliding pages and turns taps into places in the book. The tray
 * decides which page number is current and calls back into show(), which lets holdAround() make
 * and drop page nodes and then slides the shown one in. lookAt() reads the same held pages, and
 * showPageAtOnce() goes round the slide. build() must come first, since the other methods use the
 * layer, book and arrows it stores.
 */
#include "LookPages.h"

#include "LookBookLayout.h"
#include "activity/MenuAnimations.h"
#include "common/DesignSpace.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace lookbook;

namespace {

// Slots fill row by row: the remainder gives the column and the quotient the row.
Vec2 slotAt(int slot) {
  return DesignSpace::pos(kFirstSlot.x + kColumnStep * static_cast<float>(slot % kColumns),
                          kFirstSlot.y + kRowStep * static_cast<float>(slot / kColumns));
}

Sprite* addButton(Node* layer, const char* picture, Point at) {
  Sprite* button = layer->addChild(Sprite::create(picture), kButtonsZ);
  button->setPosition(DesignSpace::pos(at.x, at.y));
  button->setScale(DesignSpace::S());
  button->setTouchable(true);
  return button;
}

// Three widths to the right, so a page laid out within one width stays out of sight.
Vec2 parked() { return {DesignSpace::W() * 3, 0}; }

}  // namespace

void LookPages::build(Node* layer, const std::vector<LookBookStore::Kept>& book) {
  layer_ = layer;
  book_ = &book;
  const int count = static_cast<int>(book.size());
  // Rounds up, and an empty book still has one page. At six a page, 6 looks give 11 / 6 = 1 page
  // and 7 give 12 / 6 = 2.
  const int pageCount = count == 0 ? 1 : (count + kPerPage - 1) / kPerPage;
  previous_ = addButton(layer, kPrevious, kPreviousAt);
  next_ = addButton(layer, kNext, kNextAt);
  const float s = DesignSpace::S();
  tray_ = PagedTray(pageCount, previous_, next_,
                    {.resetPage = nullptr,
                     .showPage =
                         [this](int shown, int direction) {
                           // The hook captures this, so the object must stay at the same address
                           // once built.
                           Services::audio().playEffect(kPageSound);
                           show(shown, direction);
                         },
                     .pressBounce = [s] { return MenuAnimations::Pulse(s, 0.1); },
                     .hideEnds = true});
  // Needs the tray set just above, because holdAround() asks it for the page count.
  holdAround(0, +1);
  pages_[0].node->setPosition({0, 0});
}

LookPages::Page& LookPages::make(int page) {
  // A page made while it was ahead is returned as it is, so turning to it does not build its
  // thumbnails again.
  if (auto it = pages_.find(page); it != pages_.end()) return it->second;
  Page& made = pages_[page];
  made.node = layer_->addChild(Node::create(), kPagesZ);
  made.node->setPosition(parked());
  const int first = page * kPerPage;
  for (int i = first; i < first + kPerPage && i < static_cast<int>(book_->size()); ++i) {
    addThumbnail(made, i - first, (*book_)[static_cast<size_t>(i)]);
  }
  return made;
}

void LookPages::addThumbnail(Page& page, int slot, const LookBookStore::Kept& look) {
  const Vec2 at = slotAt(slot);
  Sprite* card = page.node->addChild(Sprite::create(kCard), 0);
  card->setPosition(at);
  card->setScale(DesignSpace::S());
  std::string problem;
  if (!LookBookStore::wholePng(look.thumbnail, problem)) {
    // Its card stays, empty: the look is still there to open.
    if (reported_.insert(look.id).second) logf("look book: look %d shows no thumbnail: %s", look.id, problem.c_str());
    // The null keeps the index in thumbnails equal to the slot number, which lookAt() relies on.
    page.thumbnails.push_back(nullptr);
    return;
  }
  Sprite* thumb = page.node->addChild(Sprite::create(look.thumbnail), 1);
  thumb->setPosition(at);
  const Size size = thumb->contentSize();
  // Width and height are scaled apart, so a thumbnail of another size still fills its card's
  // place; an empty size would divide by zero.
  if (size.width > 0 && size.height > 0) {
    thumb->setScaleX(kThumbW / size.width);
    thumb->setScaleY(kThumbH / size.height);
  }
  thumb->setTouchable(true);
  page.thumbnails.push_back(thumb);
}

void LookPages::holdAround(int shown, int direction) {
  const int ahead = shown + (direction < 0 ? -1 : 1);
  for (auto it = pages_.begin(); it != pages_.end();) {
    // Turning on from page 2 to 3 finds 2 and 3 held, drops 2 and makes 4. Turning back from 3 to
    // 2 finds 3 and 4, drops both and makes 2 and 1.
    if (it->first == shown || it->first == ahead) {
      ++it;
      continue;
    }
    layer_->removeChild(it->second.node);
    it = pages_.erase(it);
  }
  make(shown);
  // The first and last pages have no neighbour on one side.
  if (ahead >= 0 && ahead < tray_.pageCount()) make(ahead);
  // The thumbnails of the pages let go go with them.
  Services::textures().removeUnused();
}

void LookPages::show(int shown, int direction) {
  holdAround(shown, direction);
  const float w = DesignSpace::W();
  for (auto& [number, page] : pages_) {
    // A quick second turn can come during a slide, which would go on moving a page just parked.
    page.node->stopAllActions();
    page.node->setPosition(parked());
  }
  Node* node = pages_[shown].node;
  node->setPosition(direction > 0 ? Vec2{w, 0} : Vec2{-w, 0});
  node->runAction(MoveTo::create(kSlideSeconds, Vec2{0, 0}));
}

std::vector<int> LookPages::pagesHeld() const {
  std::vector<int> held;
  for (const auto& [number, page] : pages_) held.push_back(number);
  return held;
}

int LookPages::lookAt(Vec2 point) const {
  const auto it = pages_.find(tray_.page());
  if (it == pages_.end()) return -1;
  const Page& page = it->second;
  for (size_t slot = 0; slot < page.thumbnails.size(); ++slot) {
    const Sprite* thumb = page.thumbnails[slot];
    // Taking off the node's position keeps hits right while the page is still sliding.
    const Vec2 inPage = point - page.node->position();
    // A card without its thumbnail opens its look all the same.
    const bool hit = thumb ? thumb->hitBox().contains(inPage)
                           : Rect{slotAt(static_cast<int>(slot)).x - kThumbW / 2,
                                  slotAt(static_cast<int>(slot)).y - kThumbH / 2, kThumbW, kThumbH}
                                 .contains(inPage);
    // At six a page, slot 3 of page 2 is place 2 * 6 + 3 = 15.
    if (hit) return tray_.page() * kPerPage + static_cast<int>(slot);
  }
  return -1;
}

bool LookPages::turnAt(Vec2 point) {
  // A hidden arrow takes no tap, so the point stays free for whatever else the caller tries.
  if (previous_->isVisible() && previous_->hitBox().contains(point)) {
    tray_.Previous();
    return true;
  }
  if (next_->isVisible() && next_->hitBox().contains(point)) {
    tray_.Next();
    return true;
  }
  return false;
}

void LookPages::showPageAtOnce(int page) {
  tray_.showPageAtOnce(page);
  // Follows the page the tray reports rather than the argument, and makes the one after it
  // whichever way the pages last turned.
  holdAround(tray_.page(), +1);
  for (auto& [number, held] : pages_) {
    held.node->stopAllActions();
    held.node->setPosition(number == tray_.page() ? Vec2{0, 0} : parked());
  }
}
