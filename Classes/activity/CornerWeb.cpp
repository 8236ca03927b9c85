/*
 * Hangs cobwebs in the corners of the visible screen. Hang sets up each sprite's look once, and
 * place() works out size and position again on entering and on each screen change.
 */
#include "CornerWeb.h"

#include <cmath>

#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"

using namespace engine;

void CornerWeb::Hang(Node* parent, std::initializer_list<Spec> specs, int z) {
  for (const Spec& spec : specs) {
    auto web = makeNode<CornerWeb>();
    web->setDisplayFrame(SpriteFrame::fromFile(kPicture));
    web->spec_ = spec;
    // Rounded to the nearest step, so an alpha of 0.5 gives 128.
    web->setOpacity(static_cast<uint8_t>(std::lround(spec.alpha * 255)));
    const bool right = spec.corner == Corner::TopRight || spec.corner == Corner::BottomRight;
    const bool bottom = spec.corner == Corner::BottomLeft || spec.corner == Corner::BottomRight;
    // The picture is used unflipped at the top left; flip and anchor together put its own corner
    // on the screen's corner.
    web->setFlipX(right);
    web->setFlipY(bottom);
    web->setAnchorPoint({right ? 1.0f : 0.0f, bottom ? 0.0f : 1.0f});
    // place() needs the parent, so it comes after addChild.
    parent->addChild(std::move(web), z)->place();
  }
}

void CornerWeb::onEnter() {
  Sprite::onEnter();
  place();
}

void CornerWeb::onScreenChanged() {
  place();
  Sprite::onScreenChanged();
}

void CornerWeb::place() {
  const Node* holder = parent();
  const Size picture = contentSize();
  if (!holder || picture.width <= 0) return;
  const Rect screen = Services::director().screen().visible();
  const bool right = spec_.corner == Corner::TopRight || spec_.corner == Corner::BottomRight;
  const bool bottom = spec_.corner == Corner::BottomLeft || spec_.corner == Corner::BottomRight;
  const Vec2 corner{right ? screen.maxX() : screen.minX(), bottom ? screen.minY() : screen.maxY()};
  // Its size on the screen whatever its holder's scale.
  const AffineTransform toWorld = holder->nodeToWorldTransform();
  // The lengths of the transformed axes are the holder's scale on the screen, even if it is
  // rotated. Size 200 with a picture 100 wide under a holder scaled by 2 gives a scale of 1.
  const float holderX = std::hypot(toWorld.a, toWorld.b), holderY = std::hypot(toWorld.c, toWorld.d);
  setScaleX(holderX > 0 ? spec_.size / picture.width / holderX : 0);
  setScaleY(holderY > 0 ? spec_.size / picture.height / holderY : 0);
  setPosition(holder->convertToNodeSpace(corner));
}
