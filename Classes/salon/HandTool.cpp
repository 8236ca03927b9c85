/*
 * One sprite serves for the tools drawn in the hand and is redressed when the tool changes. After
 * build, each follow call moves it, while take sets the picture, anchor and animation only on a
 * change. An empty shown_ means the sprite is parked and hidden, so park returns at once then.
 */
#include "HandTool.h"

#include "common/DesignSpace.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

void HandTool::build(Node* layer) {
  auto sprite = Sprite::create(salon::kHandTools.front().image);
  sprite->setScaleX(DesignSpace::sx());
  sprite->setScaleY(DesignSpace::sy());
  sprite->setPosition({salon::kParking.x, salon::kParking.y});
  sprite->setVisible(false);
  sprite_ = layer->addChild(std::move(sprite), salon::z::kPanel);
}

const salon::HandToolEntry* HandTool::entryFor(salon::Tool tool) {
  for (const salon::HandToolEntry& e : salon::kHandTools) {
    if (e.tool == tool) return &e;
  }
  return nullptr;
}

void HandTool::follow(salon::Tool tool, Vec2 p, float streamTurn, salon::Rgb tint) {
  const salon::HandToolEntry* entry = entryFor(tool);
  if (!entry) {
    park();
    return;
  }
  // Taking the same tool again on each move would restart the scissors' animation at its first
  // picture.
  if (shown_ != tool) take(*entry);
  sprite_->setPosition(p);
  if (entry->followsStream) sprite_->setRotation(streamTurn);
  // White undoes the bottle's tint, since the next tool uses the same sprite.
  sprite_->setColor(entry->tinted ? Color3B{tint.r, tint.g, tint.b} : Color3B{255, 255, 255});
}

void HandTool::take(const salon::HandToolEntry& entry) {
  shown_ = entry.tool;
  // The last tool's endless animation would otherwise go on replacing the new picture.
  sprite_->stopAllActions();
  sprite_->setDisplayFrame(SpriteFrame::fromFile(entry.image));
  sprite_->setAnchorPoint({entry.anchor.x, entry.anchor.y});
  sprite_->setRotation(entry.turn);
  sprite_->setVisible(true);
  if (entry.second) {
    sprite_->runAction(RepeatForever::create(
        Animate::create(Animation::fromFiles({entry.image, entry.second}, salon::kHandToolFrameSeconds))));
  }
}

void HandTool::park() {
  if (!shown_) return;
  shown_.reset();
  sprite_->stopAllActions();
  sprite_->setVisible(false);
  sprite_->setPosition({salon::kParking.x, salon::kParking.y});
}
