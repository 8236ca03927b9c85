/*
 * Builds the page buttons, tools and bottles, then shows them by page, finds which one a touch
 * presses and sets the chosen one moving. build() must run first, since the other methods use the
 * sprites it stores. A turn goes through the tray, whose hook comes back to showPage() to switch
 * what is visible. Pages and items count from 1 here, while the tray and the arrays count from 0.
 */
#include "ToolPanel.h"

#include "common/DesignSpace.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using DesignSpace::S;
using DesignSpace::sx;
using DesignSpace::sy;

namespace {

// A sprite with an action running cannot be pressed, so a tool or bottle that setMoving() started
// takes no further tap until its action is stopped, as putBack() does.
bool pressable(const Sprite* s, Vec2 p) { return s->isVisible() && !s->isRunningAction() && s->hitBox().contains(p); }

// The layer takes the sprite over; the pointer returned is good only while the layer keeps it.
Sprite* addScaled(Node* layer, const char* image, Vec2 at, int z, float k = 1) {
  auto sprite = Sprite::create(image);
  sprite->setPosition(at);
  sprite->setScaleX(k * sx());
  sprite->setScaleY(k * sy());
  sprite->setTouchable(true);  // every one is a tool, a bottle or an arrow a child taps
  return layer->addChild(std::move(sprite), z);
}

}  // namespace

void ToolPanel::build(Node* layer, bool landscape, Hooks hooks) {
  const salon::Point nextAt = landscape ? salon::kNextButtonLandscape : salon::kNextButton;
  next_ = addScaled(layer, "Nxt_Button.png", DesignSpace::pos(nextAt.x, nextAt.y), salon::z::kPageButtons);
  prev_ = addScaled(layer, "Prev_Button.png", DesignSpace::pos(salon::kPrevButton.x, salon::kPrevButton.y),
                    salon::z::kPageButtons);
  prev_->setVisible(false);
  for (int i = 0; i < salon::kToolCount; ++i) {
    const salon::ToolEntry& t = salon::kTools[i];
    tools_[i] = addScaled(layer, t.image, DesignSpace::pos(t.created.x, t.created.y), salon::z::kPanel);
    tools_[i]->setVisible(t.shownAtCreation);
  }
  // All bottles start hidden at this one spot; putBack() gives each its own place.
  const Vec2 below =
      DesignSpace::pos(salon::kBottleCreated.x, salon::kBottleCreated.y) - Vec2{0, salon::kBottleCreatedDrop};
  for (int i = 0; i < salon::kBottleCount; ++i) {
    bottles_[i] = addScaled(layer, salon::kBottleImage, below, salon::z::kPanel, salon::kBottleScale);
    bottles_[i]->setVisible(false);
    const salon::Rgb c = salon::kBottles[i].colour;
    bottles_[i]->setColor({c.r, c.g, c.b});
  }
  PagedTray::Hooks trayHooks;
  trayHooks.hideEnds = true;
  // The hook may be empty, and calling an empty std::function throws, hence the test.
  trayHooks.resetPage = [leaving = std::move(hooks.leavingPage)](int) {
    if (leaving) leaving();
  };
  // The hook holds `this`, so the panel must not move in memory once built. Tray page 2 is shown
  // and reported as page 3.
  trayHooks.showPage = [this, shown = std::move(hooks.pageShown)](int page, int) {
    showPage(page + 1);
    if (shown) shown(page + 1);
  };
  // Back to the scales the buttons were built with.
  trayHooks.pressBounce = [] {
    return Sequence::create(
        ScaleTo::create(salon::kPagePressSeconds, salon::kPagePressScale * sx(), salon::kPagePressScale * sy()),
        ScaleTo::create(salon::kPagePressSeconds, sx(), sy()));
  };
  tray_ = PagedTray(salon::kPageCount, prev_, next_, std::move(trayHooks));
}

void ToolPanel::putBack() {
  for (int i = 0; i < salon::kToolCount; ++i) {
    // Stopped before the resets below, or a wobble or hop still running would go on changing what
    // they set. A wobble can stop at any angle, so tools are also turned straight; bottles only
    // hop and need just their place.
    tools_[i]->stopAllActions();
    tools_[i]->setRotation(0);
    tools_[i]->setPosition(DesignSpace::pos(salon::kTools[i].onPanel.x, salon::kTools[i].onPanel.y));
  }
  for (int i = 0; i < salon::kBottleCount; ++i) {
    bottles_[i]->stopAllActions();
    bottles_[i]->setPosition(DesignSpace::pos(salon::kBottles[i].onPanel.x, salon::kBottles[i].onPanel.y));
  }
}

ToolPanel::Item ToolPanel::itemAt(Vec2 p) const {
  // The buttons are tried before the items, so they win where boxes overlap. The page test also
  // refuses Next on the last page and Prev on the first, whatever the buttons' visibility.
  if (pressable(next_, p) && page() <= salon::kPageCount - 1) return {Item::Next, 0};
  if (pressable(prev_, p) && page() >= 2) return {Item::Prev, 0};
  for (int i = 0; i < salon::kToolCount; ++i) {
    if (pressable(tools_[i], p)) return {Item::Tool, i + 1};
  }
  for (int i = 0; i < salon::kBottleCount; ++i) {
    if (pressable(bottles_[i], p)) return {Item::Bottle, i + 1};
  }
  return {};
}

void ToolPanel::showPageAtOnce(int page) {
  tray_.showPageAtOnce(page - 1);
  // Reads the page back from the tray, so the items shown match the page it is on.
  showPage(tray_.page() + 1);
}

// Any direction not above 0 goes back, 0 included.
bool ToolPanel::turn(int direction) { return direction > 0 ? tray_.Next() : tray_.Previous(); }

// Both movements repeat until stopped. The hop's offset is zero, so the bottle lands where it
// started; Next, Prev and None do nothing.
void ToolPanel::setMoving(Item item) {
  if (item.kind == Item::Tool) {
    tool(item.number)
        ->runAction(
            RepeatForever::create(Sequence::create(RotateTo::create(salon::kWobbleSeconds, -salon::kWobbleDegrees),
                                                   RotateTo::create(salon::kWobbleSeconds, salon::kWobbleDegrees))));
  } else if (item.kind == Item::Bottle) {
    bottle(item.number)
        ->runAction(RepeatForever::create(JumpBy::create(salon::kHopSeconds, Vec2{0, 0}, salon::kHopHeight * sy(), 1)));
  }
}

// `page` must be 1 to kPageCount, as the index is not checked. A page lists either tools or
// bottles: number 3 on a bottle page shows bottle 3 and leaves tool 3 hidden.
void ToolPanel::showPage(int page) {
  const salon::PageEntry& entry = salon::kPages[page - 1];
  auto listed = [&](bool bottles, int number) {
    if (entry.bottles != bottles) return false;
    for (int n : entry.items) {
      if (n == number) return true;
    }
    return false;
  };
  for (int i = 0; i < salon::kToolCount; ++i) tools_[i]->setVisible(listed(false, i + 1));
  for (int i = 0; i < salon::kBottleCount; ++i) bottles_[i]->setVisible(listed(true, i + 1));
}
