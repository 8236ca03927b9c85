/*
 * Steps through a tray's pages and keeps its two buttons in line with the current page. Next() and
 * Previous() share turn(), which either refuses or does the whole switch through the hooks;
 * showPageAtOnce() sets only the page number and the buttons, so the caller places the pages.
 */
#include "PagedTray.h"

#include "Sounds.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Node.h"

using namespace engine;

PagedTray::PagedTray(int pageCount, Node* previous, Node* next, Hooks hooks)
    : pageCount_(pageCount > 0 ? pageCount : 1), previous_(previous), next_(next), hooks_(std::move(hooks)) {
  // The buttons may come from a tray that dimmed them at its end (a scene that re-makes its
  // tray for another category): both start usable, then the ends are dimmed.
  showPageAtOnce(0);
}

bool PagedTray::Next() { return turn(+1); }
bool PagedTray::Previous() { return turn(-1); }

bool PagedTray::usable(const Node* button) const {
  // A bounce started in turn() makes this false while it runs, so a second tap during it turns no
  // page.
  return button && button->opacity() == kUsable && button->isVisible() && !button->isRunningAction();
}

void PagedTray::offerButton(Node* button) const {
  if (!button) return;
  if (hooks_.hideEnds) {
    button->setVisible(true);
  } else {
    button->setOpacity(kUsable);
  }
}

bool PagedTray::turn(int direction) {
  Node* pressed = direction > 0 ? next_ : previous_;
  Node* opposite = direction > 0 ? previous_ : next_;
  const int target = page_ + direction;
  if (!usable(pressed) || target < 0 || target >= pageCount_) return false;
  if (hooks_.pressBounce) pressed->runAction(hooks_.pressBounce());
  // Comes before dimEnds(): leaving page 0 gives the previous button back, and on reaching an end
  // only the pressed button is refused.
  offerButton(opposite);
  if (hooks_.resetPage) hooks_.resetPage(page_);
  Services::audio().playEffect(Sounds::kClick);
  page_ = target;
  if (hooks_.showPage) hooks_.showPage(page_, direction);
  dimEnds();
  return true;
}

void PagedTray::showPageAtOnce(int page) {
  // Clamped: with 3 pages, -1 gives page 0 and 7 gives page 2.
  page_ = page < 0 ? 0 : (page >= pageCount_ ? pageCount_ - 1 : page);
  offerButton(previous_);
  offerButton(next_);
  dimEnds();
}

void PagedTray::dimEnds() {
  auto refuse = [this](Node* button) {
    if (hooks_.hideEnds) {
      button->setVisible(false);
    } else {
      button->setOpacity(kDimmed);
    }
  };
  // With a single page both tests hold and both buttons are refused.
  if (previous_ && page_ == 0) refuse(previous_);
  if (next_ && page_ == pageCount_ - 1) refuse(next_);
}

void PagedTray::SlidePages(const std::vector<Node*>& pages, int shown, int direction, Vec2 fromNext, Vec2 fromPrevious,
                           Vec2 parked, double seconds) {
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    if (i == shown) continue;
    pages[i]->stopAllActions();
    pages[i]->setPosition(parked);
  }
  // An index outside the list leaves every page parked.
  if (shown < 0 || shown >= static_cast<int>(pages.size())) return;
  Node* page = pages[shown];
  page->stopAllActions();
  page->setPosition(direction > 0 ? fromNext : fromPrevious);
  page->runAction(MoveTo::create(seconds, Vec2{0, 0}));
}
