#pragma once

#include <vector>

#include "LookBookStore.h"
#include "activity/PagedTray.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The book's pages: six thumbnails a page on their cards, newest first, and the page arrows.
class LookPages {
 public:
  void build(engine::Node* layer, const std::vector<LookBookStore::Kept>& book);

  // The place in the book of the look whose thumbnail on the shown page is under `point`
  // (the layer's space), or -1.
  int lookAt(engine::Vec2 point) const;
  // A tap on a page arrow turns the page (when it can); true when the tap was on one.
  bool turnAt(engine::Vec2 point);
  int page() const { return tray_.page(); }
  int pageCount() const { return tray_.pageCount(); }
  void showPageAtOnce(int page);

 private:
  void addThumbnail(engine::Node* page, int slot, const LookBookStore::Kept& look);

  std::vector<engine::Node*> pages_;
  std::vector<engine::Sprite*> thumbnails_;  // by place in the book
  engine::Sprite* previous_ = nullptr;
  engine::Sprite* next_ = nullptr;
  PagedTray tray_;
};
