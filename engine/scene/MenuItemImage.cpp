/*
 * Implements a menu item that owns up to three sprites as children and shows one of them. Changes
 * of state go through the base class first and then showCurrentImage(), which reads that state
 * back to choose the picture. Opacity and colour are copied to the hidden sprites too, so a later
 * switch keeps the look.
 */
#include "engine/scene/MenuItemImage.h"

namespace engine {

std::shared_ptr<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected,
                                                     Callback callback, const std::string& disabled) {
  auto item = makeNode<MenuItemImage>();
  item->setCallback(std::move(callback));
  item->normal_ = item->replaceImage(nullptr, normal);
  // An empty name gets a second sprite of the normal picture, so pressing changes nothing visible.
  item->selected_ = item->replaceImage(nullptr, selected.empty() ? normal : selected);
  if (!disabled.empty()) item->disabled_ = item->replaceImage(nullptr, disabled);
  item->setContentSize(item->normal_->contentSize());
  item->showCurrentImage();
  return item;
}

Sprite* MenuItemImage::replaceImage(Sprite* old, const std::string& file) {
  if (old) removeChild(old);
  Sprite* sprite = addChild(Sprite::create(file));
  // A lower-left anchor at the origin lines the picture up with the item's content rectangle.
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition({0, 0});
  sprite->setOpacity(opacity());
  sprite->setColor(color());
  return sprite;
}

void MenuItemImage::setNormalImage(const std::string& file) {
  normal_ = replaceImage(normal_, file);
  setContentSize(normal_->contentSize());
  showCurrentImage();
}

void MenuItemImage::setSelectedImage(const std::string& file) {
  selected_ = replaceImage(selected_, file);
  showCurrentImage();
}

void MenuItemImage::showCurrentImage() {
  Sprite* shown = normal_;
  // A disabled item without a disabled picture falls through to the normal one, even while it is
  // selected.
  if (!isEnabled() && disabled_) {
    shown = disabled_;
  } else if (isEnabled() && isSelected() && selected_) {
    shown = selected_;
  }
  for (Sprite* s : {normal_, selected_, disabled_}) {
    if (s) s->setVisible(s == shown);
  }
}

void MenuItemImage::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  showCurrentImage();
}

void MenuItemImage::selected() {
  MenuItem::selected();
  showCurrentImage();
}

void MenuItemImage::unselected() {
  MenuItem::unselected();
  showCurrentImage();
}

void MenuItemImage::setOpacity(uint8_t o) {
  MenuItem::setOpacity(o);
  for (Sprite* s : {normal_, selected_, disabled_}) {
    if (s) s->setOpacity(o);
  }
}

void MenuItemImage::setColor(Color3B c) {
  MenuItem::setColor(c);
  for (Sprite* s : {normal_, selected_, disabled_}) {
    if (s) s->setColor(c);
  }
}

}  // namespace engine
