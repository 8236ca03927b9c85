#include "LookViewer.h"

#include "LookBookLayout.h"
#include "activity/MenuAnimations.h"
#include "common/DesignSpace.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/EventLog.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace lookbook;

namespace {

constexpr const char* kGrowIn = "grow the picture in";
constexpr float kGrowInWithin = 0.5f;

Sprite* addAt(Node* parent, const char* picture, Point at, int z) {
  Sprite* s = parent->addChild(Sprite::create(picture), z);
  s->setPosition(DesignSpace::pos(at.x, at.y));
  s->setScale(DesignSpace::S());
  return s;
}

}  // namespace

void LookViewer::build(Node* layer) {
  root_ = layer->addChild(Node::create(), kViewerZ);
  root_->setHitGroup(true);  // over the pages: its buttons share the screen only among themselves
  addAt(root_, kFrame, kPictureAt, 1);
  close_ = addAt(root_, kClose, kCloseAt, 3);
  wear_ = addAt(root_, kWear, kWearAt, 3);
  share_ = addAt(root_, kShare, kShareAt, 3);
  remove_ = addAt(root_, kRemove, kRemoveAt, 3);
  for (Sprite* button : {close_, wear_, share_, remove_}) button->setTouchable(true);
  root_->setVisible(false);
}

bool LookViewer::isOpen() const { return root_ && root_->isVisible(); }

void LookViewer::open(const LookBookStore::Kept& look) {
  look_ = look;
  if (picture_) root_->removeChild(picture_);
  picture_ = nullptr;
  root_->setVisible(true);
  std::string problem;
  if (!LookBookStore::wholePng(look.picture, problem)) {
    // The frame and its buttons open all the same: it can still be worn again or removed.
    logf("look book: look %d shows no picture: %s", look.id, problem.c_str());
    return;
  }
  picture_ = root_->addChild(Sprite::create(look.picture), 2);
  picture_->setPosition(DesignSpace::pos(kPictureAt.x, kPictureAt.y));
  const float width = picture_->contentSize().width;
  // A look kept on a screen of another density still fills the same frame.
  const float scale = width > 0 ? kPictureScale * DesignSpace::W() / width : kPictureScale;
  picture_->setScale(scale * 0.6f);
  picture_->setVisible(false);
  // A whole look is too big to decode and send up inside one frame: the frame and its buttons
  // open at once, the picture grows in as soon as it can be drawn without a wait (or, should
  // it never be, after a moment, drawn as it is).
  root_->schedule(kGrowIn, [this, scale, waited = 0.0f](float dt) mutable {
    waited += dt;
    const Renderer* renderer = Renderer::active();
    const Texture* texture = picture_->texture();
    if (texture && renderer && !renderer->drawsAtOnce(*texture) && waited < kGrowInWithin) return;
    root_->unschedule(kGrowIn);
    picture_->setVisible(true);
    picture_->runAction(EaseBackOut::create(ScaleTo::create(kOpenSeconds, scale)));
  });
}

void LookViewer::close() {
  if (!root_) return;
  root_->unschedule(kGrowIn);
  root_->setVisible(false);
  if (picture_) root_->removeChild(picture_);
  picture_ = nullptr;
}

Sprite* LookViewer::sprite(Button button) const {
  switch (button) {
    case Button::kClose: return close_;
    case Button::kWear: return wear_;
    case Button::kShare: return share_;
    case Button::kRemove: return remove_;
    case Button::kNone: break;
  }
  return nullptr;
}

LookViewer::Button LookViewer::at(Vec2 point) const {
  for (Button b : {Button::kClose, Button::kWear, Button::kShare, Button::kRemove}) {
    if (sprite(b)->hitBox().contains(point)) return b;
  }
  return Button::kNone;
}

bool LookViewer::press(Button button) {
  Sprite* s = sprite(button);
  if (!s) return false;
  if (button == Button::kShare && s->isRunningAction()) return false;
  s->stopAllActions();
  s->setScale(DesignSpace::S());
  s->runAction(Spawn::create(MenuAnimations::Pulse(DesignSpace::S(), kShareLockSeconds / 2),
                             MoveBy::create(kShareLockSeconds, {0, 0})));
  return true;
}
