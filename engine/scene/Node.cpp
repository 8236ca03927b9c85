/*
 * Keeps a tree of nodes, moves them through their lifecycle and composes their transforms for
 * drawing and hit tests. A parent owns its children through shared pointers in a list sorted by z,
 * while a child points back with a plain pointer that attachChild sets and detachChild or the
 * parent's destructor clears. Timers and actions live in the director's scheduler and action
 * manager, filed under the node's address. running_ decides whether new ones start paused, and
 * onEnter and onExit resume and pause them. Passes over children walk a snapshot, since a handler
 * may change the list.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/base/EventLog.h"
#include "engine/runtime/ActionManager.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/Services.h"

namespace engine {
namespace {

// Shares one key space with schedule(); the leading control character keeps it apart from ordinary
// readable keys.
const std::string kUpdateKey = "\x01update";

Scheduler& scheduler() { return Services::director().scheduler(); }
ActionManager& actions() { return Services::director().actionManager(); }

}  // namespace

Node::~Node() {
  // The managers outlive every node they may still hold an entry for.
  if (Services::hasDirector()) {
    actions().removeAllActionsFromTarget(this);
    scheduler().unscheduleAllForTarget(this);
  }
  // A child can outlive this node when someone else holds it, so its back pointer must not be left
  // dangling.
  for (auto& child : children_) child->parent_ = nullptr;
}

bool Node::attachChild(std::shared_ptr<Node> child, int z, int tag) {
  const char* refusal = !child ? "there is none" : child->parent_ ? "it has a parent already" : nullptr;
  // A child with a parent is refused already, so the one node that can match on the way up is the
  // root of this tree, which may be this node itself.
  for (const Node* n = this; n && !refusal; n = n->parent_) {
    if (n == child.get()) refusal = "it would contain itself";
  }
  if (refusal) {
    logf("%s: cannot add %s as a child: %s", className(), child ? child->className() : "a child", refusal);
    return false;
  }
  child->z_ = z;
  // Without a tag argument, a tag set earlier through setTag stays.
  if (tag != kNoTag) child->tag_ = tag;
  child->parent_ = this;
  Node* raw = child.get();
  insertSorted(std::move(child));
  // In a running tree the child has missed the enter pass and gets both calls now. Otherwise it
  // waits for this node's own onEnter.
  if (running_) {
    raw->onEnter();
    raw->onEnterTransitionDidFinish();
  }
  return true;
}

void Node::insertSorted(std::shared_ptr<Node> child) {
  const int z = child->z_;
  // upper_bound lands behind equal values: adding z 0 to children at 0, 0, 5 puts the new one at
  // index 2.
  const auto at = std::upper_bound(children_.begin(), children_.end(), z,
                                   [](int value, const std::shared_ptr<Node>& n) { return value < n->z_; });
  children_.insert(at, std::move(child));
}

void Node::detachChild(size_t index, bool cleanup) {
  std::shared_ptr<Node> child = children_[index];  // alive until the end of this call
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  // The child has left the list but still knows its parent here, so its handlers can use parent(),
  // and a removeFromParent from within them finds nothing to remove twice.
  if (child->running_) child->onExit();
  if (cleanup) child->cleanup();
  child->parent_ = nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) {
      detachChild(i, cleanup);
      // The index and size are stale after the removal, so the loop must not go on. A node that is
      // not a direct child is ignored.
      return;
    }
  }
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup) {
  // The parent's list may hold the last reference, in which case this node is destroyed before the
  // call returns.
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int z) {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) {
      // Holds the child through the erase. It changes place without leaving the tree, so no onExit
      // or onEnter runs, and it lands behind others of the same z.
      std::shared_ptr<Node> keep = children_[i];
      children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
      keep->z_ = z;
      insertSorted(std::move(keep));
      return;
    }
  }
}

Node* Node::getChildByTag(int tag) const {
  // Looks at direct children only; among duplicates the lowest in z-order wins.
  for (const auto& child : children_) {
    if (child->tag_ == tag) return child.get();
  }
  return nullptr;
}

uint8_t Node::displayedOpacity() const {
  if (!cascadeOpacity_ || !parent_) return opacity_;
  // Recurses up to the first node that does not cascade. Opacity 128 under a parent shown at 128
  // gives 128 * 128 / 255 = 64, rounded down.
  return static_cast<uint8_t>(opacity_ * parent_->displayedOpacity() / 255);
}

bool Node::isVisibleInTree() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!n->visible_) return false;
  }
  return true;
}

AffineTransform Node::nodeToParentTransform() const {
  const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  // With content 100 by 50 and anchor 0.5, the pivot is (50, 25). Ignoring the anchor at position
  // (10, 10) moves the pivot to (60, 35), so the unscaled lower-left corner lands on (10, 10).
  const Vec2 origin = ignoreAnchor_ ? position_ + pivot : position_;
  // Applied from right to left: the pivot goes to the origin, then scale, rotation and placement,
  // so the node turns and scales about its anchor.
  return AffineTransform::translation(origin) * AffineTransform::rotation(rotation_) *
         AffineTransform::scaling(scaleX_, scaleY_) * AffineTransform::translation(Vec2{0, 0} - pivot);
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform t = nodeToParentTransform();
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

Rect Node::boundingBox() const {
  return nodeToParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

Rect Node::hitBox() const {
  const Rect box = boundingBox();
  const Outsets& o = hitOutsets_;
  // Outsets are in the parent's units, untouched by this node's scale. A box at x 10, 40 wide,
  // with left 5 and right 3 becomes x 5, 48 wide.
  return {box.minX() - o.left, box.minY() - o.bottom, box.size.width + o.left + o.right,
          box.size.height + o.bottom + o.top};
}

Rect Node::worldBoundingBox() const {
  return nodeToWorldTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

void Node::onEnter() {
  // Set before the pass: a child added by a handler is then entered by attachChild, and as it is
  // not in the snapshot it is not entered again below.
  running_ = true;
  scheduler().resumeTarget(this);
  actions().resumeTarget(this);
  for (const auto& child : childrenSnapshot()) {
    // An earlier sibling's handler may have removed this child; the snapshot keeps it alive, but
    // it must not be entered.
    if (child->parent_ == this) child->onEnter();
  }
}

void Node::onEnterTransitionDidFinish() {
  for (const auto& child : childrenSnapshot()) {
    if (child->parent_ == this) child->onEnterTransitionDidFinish();
  }
}

void Node::onExit() {
  running_ = false;
  scheduler().pauseTarget(this);
  actions().pauseTarget(this);
  for (const auto& child : childrenSnapshot()) {
    if (child->parent_ == this) child->onExit();
  }
}

void Node::onScreenChanged() {
  for (const auto& child : childrenSnapshot()) child->onScreenChanged();
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllSelectors();
  for (const auto& child : childrenSnapshot()) child->cleanup();
}

Action* Node::runAction(std::unique_ptr<Action> action) {
  return actions().addAction(std::move(action), this, !running_);
}

void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actions().removeAction(action); }
void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }
size_t Node::numberOfRunningActions() const { return actions().numberOfRunningActions(this); }

void Node::pauseSchedulerAndActions() {
  scheduler().pauseTarget(this, true);
  actions().pauseTarget(this, true);
}

void Node::resumeSchedulerAndActions() {
  scheduler().resumeTarget(this, true);
  actions().resumeTarget(this, true);
}

void Node::scheduleUpdate() {
  // The callback holds a plain this, which is why the destructor has to unschedule it.
  scheduler().schedule(
      this, kUpdateKey, [this](float dt) { update(dt); }, 0, kRepeatForever, 0, !running_);
}

void Node::unscheduleUpdate() { scheduler().unschedule(this, kUpdateKey); }

void Node::schedule(const std::string& key, TimerCallback callback, float interval, unsigned repeat, float delay) {
  scheduler().schedule(this, key, std::move(callback), interval, repeat, delay, !running_);
}

void Node::scheduleOnce(const std::string& key, TimerCallback callback, float delay) {
  schedule(key, std::move(callback), 0, 0, delay);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(this, key); }
void Node::unscheduleAllSelectors() { scheduler().unscheduleAllForTarget(this); }
bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(this, key); }

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  if (!visible_) return;
  const AffineTransform toWorld = parentToWorld * nodeToParentTransform();
  const auto kids = childrenSnapshot();
  size_t i = 0;
  // The children are sorted, so one index splits them: with z -1, 0 and 2, the order is -1, this
  // node, 0, 2.
  for (; i < kids.size() && kids[i]->z_ < 0; ++i) kids[i]->visit(renderer, toWorld);
  draw(renderer, toWorld);
  for (; i < kids.size(); ++i) kids[i]->visit(renderer, toWorld);
}

}  // namespace engine
