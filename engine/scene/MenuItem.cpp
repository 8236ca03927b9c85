#include "engine/scene/MenuItem.h"

namespace engine {

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // The call-back may remove this item; keep it alive until it returns.
  const std::shared_ptr<Node> keep = shared_from_this();
  callback_(this);
}

}  // namespace engine
