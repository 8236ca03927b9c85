/*
 * Creates the items of all categories in the side panel at once and shows up to five by flipping
 * them open, the rest being kept at zero width. The arrows' opacity doubles as the page state:
 * setArrows writes it, and the arrow tests and changeCategory read it back. The current category
 * is not stored here, so callers name it in each call that concerns items.
 */
#include "OutfitPanel.h"

#include "common/DesignSpace.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace dressup;

namespace {

// Ends at zero width and half a turn, the same closed state build gives new items.
std::unique_ptr<FiniteTimeAction> flipOut() {
  return Spawn::create(ScaleTo::create(kFlipSeconds, 0, kItemScale), RotateTo::create(kFlipSeconds, 180));
}

// Closing comes first even for an item already closed. That 0.4 s wait lets the outgoing item on
// the same slot fold away before this one opens, 0.8 s in all.
std::unique_ptr<FiniteTimeAction> flipIn() {
  return Sequence::create(flipOut(),
                          Spawn::create(ScaleTo::create(kFlipSeconds, kItemScale), RotateTo::create(kFlipSeconds, 0)));
}

}  // namespace

void OutfitPanel::build(Node* layer) {
  panel_ = layer->addChild(Sprite::create(kPanelPicture), kPanelZ);
  panel_->setPosition(DesignSpace::pos(kPanelAt.x, kPanelAt.y));
  panel_->setScale(DesignSpace::S());
  for (int c = 1; c <= kCategoryCount; ++c) {
    for (int j = 1; j <= kCategories[c].items; ++j) {
      Sprite* item = panel_->addChild(Sprite::create(pictureName(kPanelItemPicture, c, j)), kItemZ);
      // Items five apart share a slot: 1 and 6 both take slot 1 at the top, 5 and 10 both take
      // slot 0 at the bottom. Only one of such a pair should be open at a time.
      const Point slot = kSlots[j % kItemsPerPage];
      item->setPosition({slot.x, slot.y});
      item->setScaleX(0);
      item->setRotation(180);
      item->setTouchable(true);
      items_[c][j] = item;
    }
  }
  upper_ = panel_->addChild(Sprite::create(kArrowPicture), kArrowZ);
  upper_->setPosition({kArrowUp.x, kArrowUp.y});
  lower_ = panel_->addChild(Sprite::create(kArrowPicture), kArrowZ);
  lower_->setPosition({kArrowDown.x, kArrowDown.y});
  lower_->setFlipY(true);
  upper_->setTouchable(true);
  lower_->setTouchable(true);
  setArrows(true);
  // Category 1 opens first, matching the thumbnail that CategoryThumbnails::build sets pulsing.
  flip(1, 1, kItemsPerPage, true);
}

Vec2 OutfitPanel::toPanel(Vec2 world) const { return panel_->convertToNodeSpace(world); }

// The upper arrow is usable (255) only on the second page and dimmed (150) on the first, so any
// other change to its opacity would upset paging.
bool OutfitPanel::secondPageShown() const { return upper_->opacity() == kArrowUsable; }

void OutfitPanel::setArrows(bool firstPage) {
  upper_->setOpacity(firstPage ? kArrowDimmed : kArrowUsable);
  lower_->setOpacity(firstPage ? kArrowUsable : kArrowDimmed);
}

bool OutfitPanel::upperArrowAt(Vec2 point) const {
  return upper_->hitBox().contains(point) && upper_->opacity() == kArrowUsable;
}

bool OutfitPanel::lowerArrowAt(Vec2 point) const {
  return lower_->hitBox().contains(point) && lower_->opacity() == kArrowUsable;
}

void OutfitPanel::flip(int category, int first, int last, bool in) {
  // Callers pass whole pages, and the category's count cuts them short: for category 2, items 6 to
  // 10 come down to 6 and 7.
  for (int j = first; j <= last && j <= kCategories[category].items; ++j) {
    Sprite* item = items_[category][j];
    // A flip still under way would pull the scale and rotation against the new one.
    item->stopAllActions();
    item->runAction(in ? flipIn() : flipOut());
  }
}

void OutfitPanel::showFirstPage(int category) {
  setArrows(true);
  flip(category, 1, kItemsPerPage, true);
  flip(category, kItemsPerPage + 1, kMostItems, false);
}

void OutfitPanel::showSecondPage(int category) {
  setArrows(false);
  flip(category, 1, kItemsPerPage, false);
  flip(category, kItemsPerPage + 1, kMostItems, true);
}

void OutfitPanel::changeCategory(int from, int to) {
  panel_->runAction(Sequence::create(
      EaseBackInOut::create(MoveTo::create(kSwingSeconds, DesignSpace::pos(kPanelSwing.x, kPanelSwing.y))),
      EaseBackInOut::create(MoveTo::create(kSwingSeconds, DesignSpace::pos(kPanelAt.x, kPanelAt.y)))));
  // The old page has to be read before setArrows(true) below resets the arrows, or the items open
  // on a second page would never be folded away.
  if (secondPageShown()) {
    flip(from, kItemsPerPage + 1, kMostItems, false);
  } else {
    flip(from, 1, kItemsPerPage, false);
  }
  flip(to, 1, kItemsPerPage, true);
  setArrows(true);
}

int OutfitPanel::itemAt(int category, Vec2 point) const {
  for (int j = 1; j <= kCategories[category].items; ++j) {
    const Sprite* item = items_[category][j];
    // Both pages' items lie on the same slots, so the width test is what keeps a closed item from
    // answering for the open one.
    if (item->scaleX() != 0 && item->hitBox().contains(point)) return j;
  }
  return 0;
}

void OutfitPanel::press(int category, int item) {
  // Ends at kItemScale, the size flipIn leaves an open item at.
  items_[category][item]->runAction(Sequence::create(ScaleTo::create(kItemPressSeconds, kItemPressScale),
                                                     ScaleTo::create(kItemPressSeconds, kItemScale)));
}

void OutfitPanel::leave() {
  // Only x changes, so the panel slides straight out sideways to canvas x 900, past the 768 wide
  // canvas.
  panel_->runAction(MoveTo::create(kLeaveSeconds, {DesignSpace::pos(kPanelGoneX, 0).x, panel_->position().y}));
}
