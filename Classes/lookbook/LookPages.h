#pragma once

#include <map>
#include <set>
#include <vector>

#include "LookBookStore.h"
#include "activity/PagedTray.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The book's pages: six thumbnails a page on their cards, newest first, and the page arrows.
// Only the page shown and the one ahead (in the way the pages last turned) are made, with
// their thumbnails; a page left behind is let go, so a book of any size holds two pages.
class LookPages {
 public:
  // `book` outlives the pages (the scene holds both).
  void build(engine::Node* layer, const std::vector<LookBookStore::Kept>& book);

  // The place in the book of the look whose thumbnail on the shown page is under `point`
  // (the layer's space), or -1.
  int lookAt(engine::Vec2 point) const;
  // A tap on a page arrow turns the page (when it can); true when the tap was on one.
  bool turnAt(engine::Vec2 point);
  int page() const { return tray_.page(); }
  int pageCount() const { return tray_.pageCount(); }
  void showPageAtOnce(int page);
  // The pages made now, by number (the shown one and the one ahead).
  std::vector<int> pagesHeld() const;

 private:
  struct Page {
    engine::Node* node = nullptr;
    std::vector<engine::Sprite*> thumbnails;  // by slot; null where a thumbnail is damaged
  };
  void show(int shown, int direction);
  // Makes the shown page and the one ahead, lets every other go.
  void holdAround(int shown, int direction);
  Page& make(int page);
  void addThumbnail(Page& page, int slot, const LookBookStore::Kept& look);

  engine::Node* layer_ = nullptr;
  const std::vector<LookBookStore::Kept>* book_ = nullptr;
  std::map<int, Page> pages_;
  std::set<int> reported_;  // looks whose damaged thumbnail was said
  engine::Sprite* previous_ = nullptr;
  engine::Sprite* next_ = nullptr;
  PagedTray tray_;
};
