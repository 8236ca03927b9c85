/*
 * Wraps one image button in its own menu, placed and added to the parent, and returns the button
 * for later use.
 */
#include "ButtonMenu.h"

#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"

using namespace engine;

namespace ButtonMenu {

MenuItemImage* Add(Node* parent, const std::string& picture, Vec2 at, Vec2 scale, int z,
                   std::function<void(MenuItem*)> callback) {
  auto item = MenuItemImage::create(picture, picture, std::move(callback));
  item->setScaleX(scale.x);
  item->setScaleY(scale.y);
  // Taken before the move; the menu owns the item, so the pointer must not outlive it.
  MenuItemImage* raw = item.get();
  auto menu = Menu::create(std::move(item));
  menu->setPosition(at);
  parent->addChild(std::move(menu), z);
  return raw;
}

}  // namespace ButtonMenu
