#pragma once

#include <array>
#include <functional>
#include <vector>

#include "activity/PagedTray.h"
#include "spa/SpaLayout.h"

namespace engine {
class MenuItem;
class MenuItemImage;
class Node;
}  // namespace engine

namespace spa {

// The strip of six tool pages with previous and next buttons. A tool button fires on
// touch-down, so the same touch goes on to drag the tool out.
class ToolPanel {
 public:
  struct Hooks {
    std::function<void(engine::MenuItem*)> toolPressed;  // Button_Action
    std::function<void()> previousPressed, nextPressed;  // Prev_Menu, Next_Menu
    std::function<void(int leaving)> resetPage;          // resetTools
  };

  ToolPanel() = default;
  // The pages keep call-backs into this panel: it is built where it stays.
  ToolPanel(const ToolPanel&) = delete;
  ToolPanel& operator=(const ToolPanel&) = delete;
  void build(engine::Node* scene, Hooks hooks);

  bool Next() { return tray_.Next(); }
  bool Previous() { return tray_.Previous(); }
  int page() const { return tray_.page(); }
  // Shows `page` without a slide or a sound (work put back).
  void showPageAtOnce(int page);
  // Every menu of the pages and every button in it, in the order they were built: what the
  // stages open, close, show and hide.
  std::vector<engine::Node*> pieces() const;

  // The menu holding tool `tag`, and the button the tool is carried from (the brush of a
  // mask pot and brush, the touched cucumber).
  engine::Node* menuOf(Tool tool) const { return menus_[tagOf(tool)]; }
  engine::MenuItemImage* itemOf(Tool tool) const { return items_[tagOf(tool)]; }
  engine::Node* towelMenu(int page) const;
  engine::Node* pageLayer(int page) const { return pages_[page]; }
  engine::MenuItemImage* previousButton() const { return previous_; }
  engine::MenuItemImage* nextButton() const { return next_; }

 private:
  void showPage(int shown, int direction);

  std::array<engine::Node*, kPages> pages_{};
  std::array<engine::Node*, kMaxTag + 1> menus_{};
  std::array<engine::MenuItemImage*, kMaxTag + 1> items_{};
  std::array<engine::Node*, kPages> towels_{};
  engine::MenuItemImage* previous_ = nullptr;
  engine::MenuItemImage* next_ = nullptr;
  PagedTray tray_;
};

}  // namespace spa
