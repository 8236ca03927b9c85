#include "LookPages.h"

#include "LookBookLayout.h"
#include "activity/MenuAnimations.h"
#include "common/DesignSpace.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace lookbook;

namespace {

Vec2 slotAt(int slot) {
  return DesignSpace::pos(kFirstSlot.x + kColumnStep * static_cast<float>(slot % kColumns),
                          kFirstSlot.y + kRowStep * static_cast<float>(slot / kColumns));
}

Sprite* addButton(Node* layer, const char* picture, Point at) {
  Sprite* button = layer->addChild(Sprite::create(picture), kButtonsZ);
  button->setPosition(DesignSpace::pos(at.x, at.y));
  button->setScale(DesignSpace::S());
  return button;
}

}  // namespace

void LookPages::build(Node* layer, const std::vector<LookBookStore::Kept>& book) {
  const int count = static_cast<int>(book.size());
  const int pageCount = count == 0 ? 1 : (count + kPerPage - 1) / kPerPage;
  for (int p = 0; p < pageCount; ++p) {
    Node* page = layer->addChild(Node::create(), kPagesZ);
    page->setPosition({p == 0 ? 0 : DesignSpace::W() * 3, 0});
    pages_.push_back(page);
  }
  for (int i = 0; i < count; ++i) addThumbnail(pages_[i / kPerPage], i % kPerPage, book[i]);
  previous_ = addButton(layer, kPrevious, kPreviousAt);
  next_ = addButton(layer, kNext, kNextAt);
  const float s = DesignSpace::S();
  tray_ = PagedTray(pageCount, previous_, next_,
                    {.resetPage = nullptr,
                     .showPage =
                         [this](int shown, int direction) {
                           Services::audio().playEffect(kPageSound);
                           const float w = DesignSpace::W();
                           PagedTray::SlidePages(pages_, shown, direction, {w, 0}, {-w, 0}, {w * 3, 0}, kSlideSeconds);
                         },
                     .pressBounce = [s] { return MenuAnimations::Pulse(s, 0.1); },
                     .hideEnds = true});
}

void LookPages::addThumbnail(Node* page, int slot, const LookBookStore::Kept& look) {
  const Vec2 at = slotAt(slot);
  Sprite* card = page->addChild(Sprite::create(kCard), 0);
  card->setPosition(at);
  card->setScale(DesignSpace::S());
  Sprite* thumb = page->addChild(Sprite::create(look.thumbnail), 1);
  thumb->setPosition(at);
  const Size size = thumb->contentSize();
  if (size.width > 0 && size.height > 0) {
    thumb->setScaleX(kThumbW / size.width);
    thumb->setScaleY(kThumbH / size.height);
  }
  thumbnails_.push_back(thumb);
}

int LookPages::lookAt(Vec2 point) const {
  const int first = tray_.page() * kPerPage;
  for (int i = first; i < first + kPerPage && i < static_cast<int>(thumbnails_.size()); ++i) {
    const Node* page = pages_[static_cast<size_t>(tray_.page())];
    if (thumbnails_[static_cast<size_t>(i)]->boundingBox().contains(point - page->position())) return i;
  }
  return -1;
}

bool LookPages::turnAt(Vec2 point) {
  if (previous_->isVisible() && previous_->boundingBox().contains(point)) {
    tray_.Previous();
    return true;
  }
  if (next_->isVisible() && next_->boundingBox().contains(point)) {
    tray_.Next();
    return true;
  }
  return false;
}

void LookPages::showPageAtOnce(int page) {
  tray_.showPageAtOnce(page);
  for (size_t p = 0; p < pages_.size(); ++p) {
    pages_[p]->setPosition({static_cast<int>(p) == tray_.page() ? 0 : DesignSpace::W() * 3, 0});
  }
}
