/*
 * Keeps a dimmed copy of the backdrop centred on the visible screen and large enough to cover it.
 * The placement is worked out again on entering the scene and on each screen change, and ends with
 * the sprite hidden when the bleed is enough.
 */
#include "ScreenFill.h"

#include <algorithm>
#include <cmath>

#include "common/ScreenBleed.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"

using namespace engine;

namespace {

constexpr int kUnderEverything = -100000;
// Dim enough that the room in the design area and its bleed read as the room, the fill as
// what lies beyond it.
constexpr Color3B kDimmed{110, 100, 125};

}  // namespace

void ScreenFill::Add(Node* parent, const std::string& picture) {
  auto fill = makeNode<ScreenFill>();
  fill->setDisplayFrame(SpriteFrame::fromFile(picture));
  fill->setColor(kDimmed);
  // Placed only after addChild, because place() returns early without a parent.
  parent->addChild(std::move(fill), kUnderEverything)->place();
}

void ScreenFill::onEnter() {
  Sprite::onEnter();
  place();
}

void ScreenFill::onScreenChanged() {
  place();
  Sprite::onScreenChanged();
}

void ScreenFill::place() {
  const Node* holder = parent();
  const Size picture = contentSize();
  if (!holder || picture.width <= 0 || picture.height <= 0) return;
  const Director& director = Services::director();
  const Rect screen = director.screen().visible();
  const Size design = director.winSize();
  using namespace screen_bleed;
  const bool bleedReaches = screen.minX() >= -kAcross && screen.maxX() <= design.width + kAcross &&
                            screen.minY() >= -kUpDown && screen.maxY() <= design.height + kUpDown;
  setVisible(!bleedReaches);
  if (bleedReaches) return;
  // The larger ratio covers both sides: a 1600x900 screen and an 800x600 picture give 2 and 1.5,
  // so 2 is used and 300 of the height falls outside.
  const float cover = std::max(screen.size.width / picture.width, screen.size.height / picture.height);
  // The same size on the screen whatever its holder's scale.
  const AffineTransform toWorld = holder->nodeToWorldTransform();
  // The lengths of the holder's transformed axes are its world scales. A holder at 0.5 turns a
  // cover of 2 into a scale of 4; a zero scale gives 0 instead of a division by zero.
  const float holderX = std::hypot(toWorld.a, toWorld.b), holderY = std::hypot(toWorld.c, toWorld.d);
  setScaleX(holderX > 0 ? cover / holderX : 0);
  setScaleY(holderY > 0 ? cover / holderY : 0);
  setPosition(
      holder->convertToNodeSpace({screen.origin.x + screen.size.width / 2, screen.origin.y + screen.size.height / 2}));
}
