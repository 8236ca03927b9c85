#pragma once

#include <array>
#include <functional>

#include "activity/PagedTray.h"
#include "makeup/MakeUpLayout.h"

namespace engine {
class Layer;
class MenuItemImage;
class Node;
}  // namespace engine

// The strip of category buttons along the bottom: three pages turned by two page buttons,
// the selected category's button pulsing and refusing presses.
class CategoryStrip {
 public:
  using Choose = std::function<void(int category)>;

  // Adds the page buttons and the three pages to `scene`; a button press calls `choose` with
  // the category's index in the category table.
  void build(engine::Node* scene, const Choose& choose);

  bool Next() { return tray_.Next(); }
  bool Previous() { return tray_.Previous(); }
  int page() const { return tray_.page(); }
  // Shows `page` without a slide or a sound (work put back).
  void showPageAtOnce(int page);
  // Marks `category` as the selected one: its button wobbles (when asked) and pulses, the
  // others stop and take presses again.
  void select(int category, bool wobble);

 private:
  std::array<engine::Layer*, MakeUpLayout::kStripPages> pages_{};
  std::array<engine::MenuItemImage*, MakeUpLayout::kCategoryCount> buttons_{};
  engine::MenuItemImage* next_ = nullptr;
  engine::MenuItemImage* previous_ = nullptr;
  PagedTray tray_;
};
