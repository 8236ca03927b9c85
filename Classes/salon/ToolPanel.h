#pragma once

#include <array>
#include <functional>

#include "SalonLayout.h"
#include "activity/PagedTray.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The salon's tool panel: twelve tools and twelve colour bottles on six pages, with Next and
// Prev. A tap chooses a tool or a bottle; the panel only says what was tapped and sets it
// moving, the salon decides what choosing means.
class ToolPanel {
 public:
  struct Item {
    enum Kind { None, Next, Prev, Tool, Bottle } kind = None;
    int number = 0;  // 1-based tool or bottle
  };
  struct Hooks {
    std::function<void()> leavingPage;        // before a page change shows the new page
    std::function<void(int page)> pageShown;  // after, with the new page (1 to 6)
  };

  // Page buttons, tools and bottles on `layer`, as the salon's build places them.
  void build(engine::Node* layer, bool landscape, Hooks hooks);
  // Every tool and bottle stops, stands straight and goes to its place on the panel.
  void putBack();

  // What a touch ending at `p` presses: the first of Next, Prev, the tools and the bottles
  // whose box holds `p` and that is visible and still.
  Item itemAt(engine::Vec2 p) const;
  // Turns the page by Next (+1) or Prev (-1); false when the button refuses.
  bool turn(int direction);
  // The chosen tool wobbles; a chosen bottle hops.
  void setMoving(Item item);

  int page() const { return tray_.page() + 1; }
  // Shows page `page` (1 to 6) without a turn or a sound (work put back).
  void showPageAtOnce(int page);
  engine::Sprite* tool(int number) const { return tools_[number - 1]; }
  engine::Sprite* bottle(int number) const { return bottles_[number - 1]; }
  engine::Sprite* nextButton() const { return next_; }
  engine::Sprite* prevButton() const { return prev_; }

 private:
  void showPage(int page);

  std::array<engine::Sprite*, salon::kToolCount> tools_{};
  std::array<engine::Sprite*, salon::kBottleCount> bottles_{};
  engine::Sprite* next_ = nullptr;
  engine::Sprite* prev_ = nullptr;
  PagedTray tray_;
};
