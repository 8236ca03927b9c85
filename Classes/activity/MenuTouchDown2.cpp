/*
 * Runs a button's action in touchBegan(), then only moves the highlight until the touch ends.
 * Tracking starts with a touch that lands on an item and is cleared by touchEnded() or
 * touchCancelled(); a second touch in between is refused.
 */
#include "MenuTouchDown2.h"

#include "engine/base/EventLog.h"

using namespace engine;

MenuTouchDown2::MenuTouchDown2() { setDefaultPriority(0); }

void MenuTouchDown2::checkTracking(const char* handler, int line) const {
  if (!isTracking()) logf("Assertion failed: %s: the menu is in an invalid state (%s:%d)", handler, __FILE__, line);
}

bool MenuTouchDown2::touchBegan(Touch* touch) {
  lastLocation_ = touch->location;
  beganY_ = static_cast<int>(touch->location.y);
  if (isTracking() || !acceptsTouches()) return false;
  MenuItem* item = itemForTouch(touch);
  if (!item) return false;
  setSelectedItem(item);
  setTracking(true);
  item->selected();
  // Last, so that whatever the action does finds this item selected and the menu tracking.
  item->activate();
  return true;
}

void MenuTouchDown2::touchMoved(Touch* touch) {
  lastLocation_ = touch->location;
  movedY_ = static_cast<int>(touch->location.y);
  checkTracking("touchMoved", __LINE__);
  MenuItem* selected = selectedItem();
  // An item that holds() no longer accepts counts as none, and is not told it was unselected.
  if (selected && !holds(selected)) selected = nullptr;
  MenuItem* now = itemForTouch(touch);
  if (now == selected) return;
  if (selected) selected->unselected();
  setSelectedItem(now);
  // Sliding onto another button highlights it without activating it.
  if (now) now->selected();
}

void MenuTouchDown2::touchEnded(Touch* touch) {
  endLocation_ = touch->location;
  endedY_ = static_cast<int>(touch->location.y);
  checkTracking("touchEnded", __LINE__);
  MenuItem* selected = selectedItem();
  if (selected && holds(selected)) selected->unselected();
  setSelectedItem(nullptr);
  setTracking(false);
}

void MenuTouchDown2::touchCancelled(Touch* /*touch*/) {
  checkTracking("touchCancelled", __LINE__);
  MenuItem* selected = selectedItem();
  if (selected && holds(selected)) selected->unselected();
  setSelectedItem(nullptr);
  setTracking(false);
}
