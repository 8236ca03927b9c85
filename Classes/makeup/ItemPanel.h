#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "makeup/MakeUpLayout.h"

namespace engine {
class Layer;
class MenuItem;
class MenuItemImage;
class Node;
class Sprite;
class Texture;
}  // namespace engine

// The side panel of one category: ten thumbnails, of which one page shows at a time on the
// visible slots, and an upper and a lower arrow that page through them. An arrow is usable at
// opacity 255 and refuses presses while dimmed (100) or while its squash runs.
class ItemPanel {
 public:
  explicit ItemPanel(const MakeUpLayout::Category& category) : category_(&category) {}

  using ArrowPressed = std::function<void(engine::MenuItem* arrow)>;
  // Adds the panel layer to `scene`, out of sight. Its arrows' presses go to `onArrow` (the
  // scene's entry point for the category), which hands them on to arrowPressed.
  void build(engine::Node* scene, ArrowPressed onArrow);

  // The panel comes in (after `delay`), on its first page; or goes out of sight at once.
  void slideIn(double delay = 0);
  void hide();
  void stopMoving();

  // An arrow press: the next or the earlier page; false when the arrow refused it.
  bool arrowPressed(engine::MenuItem* arrow);

  // The item (1..10) whose thumbnail is under `world` and free to take a tap, or 0.
  int itemAt(engine::Vec2 world) const;
  // The thumbnail's press: a short squeeze.
  void pressItem(int item);

  engine::Layer* layer() const { return layer_; }

 private:
  void showFirstPage();
  void place(int item, float y);
  void pageDown();
  void pageUp();
  int slots() const { return category_->visibleSlots; }
  // Holds the face pictures of the items on the page shown and the category's taken-off look,
  // decoded and uploaded ahead of a tap; those of a page gone are let go at the scene's next
  // clean-up.
  void holdPageAhead();

  const MakeUpLayout::Category* category_;
  engine::Layer* layer_ = nullptr;
  std::array<engine::Sprite*, MakeUpLayout::kItemCount> items_{};
  std::array<float, MakeUpLayout::kItemCount> itemScale_{};
  engine::MenuItemImage* upper_ = nullptr;
  engine::MenuItemImage* lower_ = nullptr;
  int pageStart_ = 1;
  std::vector<std::shared_ptr<engine::Texture>> ahead_;
};
