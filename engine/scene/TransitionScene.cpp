#include "engine/scene/TransitionScene.h"

#include "engine/base/EventLog.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"

namespace engine {

TransitionScene::TransitionScene(double duration, std::shared_ptr<Scene> incoming)
    : duration_(duration), in_(std::move(incoming)) {
  out_ = Services::director().runningSceneShared();
  if (!out_) out_ = Scene::create();
}

void TransitionScene::onEnter() {
  EventLog::emit({"transition", {{"to", in_->displayName()}, {"duration", duration_}}});
  Scene::onEnter();
  in_->onEnter();
}

void TransitionScene::onExit() {
  Scene::onExit();
  out_->onExit();
  in_->onEnterTransitionDidFinish();
}

void TransitionScene::onScreenChanged() {
  Scene::onScreenChanged();
  if (out_) out_->onScreenChanged();
  if (in_) in_->onScreenChanged();
}

void TransitionScene::cleanup() {
  Scene::cleanup();
  out_->cleanup();
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  // From the transition's second frame (its first carries the incoming scene's building).
  if (!in_->isVisible() && framesDrawn_++ > 0) {
    // Still hidden, it is visited without being drawn, before anything is: what it keeps
    // drawn offscreen (pictures made once and shown after) is made now, not in the frame it
    // first shows, and waits for no drawing of this frame.
    UnseenRenderer unseen;
    in_->setVisible(true);
    in_->visit(unseen, parentToWorld);
    in_->setVisible(false);
  }
  const std::optional<Rect> shown = shownArea();
  if (shown) renderer.setClip(*shown);
  out_->visit(renderer, parentToWorld);
  in_->visit(renderer, parentToWorld);
  if (shown) renderer.setClip(std::nullopt);
  Scene::visit(renderer, parentToWorld);
}

void TransitionScene::hideOutShowIn() {
  in_->setVisible(true);
  out_->setVisible(false);
}

void TransitionScene::finish() {
  in_->setVisible(true);
  out_->setVisible(false);
  Services::director().replaceScene(in_);
}

}  // namespace engine
