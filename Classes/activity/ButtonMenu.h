#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class MenuItem;
class MenuItemImage;
class Node;
}  // namespace engine

// An image button alone in a menu of its own (so that it swallows the touches it takes),
// the menu standing at `at`: the way every menu scene places its buttons.
namespace ButtonMenu {

engine::MenuItemImage* Add(engine::Node* parent, const std::string& picture, engine::Vec2 at, engine::Vec2 scale, int z,
                           std::function<void(engine::MenuItem*)> callback);

}  // namespace ButtonMenu
