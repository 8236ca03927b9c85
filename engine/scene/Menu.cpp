/*
 * Lets one touch at a time press the menu's items. touchBegan() claims a touch that lands on an
 * item, touchMoved() shifts the selection as the finger slides, and touchEnded() activates the
 * item selected last. The selection is a plain pointer that does not keep its item alive, so these
 * steps check holds() before they use one chosen earlier.
 */
#include "engine/scene/Menu.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"

namespace engine {

void Menu::setTouchPriority(int priority) {
  priority_ = priority;
  if (isRunning()) Services::director().touchDispatcher().addTargetedDelegate(this, this, priority_, swallowsTouches());
}

void Menu::setOpacity(uint8_t o) {
  Node::setOpacity(o);
  for (const auto& child : children()) child->setOpacity(o);
}

void Menu::setColor(Color3B c) {
  Node::setColor(c);
  for (const auto& child : children()) child->setColor(c);
}

void Menu::onEnter() {
  Node::onEnter();
  Services::director().touchDispatcher().addTargetedDelegate(this, this, priority_, swallowsTouches());
}

void Menu::onExit() {
  Services::director().touchDispatcher().removeDelegate(this);
  // An item already taken out of the menu must not be called. Clearing tracking_ below matters as
  // much: left true, it would make touchBegan() refuse touches after the menu enters again.
  if (selectedItem_ && holds(selectedItem_)) selectedItem_->unselected();
  selectedItem_ = nullptr;
  tracking_ = false;
  Node::onExit();
}

// Goes through the children backwards, so the later child wins where hit boxes overlap. The touch
// is brought into the menu's own space, the one the hit boxes are compared in.
MenuItem* Menu::itemForTouch(const Touch* touch) const {
  const Vec2 local = convertToNodeSpace(touch->location);
  const auto& kids = children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(it->get());
    if (item && item->isVisible() && item->isEnabled() && item->hitBox().contains(local)) return item;
  }
  return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
  if (tracking_ || !acceptsTouches()) return false;
  selectedItem_ = itemForTouch(touch);
  if (!selectedItem_) return false;
  selectedItem_->selected();
  tracking_ = true;
  return true;
}

// Compares addresses only and never reads through the pointer, so it may be asked about an item
// that is already destroyed.
bool Menu::holds(const MenuItem* item) const {
  for (const auto& child : children()) {
    if (child.get() == item) return true;
  }
  return false;
}

void Menu::touchMoved(Touch* touch) {
  if (selectedItem_ && !holds(selectedItem_)) selectedItem_ = nullptr;
  // Null when the finger has slid off the items: the old one is unselected, and sliding back
  // selects it again.
  MenuItem* now = itemForTouch(touch);
  if (now == selectedItem_) return;
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_ = now;
  if (selectedItem_) selectedItem_->selected();
}

void Menu::touchEnded(Touch* /*touch*/) {
  tracking_ = false;
  MenuItem* item = selectedItem_;
  // The state is cleared first and activate() comes last, so whatever it sets off finds the menu
  // ready for a new touch. The lift's own location is not looked at.
  selectedItem_ = nullptr;
  if (!item || !holds(item)) return;
  item->unselected();
  item->activate();
}

void Menu::touchCancelled(Touch* /*touch*/) {
  tracking_ = false;
  if (selectedItem_ && holds(selectedItem_)) selectedItem_->unselected();
  selectedItem_ = nullptr;
}

}  // namespace engine
