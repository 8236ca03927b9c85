/*
 * Declares a menu item whose look is a choice among child sprites. The node's child list owns the
 * sprites, and the members here are plain pointers into it, kept in step by replaceImage().
 */
#pragma once

#include <string>

#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A menu item with a normal, a selected and a disabled picture.
class MenuItemImage : public MenuItem {
 public:
  static std::shared_ptr<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                               Callback callback = {}, const std::string& disabled = {});
  const char* className() const override { return "MenuItemImage"; }

  // Borrowed pointers: setting a new normal or selected image removes the old sprite from the
  // item, so fetch them again afterwards.
  Sprite* normalImage() const { return normal_; }
  Sprite* selectedImage() const { return selected_; }
  Sprite* disabledImage() const { return disabled_; }
  void setNormalImage(const std::string& file);
  void setSelectedImage(const std::string& file);

  void setEnabled(bool enabled) override;
  void selected() override;
  void unselected() override;
  void setOpacity(uint8_t o) override;
  void setColor(Color3B c) override;
  std::string textureName() const override { return normal_ ? normal_->textureName() : std::string(); }

 private:
  Sprite* replaceImage(Sprite* old, const std::string& file);
  void showCurrentImage();

  // Null until create() fills them; the disabled one stays null when no file is named for it.
  Sprite* normal_ = nullptr;
  Sprite* selected_ = nullptr;
  Sprite* disabled_ = nullptr;
};

}  // namespace engine
