#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/runtime/Action.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/Target.h"

namespace engine {

class Renderer;

// The node factory: every node lives in a shared_ptr so that the scene graph can
// keep a node alive while a pass that reached it is still running.
template <class T, class... Args>
std::shared_ptr<T> makeNode(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

class Node : public Target {
 public:
  static constexpr int kNoTag = -1;
  using TimerCallback = std::function<void(float)>;

  Node() = default;
  ~Node() override;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  static std::shared_ptr<Node> create() { return makeNode<Node>(); }
  std::shared_ptr<Node> shared_from_this() { return std::static_pointer_cast<Node>(Target::shared_from_this()); }
  virtual const char* className() const { return "Node"; }

  // Tree. addChild hands the child to this node and returns it for the caller to keep;
  // a child that has a parent already (or none at all) is refused, logged, with null.
  template <class T>
  T* addChild(std::shared_ptr<T> child, int z = 0, int tag = kNoTag) {
    T* raw = child.get();
    return attachChild(std::move(child), z, tag) ? raw : nullptr;
  }
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  void reorderChild(Node* child, int z);
  Node* getChildByTag(int tag) const;
  template <class T>
  T* childByTag(int tag) const {
    return dynamic_cast<T*>(getChildByTag(tag));
  }
  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
  Node* parent() const { return parent_; }

  // Properties.
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  int zOrder() const { return z_; }
  Vec2 position() const { return position_; }
  virtual void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
  Vec2 anchorPoint() const { return anchor_; }
  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // The uniform scale; meaningful only when both axes agree.
  float scale() const { return scaleX_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  bool isVisible() const { return visible_; }
  virtual void setVisible(bool v) { visible_ = v; }
  uint8_t opacity() const { return opacity_; }
  virtual void setOpacity(uint8_t o) { opacity_ = o; }
  Color3B color() const { return color_; }
  virtual void setColor(Color3B c) { color_ = c; }
  Size contentSize() const { return contentSize_; }
  virtual void setContentSize(Size s) { contentSize_ = s; }
  // Layers and scenes position their lower-left corner; the anchor stays their pivot.
  bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
  void setIgnoreAnchorForPosition(bool v) { ignoreAnchor_ = v; }
  // Whether this node multiplies its parent's shown opacity into its own.
  void setCascadeOpacity(bool v) { cascadeOpacity_ = v; }
  // Opacity as drawn, after cascading from parents that ask for it.
  uint8_t displayedOpacity() const;
  // Whether this node and all its ancestors are visible.
  bool isVisibleInTree() const;

  // Spaces.
  AffineTransform nodeToParentTransform() const;
  AffineTransform nodeToWorldTransform() const;
  AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
  Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
  Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
  // The content rectangle transformed into the parent's space.
  Rect boundingBox() const;
  // The same in world space.
  Rect worldBoundingBox() const;

  // Touch targets. A touchable node is a piece a child taps (a button, a tool, an arrow); its
  // hit box is its bounding box grown by the outsets the scene's hit areas gave it (see
  // HitAreas), in its parent's space: where a tap on it counts.
  struct Outsets {
    float left = 0, right = 0, bottom = 0, top = 0;
  };
  void setTouchable(bool touchable) { touchable_ = touchable; }
  bool isTouchable() const { return touchable_; }
  // Whether it takes a touch now (a menu item of a disabled menu does not).
  virtual bool takesTouchesNow() const { return touchable_; }
  void setHitOutsets(Outsets o) { hitOutsets_ = o; }
  Outsets hitOutsets() const { return hitOutsets_; }
  // Where it stood (world points) when its hit area was last laid out with it at rest: a piece
  // on its way back to its place keeps that place from its neighbours meanwhile.
  void setHitRest(std::optional<Rect> box) { hitRest_ = box; }
  std::optional<Rect> hitRest() const { return hitRest_; }
  Rect hitBox() const;
  // A node whose touchables share the screen only among themselves (a popup over a scene):
  // their hit areas are settled apart from those of the rest. A scene is one.
  void setHitGroup(bool group) { hitGroup_ = group; }
  virtual bool isHitGroup() const { return hitGroup_; }

  // Lifecycle. onEnter starts timers and actions; onExit freezes them.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExit();
  // Drops this node's timers and actions and those of its subtree.
  virtual void cleanup();
  // The window or its safe area changed shape (a fold, a split screen resized, a taskbar):
  // what is placed by the screen's edges moves. Passed on to the children.
  virtual void onScreenChanged();
  bool isRunning() const { return running_; }

  // Actions.
  Action* runAction(std::unique_ptr<Action> action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  size_t numberOfRunningActions() const;
  bool isRunningAction() const { return numberOfRunningActions() > 0; }
  // Freezes and thaws this node's timers and actions where they are.
  void pauseSchedulerAndActions();
  void resumeSchedulerAndActions();

  // Scheduler. A key names one callback; scheduling a pending key replaces it.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float /*dt*/) {}
  void schedule(const std::string& key, TimerCallback callback, float interval = 0, unsigned repeat = kRepeatForever,
                float delay = 0);
  void scheduleOnce(const std::string& key, TimerCallback callback, float delay);
  void unschedule(const std::string& key);
  void unscheduleAllSelectors();
  bool isScheduled(const std::string& key) const;

  // Drawing: draws this node and its children in z-order.
  virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
  virtual void draw(Renderer& /*renderer*/, const AffineTransform& /*nodeToWorld*/) {}

  // What the runner's dumps show besides the common properties.
  virtual std::string textureName() const { return {}; }
  virtual std::string text() const { return {}; }

 protected:
  // Children that stay alive while a pass over them runs.
  std::vector<std::shared_ptr<Node>> childrenSnapshot() const { return children_; }

 private:
  bool attachChild(std::shared_ptr<Node> child, int z, int tag);
  void insertSorted(std::shared_ptr<Node> child);
  void detachChild(size_t index, bool cleanup);

  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;  // ascending z, ties in arrival order
  int tag_ = kNoTag;
  int z_ = 0;
  Vec2 position_;
  Vec2 anchor_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotation_ = 0;
  bool visible_ = true;
  uint8_t opacity_ = 255;
  Color3B color_ = kWhite;
  Size contentSize_;
  bool ignoreAnchor_ = false;
  bool cascadeOpacity_ = false;
  bool running_ = false;
  bool touchable_ = false;
  bool hitGroup_ = false;
  Outsets hitOutsets_;
  std::optional<Rect> hitRest_;
};

}  // namespace engine
