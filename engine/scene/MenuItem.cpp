#include "engine/scene/MenuItem.h"

#include "engine/scene/Menu.h"

namespace engine {

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // The call-back may remove this item; keep it alive until it returns.
  const std::shared_ptr<Node> keep = shared_from_this();
  callback_(this);
}

bool MenuItem::takesTouchesNow() const {
  const auto* menu = dynamic_cast<const Menu*>(parent());
  return isTouchable() && enabled_ && (!menu || menu->isEnabled());
}

}  // namespace engine
