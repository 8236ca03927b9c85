#pragma once

#include "engine/scene/Menu.h"

// A menu whose buttons fire the moment a finger comes down on them, and which lets the
// same touch go on to the scene's other handlers (so a drag can start from a button).
class MenuTouchDown2 : public engine::Menu {
 public:
  MenuTouchDown2();
  template <class... Items>
  static std::shared_ptr<MenuTouchDown2> create(std::shared_ptr<Items>... items) {
    auto menu = engine::makeNode<MenuTouchDown2>();
    (menu->addChild(std::move(items)), ...);
    return menu;
  }
  const char* className() const override { return "MenuTouchDown2"; }

  bool touchBegan(engine::Touch* touch) override;
  void touchMoved(engine::Touch* touch) override;
  void touchEnded(engine::Touch* touch) override;
  void touchCancelled(engine::Touch* touch) override;

 protected:
  bool swallowsTouches() const override { return false; }

 private:
  // Logs, and carries on, when a touch arrives in a state it should not.
  void checkTracking(const char* handler, int line) const;

  engine::Vec2 lastLocation_;
  engine::Vec2 endLocation_;
  int beganY_ = 0, endedY_ = 0, movedY_ = 0;
};
