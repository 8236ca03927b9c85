#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "DressUpLayout.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
class Texture;
}  // namespace engine

// The chosen girl full length: her body with face, ears and eyes, the make-up chosen at the
// make-up table, and one outfit layer per category (with the copy that flies onto her when
// an item is put on).
class DressedGirl {
 public:
  // Builds her on `layer` from `WhichCharacter`, the make-up choices and the outfit choices.
  void build(engine::Node* layer);

  engine::Sprite* body() const { return body_; }
  engine::Vec2 toBody(engine::Vec2 world) const;

  // The item the girl wears in `category` (0 = its plain look).
  static int worn(int category);
  // Shows on category's layer what she wears in it.
  void showWorn(int category);
  // Item `item` of `category` flies from `from` (body points) onto her.
  void flyOn(int category, int item, engine::Vec2 from);
  // Holds the pictures of items first..last of `category` (and its plain look), decoded and
  // uploaded ahead of a tap, in place of those held before.
  void holdAhead(int category, int first, int last);

  // The eyes look after a finger at `bodyPoint`; lookBack returns them to rest.
  void glance(engine::Vec2 bodyPoint);
  void lookBack();

 private:
  engine::Sprite* addPart(const std::string& picture, const dressup::Part& part);
  void tint(engine::Sprite* sprite, int category, int item) const;

  engine::Sprite* body_ = nullptr;
  engine::Sprite* eyeLeft_ = nullptr;
  engine::Sprite* eyeRight_ = nullptr;
  std::array<engine::Sprite*, dressup::kCategoryCount + 1> layers_{};
  std::array<engine::Sprite*, dressup::kCategoryCount + 1> flying_{};
  std::vector<std::shared_ptr<engine::Texture>> ahead_;
};
