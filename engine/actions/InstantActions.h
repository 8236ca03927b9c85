/*
 * Declares actions that do their whole work in a single execute() and have no progress to follow.
 * Whatever one needs, a position or a function, is given to create() and kept in the object until
 * execute() uses it on the node it runs on. Each create() returns a unique_ptr, so the caller owns
 * the new action.
 */
#pragma once

// The instant actions, one family in one file pair.

#include <functional>
#include <memory>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

class Show : public ActionInstant {
 public:
  static std::unique_ptr<Show> create() { return std::make_unique<Show>(); }
  void execute() override;
};

class Hide : public ActionInstant {
 public:
  static std::unique_ptr<Hide> create() { return std::make_unique<Hide>(); }
  void execute() override;
};

// Sets the position outright, whatever the node's position was before.
class Place : public ActionInstant {
 public:
  explicit Place(Vec2 p) : to_(p) {}
  static std::unique_ptr<Place> create(Vec2 p) { return std::make_unique<Place>(p); }
  void execute() override;

 private:
  Vec2 to_;
};

// Removes its node from the parent, with cleanup.
class RemoveSelf : public ActionInstant {
 public:
  static std::unique_ptr<RemoveSelf> create() { return std::make_unique<RemoveSelf>(); }
  void execute() override;
};

// Calls a function that takes no arguments. What the function captures lives as long as the
// action, and anything captured by reference must outlive it.
class CallFunc : public ActionInstant {
 public:
  explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
  static std::unique_ptr<CallFunc> create(std::function<void()> fn) {
    return std::make_unique<CallFunc>(std::move(fn));
  }
  void execute() override;

 private:
  std::function<void()> fn_;
};

// A call-back that is handed the node running it.
class CallFuncN : public ActionInstant {
 public:
  explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
  static std::unique_ptr<CallFuncN> create(std::function<void(Node*)> fn) {
    return std::make_unique<CallFuncN>(std::move(fn));
  }
  void execute() override;

 private:
  std::function<void(Node*)> fn_;
};

}  // namespace engine
