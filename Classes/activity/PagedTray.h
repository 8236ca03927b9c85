#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Action;
class Node;
}  // namespace engine

// A tool tray of pages with previous and next buttons. A button is usable at opacity 255 and
// refuses presses while dimmed (opacity 100), hidden or while its press bounce runs. A switch bounces
// the pressed button, resets the page being left, clicks, presents the new page and dims the
// button at either end.
class PagedTray {
 public:
  static constexpr uint8_t kUsable = 255;
  static constexpr uint8_t kDimmed = 100;

  struct Hooks {
    // Called once per switch with the page being left, before the new one is shown.
    std::function<void(int leaving)> resetPage;
    // Presents page `shown`; `direction` is +1 (next) or -1 (previous). Default: nothing.
    std::function<void(int shown, int direction)> showPage;
    // The press bounce of a page button; default: none.
    std::function<std::unique_ptr<engine::Action>()> pressBounce;
    // The button at either end is hidden (and refuses presses) instead of dimmed.
    bool hideEnds = false;
  };

  PagedTray() = default;
  // The buttons are not owned (they belong to the scene graph); page 0 is shown first, so the
  // previous button starts dimmed and the next one usable (unless there is one page).
  PagedTray(int pageCount, engine::Node* previous, engine::Node* next, Hooks hooks);

  bool Next();
  bool Previous();
  int page() const { return page_; }
  int pageCount() const { return pageCount_; }
  // Puts the tray on `page` without a switch (no reset, no sound), with the buttons dimmed to match.
  void showPageAtOnce(int page);

  // The page slide most trays use: the shown page comes in from `fromNext` (next) or `fromPrevious`
  // and moves to the origin in `seconds`; every other page waits at `parked`.
  static void SlidePages(const std::vector<engine::Node*>& pages, int shown, int direction, engine::Vec2 fromNext,
                         engine::Vec2 fromPrevious, engine::Vec2 parked, double seconds);

 private:
  bool turn(int direction);
  bool usable(const engine::Node* button) const;
  void offerButton(engine::Node* button) const;
  void dimEnds();

  int pageCount_ = 1;
  int page_ = 0;
  engine::Node* previous_ = nullptr;
  engine::Node* next_ = nullptr;
  Hooks hooks_;
};
