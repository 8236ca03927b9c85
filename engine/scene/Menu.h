#pragma once

#include <vector>

#include "engine/runtime/TouchDelegate.h"
#include "engine/scene/MenuItem.h"

namespace engine {

// Holds menu items and presses the one a touch ends on. Its own position is the origin
// of its items. A hidden or disabled menu, or one in a hidden parent, takes no touches.
class Menu : public Node, public TouchDelegate {
 public:
  static constexpr int kDefaultPriority = -128;

  Menu() { setAnchorPoint({0.5f, 0.5f}); }
  template <class... Items>
  static std::shared_ptr<Menu> create(std::shared_ptr<Items>... items) {
    auto menu = makeNode<Menu>();
    (menu->addChild(std::move(items)), ...);
    return menu;
  }
  const char* className() const override { return "Menu"; }

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  void setTouchPriority(int priority);
  // Shown on the items and read back from the menu.
  void setOpacity(uint8_t o) override;
  void setColor(Color3B c) override;

  void onEnter() override;
  void onExit() override;
  bool touchBegan(Touch* touch) override;
  void touchMoved(Touch* touch) override;
  void touchEnded(Touch* touch) override;
  void touchCancelled(Touch* touch) override;

 protected:
  // Whether a touch this menu takes is kept from every later handler.
  virtual bool swallowsTouches() const { return true; }
  void setDefaultPriority(int priority) { priority_ = priority; }
  bool isTracking() const { return tracking_; }
  void setTracking(bool t) { tracking_ = t; }
  // The topmost visible, enabled item under a design-space point.
  MenuItem* itemForTouch(const Touch* touch) const;
  // Items may be removed while a touch is on them.
  bool holds(const MenuItem* item) const;
  bool acceptsTouches() const { return enabled_ && isVisibleInTree(); }
  MenuItem* selectedItem() const { return selectedItem_; }
  void setSelectedItem(MenuItem* item) { selectedItem_ = item; }

 private:
  bool enabled_ = true;
  int priority_ = kDefaultPriority;
  MenuItem* selectedItem_ = nullptr;
  bool tracking_ = false;
};

}  // namespace engine
