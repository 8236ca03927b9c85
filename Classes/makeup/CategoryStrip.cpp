/*
 * Builds the category buttons on their strip pages and marks the selected one. The tray owns the
 * current page number and slides the page layers through its hook, while showPageAtOnce() places
 * them directly. select() changes only the buttons and does not turn to the page that holds the
 * chosen one. build() must run before either, as it fills the page and button arrays.
 */
#include "CategoryStrip.h"

#include <vector>

#include "activity/ButtonMenu.h"
#include "common/DesignSpace.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/EventLog.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"

using namespace engine;
using namespace MakeUpLayout;

namespace {

constexpr float kPressScale = 0.8f;
constexpr double kPressSeconds = 0.2;
constexpr float kWobbleDegrees = 5;
constexpr double kWobbleSeconds = 0.1;
constexpr float kPulseScale = 0.9f;
constexpr double kPulseSeconds = 1.0;

Vec2 at(Point p) { return DesignSpace::pos(p.x, p.y); }

}  // namespace

void CategoryStrip::build(Node* scene, const Choose& choose) {
  const float S = DesignSpace::S();
  next_ =
      ButtonMenu::Add(scene, "next_dummy.png", at(kNextPageAt), {S, S}, kPageButtonZ, [this](MenuItem*) { Next(); });
  previous_ = ButtonMenu::Add(scene, "prev_dummy.png", at(kPreviousPageAt), {S, S}, kPageButtonZ,
                              [this](MenuItem*) { Previous(); });
  for (Layer*& page : pages_) page = scene->addChild(Layer::create(), kStripZ);
  // Counts the buttons placed on each page so far: the third category in the table with a given
  // stripPage takes kStripButtonAt[2].
  std::array<int, kStripPages> onPage{};
  for (int c = 0; c < kCategoryCount; ++c) {
    const Category& category = kCategories[c];
    const Vec2 place = at(kStripButtonAt[onPage[category.stripPage]++]);
    // choose is captured by value, so the button does not depend on the caller's reference after
    // build() returns.
    buttons_[c] = ButtonMenu::Add(pages_[category.stripPage], category.button, place,
                                  {DesignSpace::sx(), DesignSpace::sy()}, 0, [choose, c](MenuItem*) { choose(c); });
  }
  // Page 0 stays at the origin as the one shown first.
  for (int p = 1; p < kStripPages; ++p) pages_[p]->setPosition(at(kStripParked));

  PagedTray::Hooks hooks;
  hooks.pressBounce = [S] {
    return Sequence::create(ScaleTo::create(kPressSeconds, kPressScale * S), ScaleTo::create(kPressSeconds, S));
  };
  // Captures this, so the strip must not move in memory after build().
  hooks.showPage = [this](int shown, int direction) {
    logf("tap %d", shown);
    PagedTray::SlidePages({pages_.begin(), pages_.end()}, shown, direction, at(kStripFromNext), at(kStripFromPrevious),
                          at(kStripParked), kStripSlideSeconds);
  };
  tray_ = PagedTray(kStripPages, previous_, next_, std::move(hooks));
}

void CategoryStrip::showPageAtOnce(int page) {
  tray_.showPageAtOnce(page);
  for (int p = 0; p < kStripPages; ++p) {
    // A slide still running would carry the page away from the place set next.
    pages_[p]->stopAllActions();
    pages_[p]->setPosition(p == tray_.page() ? Vec2{0, 0} : at(kStripParked));
  }
}

void CategoryStrip::select(int category, bool wobble) {
  MenuItemImage* chosen = buttons_[category];
  if (wobble) {
    chosen->runAction(Sequence::create(RotateTo::create(kWobbleSeconds, -kWobbleDegrees),
                                       RotateTo::create(kWobbleSeconds, kWobbleDegrees),
                                       RotateTo::create(kWobbleSeconds, 0)));
  }
  for (MenuItemImage* b : buttons_) b->setEnabled(b != chosen);
  const float sx = DesignSpace::sx(), sy = DesignSpace::sy();
  // The pulse changes only scale and the wobble only rotation, so both can run on the button
  // together.
  chosen->runAction(RepeatForever::create(Sequence::create(
      ScaleTo::create(kPulseSeconds, kPulseScale * sx, kPulseScale * sy), ScaleTo::create(kPulseSeconds, sx, sy))));
  // A button left mid-pulse goes back to its own size.
  for (MenuItemImage* b : buttons_) {
    // Stopping the chosen button's actions here would end the pulse just started.
    if (b == chosen) continue;
    b->stopAllActions();
    b->setScaleX(sx);
    b->setScaleY(sy);
  }
}
