#include "engine/runtime/Director.h"

#include "engine/base/EventLog.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"

namespace engine {
namespace {

std::unique_ptr<Director>& slot() {
  static std::unique_ptr<Director> director;
  return director;
}

}  // namespace

Director& Director::instance() {
  auto& d = slot();
  if (!d) d = std::make_unique<Director>();
  return *d;
}

bool Director::exists() { return slot() != nullptr; }

void Director::reset() {
  auto& d = slot();
  if (!d) return;
  d->teardown();
  d.reset();
}

Director::~Director() = default;

void Director::teardown() {
  next_.reset();
  if (running_) {
    running_->onExit();
    running_->cleanup();
  }
  running_.reset();
}

Vec2 Director::windowToDesign(Vec2 pixel) const {
  const float w = windowSize_.width > 0 ? windowSize_.width : 1;
  const float h = windowSize_.height > 0 ? windowSize_.height : 1;
  return {pixel.x / w * designSize_.width, (h - pixel.y) / h * designSize_.height};
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
  if (scene && !next_) next_ = std::move(scene);
}

bool Director::isInTransition() const { return dynamic_cast<TransitionScene*>(running_.get()) != nullptr; }

void Director::setNextScene() {
  std::shared_ptr<Scene> next = std::move(next_);
  const auto* leavingTransition = dynamic_cast<TransitionScene*>(running_.get());
  const bool nextIsTransition = dynamic_cast<TransitionScene*>(next.get()) != nullptr;
  // A transition keeps the outgoing scene running until it finishes itself.
  if (running_ && (leavingTransition || !nextIsTransition)) {
    running_->onExit();
    running_->cleanup();
  }
  const bool alreadyEntered = leavingTransition && leavingTransition->inScene() == next.get();
  running_ = std::move(next);
  touches_.setEnabled(!nextIsTransition);
  if (!nextIsTransition) EventLog::emit({"scene", {{"name", running_->displayName()}}});
  if (!alreadyEntered) {
    running_->onEnter();
    running_->onEnterTransitionDidFinish();
  }
}

void Director::step(double dt) {
  if (!animating_) return;
  if (next_) setNextScene();
  totalTime_ += dt;
  ++frames_;
  scheduler_.update(dt);
  actions_.update(dt);
}

void Director::drawScene(Renderer& renderer) {
  if (running_) running_->visit(renderer, AffineTransform{});
}

void Director::handleTouches(TouchPhase phase, const std::vector<std::pair<int, Vec2>>& pixels) {
  std::vector<std::pair<int, Vec2>> points;
  points.reserve(pixels.size());
  for (const auto& [id, p] : pixels) points.emplace_back(id, windowToDesign(p));
  touches_.dispatch(phase, points);
}

void Director::handleBackKey() {
  if (running_ && !isInTransition()) keypad_.dispatchBack();
}

}  // namespace engine
