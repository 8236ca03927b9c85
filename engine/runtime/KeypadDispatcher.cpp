/*
 * Passes a back key press to the registered delegates, working on a copy of the list so that one
 * may add or remove others meanwhile.
 */
#include "engine/runtime/KeypadDispatcher.h"

#include <algorithm>

#include "engine/runtime/Target.h"

namespace engine {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate, Target* owner) {
  removeDelegate(delegate);
  auto h = std::make_shared<Handler>();
  h->delegate = delegate;
  h->owner = owner->weak_from_this();
  handlers_.push_back(std::move(h));
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
  // The copy dispatchBack() walks still holds an erased handler; the shared flag is what stops its
  // call.
  for (auto& h : handlers_) {
    if (h->delegate == delegate) h->removed = true;
  }
  std::erase_if(handlers_, [&](const std::shared_ptr<Handler>& h) { return h->delegate == delegate; });
}

void KeypadDispatcher::dispatchBack() {
  const auto snapshot = handlers_;
  for (const auto& h : snapshot) {
    const std::shared_ptr<Target> alive = h->owner.lock();
    if (alive && !h->removed) h->delegate->keyBackClicked();
  }
}

}  // namespace engine
