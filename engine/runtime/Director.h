#pragma once

#include <memory>

#include "engine/base/Geometry.h"
#include "engine/base/ScreenFit.h"
#include "engine/runtime/ActionManager.h"
#include "engine/runtime/KeypadDispatcher.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/Stage.h"
#include "engine/runtime/TouchDispatcher.h"

namespace engine {

class Renderer;
class Scene;  // only named: the scene layer, above this one, defines it

// Runs scenes and owns the per-frame machinery. Time passes only through step(dt).
class Director {
 public:
  // The process's director is one of its `Services`.
  Director() = default;
  ~Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  // The window in pixels, the insets of its system bars and cutout, and the design area
  // shown in it, fitted into the safe area by the smaller scale (see ScreenFit). A change
  // while a scene runs is logged and tells the running stage, which lays itself out again.
  void setWindowSize(Size pixels);
  Size windowSize() const { return windowSize_; }
  void setSafeInsets(Insets pixels);
  // Both at once, as a host reports a change: one new screen, not two.
  void setScreen(Size pixels, Insets insets);
  void setDesignSize(Size points);
  Size winSize() const { return designSize_; }
  const ScreenFit& screen() const { return screen_; }
  // Where the design area is drawn, in window pixels from the bottom-left corner.
  Rect designInWindow() const { return screen_.designInWindow(); }
  // Window pixels (y down, as platforms report them) to design points (y up).
  Vec2 windowToDesign(Vec2 pixel) const { return screen_.windowToDesign(pixel); }
  // Pixels per design point of what is drawn at run time (labels, render textures).
  float contentScale() const { return contentScale_; }
  void setContentScale(float pixelsPerPoint);

  void runWithScene(std::shared_ptr<Stage> scene) { replaceScene(std::move(scene)); }
  // Takes effect at the start of the next frame. Of several asked for before then, the first
  // is the one: two buttons hit at once change the scene once.
  void replaceScene(std::shared_ptr<Stage> scene);
  // What runs, as the caller's kind of stage: a scene unless asked for another (a caller of
  // these knows scenes; the director only runs stages).
  template <class S = Scene>
  S* runningScene() const {
    return dynamic_cast<S*>(running_.get());
  }
  template <class S = Scene>
  std::shared_ptr<S> runningSceneShared() const {
    return std::dynamic_pointer_cast<S>(running_);
  }
  bool isInTransition() const;

  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double animationInterval() const { return animationInterval_; }
  void setDisplayStats(bool on) { displayStats_ = on; }
  bool displayStats() const { return displayStats_; }

  // One frame: the pending scene, timers and updates, then actions. Does nothing while stopped.
  void step(double dt);
  void drawScene(Renderer& renderer);
  double totalTime() const { return totalTime_; }
  uint64_t frames() const { return frames_; }

  // The side, in points, the running scene's touch targets' hit areas grow to before a finger
  // comes down (where their neighbours leave room); 0 keeps them as drawn.
  void setMinimumHitSide(float points) { minimumHitSide_ = points; }
  float minimumHitSide() const { return minimumHitSide_; }
  // Input, in window pixels; dropped (but tracked) during transitions.
  void handleTouches(TouchPhase phase, const std::vector<std::pair<int, Vec2>>& pixels);
  // The platform's word that the next finger down is the first of a new gesture: every touch
  // still believed down lost its lift and is cancelled, so a lost lift cannot freeze input.
  void beginGesture() { touches_.beginGesture(); }
  void handleBackKey();

  Scheduler& scheduler() { return scheduler_; }
  ActionManager& actionManager() { return actions_; }
  TouchDispatcher& touchDispatcher() { return touches_; }
  KeypadDispatcher& keypadDispatcher() { return keypad_; }

 private:
  friend class Services;  // tears it down, scenes first
  void setNextScene();
  void teardown();

  // Declared before the scenes so that they outlive every node.
  Scheduler scheduler_;
  ActionManager actions_;
  TouchDispatcher touches_;
  KeypadDispatcher keypad_;

  void fitScreen();

  Size windowSize_{640, 1136};
  Size designSize_{320, 568};
  Insets insets_;
  ScreenFit screen_{windowSize_, designSize_};
  float contentScale_ = 2;
  float minimumHitSide_ = 0;
  std::shared_ptr<Stage> running_;
  std::shared_ptr<Stage> next_;
  bool animating_ = true;
  double animationInterval_ = 1.0 / 60;
  bool displayStats_ = false;
  double totalTime_ = 0;
  uint64_t frames_ = 0;
};

}  // namespace engine
