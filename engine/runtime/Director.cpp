/*
 * Advances the game a frame at a time: step() swaps in a pending stage, then moves timers, actions
 * and audio on, and drawScene() draws the stage and uploads waiting pictures. Window size, insets
 * and design size feed one screen fit, which also turns touch pixels into design points. A
 * requested stage waits in next_ until a later step(), so timers and actions never see the running
 * one replaced midway through their updates.
 */
#include "engine/runtime/Director.h"

#include <cmath>

#include "engine/audio/AudioPlayer.h"
#include "engine/base/EventLog.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"

namespace engine {
namespace {

// 2 MiB: a 1024 by 1024 picture at four bytes a pixel is 4 MiB, so it takes about two frames.
constexpr size_t kUploadBytesPerFrame = 2u << 20;

}  // namespace

Director::~Director() = default;

// The pending stage is dropped without ever being entered; the running one leaves while running_
// still holds it.
void Director::teardown() {
  next_.reset();
  if (running_) running_->leaveStage();
  running_.reset();
}

void Director::setWindowSize(Size pixels) {
  windowSize_ = pixels;
  fitScreen();
}

void Director::setSafeInsets(Insets pixels) {
  insets_ = pixels;
  fitScreen();
}

void Director::setScreen(Size pixels, Insets insets) {
  windowSize_ = pixels;
  insets_ = insets;
  fitScreen();
}

void Director::setDesignSize(Size points) {
  designSize_ = points;
  fitScreen();
}

void Director::fitScreen() {
  const ScreenFit fitted(windowSize_, designSize_, insets_);
  if (fitted == screen_) return;
  screen_ = fitted;
  if (!running_) return;
  const Rect safe = screen_.safe();
  // Rounds to hundredths, so 33.333 is logged as 33.33.
  auto rounded = [](float v) { return std::round(v * 100) / 100.0; };
  EventLog::emit({"screen",
                  {{"width", static_cast<int64_t>(windowSize_.width)},
                   {"height", static_cast<int64_t>(windowSize_.height)},
                   {"safe_x", rounded(safe.origin.x)},
                   {"safe_y", rounded(safe.origin.y)},
                   {"safe_width", rounded(safe.size.width)},
                   {"safe_height", rounded(safe.size.height)}}});
  running_->screenChanged();
}

void Director::setContentScale(float pixelsPerPoint) { contentScale_ = pixelsPerPoint > 0 ? pixelsPerPoint : 1; }

void Director::replaceScene(std::shared_ptr<Stage> scene) {
  if (scene && !next_) next_ = std::move(scene);
}

bool Director::isInTransition() const { return running_ && running_->isTransition(); }

// Needs next_ to be set. Moving it out first empties the slot, so a stage that asks for another
// while entering gets it on the following step.
void Director::setNextScene() {
  std::shared_ptr<Stage> next = std::move(next_);
  const bool leavingTransition = running_ && running_->isTransition();
  const bool nextIsTransition = next->isTransition();
  // A transition keeps the outgoing scene running until it finishes itself.
  if (running_ && (leavingTransition || !nextIsTransition)) running_->leaveStage();
  // Compared before running_ is overwritten: a transition's incoming stage was entered during the
  // transition and must not be entered twice.
  const bool alreadyEntered = leavingTransition && running_->incomingStage() == next.get();
  running_ = std::move(next);
  touches_.setEnabled(!nextIsTransition);
  if (!nextIsTransition) EventLog::emit({"scene", {{"name", running_->stageName()}}});
  if (!alreadyEntered) running_->enterStage();
  // The scene that left may have held the last use of some pictures.
  if (!nextIsTransition) Services::textures().removeUnused();
}

void Director::step(double dt) {
  // While stopped, a pending stage waits too.
  if (!animating_) return;
  if (next_) setNextScene();
  totalTime_ += dt;
  ++frames_;
  scheduler_.update(dt);
  actions_.update(dt);
  Services::audio().advance(dt);
}

void Director::drawScene(Renderer& renderer) {
  if (running_) running_->drawStage(renderer);
  // Pictures decoded ahead go up a few a frame, so that no frame uploads a whole scene.
  Services::textures().uploadAhead(renderer, kUploadBytesPerFrame);
}

void Director::handleTouches(TouchPhase phase, const std::vector<std::pair<int, Vec2>>& pixels) {
  std::vector<std::pair<int, Vec2>> points;
  points.reserve(pixels.size());
  for (const auto& [id, p] : pixels) points.emplace_back(id, windowToDesign(p));
  // Hit areas follow the pictures where they stand now.
  if (phase == TouchPhase::Began && running_ && !isInTransition()) running_->settleHitAreas(minimumHitSide_);
  touches_.dispatch(phase, points);
}

void Director::handleBackKey() {
  if (running_ && !isInTransition()) keypad_.dispatchBack();
}

}  // namespace engine
