/*
 * Lays out a row of touchable category buttons, tells which one a point hits and marks the chosen
 * one with an endless pulse. build has to run first, since the other methods use the sprites it
 * stores. The selection is not stored here, so select depends on the caller for the button to
 * quiet.
 */
#include "CategoryThumbnails.h"

#include "common/DesignSpace.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace dressup;

void CategoryThumbnails::build(Node* layer) {
  for (int c = 1; c <= kCategoryCount; ++c) {
    Sprite* thumb = layer->addChild(Sprite::create(pictureName(kThumbPicture, c)), kThumbZ);
    thumb->setScale(DesignSpace::S());
    thumb->setTouchable(true);
    // Centres run from canvas x 78 for category 1 to 78 + 120 * 5 = 678 for category 6.
    thumb->setPosition(DesignSpace::pos(kFirstThumb.x + kThumbStep * (c - 1), kFirstThumb.y));
    thumbs_[c] = thumb;
  }
  pulse(thumbs_[1]);
}

void CategoryThumbnails::pulse(Sprite* thumb) {
  const float s = DesignSpace::S();
  thumb->runAction(RepeatForever::create(
      Sequence::create(ScaleTo::create(kPulseSeconds, kPulseScale * s), ScaleTo::create(kPulseSeconds, s))));
}

int CategoryThumbnails::at(Vec2 point) const {
  for (int c = 1; c <= kCategoryCount; ++c) {
    if (thumbs_[c]->hitBox().contains(point)) return c;
  }
  return 0;
}

void CategoryThumbnails::select(int from, int to) {
  // The pulse never ends by itself and would overwrite the scale set next. Stopping can leave the
  // button at any size between 0.9 S and S, hence the reset.
  thumbs_[from]->stopAllActions();
  thumbs_[from]->setScale(DesignSpace::S());
  pulse(thumbs_[to]);
}

void CategoryThumbnails::leave() {
  for (int c = 1; c <= kCategoryCount; ++c) {
    Sprite* thumb = thumbs_[c];
    thumb->runAction(MoveTo::create(kLeaveSeconds, {thumb->position().x, DesignSpace::pos(0, kThumbGoneY).y}));
  }
}
