#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class MenuItemImage;
class Node;
class Sprite;
}  // namespace engine
class SettingPanel;

// The done button in the settings panel's next-button corner, and the menu and share buttons
// that appear once she is finished.
class FinishingButtons {
 public:
  void build(engine::Node* layer, SettingPanel* panel, std::function<void()> menu, std::function<void()> share);
  bool doneAt(engine::Vec2 point) const;
  // The done button leaves; the menu and share buttons come and take touches.
  void finish();
  // Starts the share button's lock and press; false while the last press still holds it.
  bool pressShare();
  void pressMenu();
  // What a shared picture leaves out.
  std::vector<engine::Node*> hiddenFromShare() const;

 private:
  void press(engine::MenuItemImage* button);

  engine::Sprite* done_ = nullptr;
  engine::MenuItemImage* menu_ = nullptr;
  engine::MenuItemImage* share_ = nullptr;
};
