/*
 * Builds the tool pages with their menus and the two page buttons, and shows one page at a time.
 * build fills the tables that later lookups read by tool tag or page, then hands both buttons and
 * the remaining hooks to the tray, which gets showPage as its way to slide the pages. A page that
 * is not shown waits at kParkedPage.
 */
#include "spa/ToolPanel.h"

#include "activity/MenuTouchDown2.h"
#include "common/DesignSpace.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "spa/Placement.h"

using namespace engine;

namespace spa {

namespace {

std::shared_ptr<MenuItemImage> button(const char* image, MenuItem::Callback callback) {
  return MenuItemImage::create(image, image, std::move(callback));
}

std::unique_ptr<Action> pressBounce() {
  const float S = DesignSpace::S();
  return Sequence::create(ScaleTo::create(0.2, 0.8f * S), ScaleTo::create(0.3, S), MoveBy::create(0, Vec2{0, 0}));
}

}  // namespace

void ToolPanel::build(Node* scene, Hooks hooks) {
  for (int p = 0; p < kPages; ++p) {
    Node* page = scene->addChild(Layer::create(), kPageZ, kFirstPageTag + p);
    page->setPosition(p == 0 ? Vec2{0, 0} : Vec2{kParkedPage.x, kParkedPage.y});
    pages_[p] = page;
    for (int m = 0; m < kPanel[p].menuCount; ++m) {
      const PanelMenu& entry = kPanel[p].menus[m];
      auto menu = MenuTouchDown2::create();
      menu->setPosition({0, 0});
      for (const PanelItem& item : entry.items) {
        // A slot without a picture gets no button, yet if it names a tool the loop further down
        // still files the menu under it, so menuOf can answer where itemOf gives null.
        if (!item.image) continue;
        auto b = button(item.image, hooks.toolPressed);
        b->setTag(tagOf(item.tool));
        place::put(*b, item.at, item.scale);
        // An item without a tool is only a picture: disabled, it cannot send its tag to
        // toolPressed.
        if (item.tool == Tool::None) b->setEnabled(false);
        MenuItemImage* added = menu->addChild(std::move(b));
        if (item.tool != Tool::None) items_[tagOf(item.tool)] = added;
      }
      menu->setOpacity(entry.opacity);
      Node* added = page->addChild(std::move(menu), kToolMenuZ);
      for (const PanelItem& item : entry.items) {
        if (item.tool != Tool::None) menus_[tagOf(item.tool)] = added;
      }
      if (entry.kind == MenuKind::Towel) towels_[p] = added;
    }
  }
  auto addPageButton = [scene](const char* image, Pt at, std::function<void()> pressed) {
    auto b = button(image, [pressed = std::move(pressed)](MenuItem*) { pressed(); });
    b->setScale(DesignSpace::S());
    auto menu = MenuTouchDown2::create();
    menu->setPosition(place::at(at));
    MenuItemImage* raw = menu->addChild(std::move(b));
    scene->addChild(std::move(menu), kPageButtonZ);
    return raw;
  };
  previous_ = addPageButton("prev_dummy.png", kPrevButton, hooks.previousPressed);
  next_ = addPageButton("next_dummy.png", kNextButton, hooks.nextPressed);
  tray_ = PagedTray(
      kPages, previous_, next_,
      {std::move(hooks.resetPage), [this](int shown, int direction) { showPage(shown, direction); }, pressBounce});
}

void ToolPanel::showPage(int shown, int direction) {
  std::vector<Node*> pages(pages_.begin(), pages_.end());
  PagedTray::SlidePages(pages, shown, direction, {kPageFromNext.x, kPageFromNext.y},
                        {kPageFromPrevious.x, kPageFromPrevious.y}, {kParkedPage.x, kParkedPage.y}, kPageSlideSeconds);
}

void ToolPanel::showPageAtOnce(int page) {
  // The tray moves first because the loop asks it for the page. Stopping the actions ends a slide
  // under way, which would otherwise carry a page off the place set here.
  tray_.showPageAtOnce(page);
  for (int p = 0; p < kPages; ++p) {
    pages_[p]->stopAllActions();
    pages_[p]->setPosition(p == tray_.page() ? Vec2{0, 0} : Vec2{kParkedPage.x, kParkedPage.y});
  }
}

// Each menu is followed by its own buttons, page by page. Kept looks are matched to this list by
// position, so its order and length must be the same on every build.
std::vector<Node*> ToolPanel::pieces() const {
  std::vector<Node*> pieces;
  for (Node* page : pages_) {
    for (const auto& menu : page->children()) {
      pieces.push_back(menu.get());
      for (const auto& item : menu->children()) pieces.push_back(item.get());
    }
  }
  return pieces;
}

Node* ToolPanel::towelMenu(int page) const { return page >= 0 && page < kPages ? towels_[page] : nullptr; }

}  // namespace spa
