#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Stands before what only a grown-up may do (taking looks out of the book): the host's
// parental gate where the game runs in the Android host, a plain confirmation on the screen
// elsewhere. Nothing happens until a grown-up agrees.
class GrownUpCheck {
 public:
  // The host's answer: "GrownUpAgreed" with the token of the question it agrees to.
  static constexpr const char* kHostAnswer = "GrownUpAgreed";
  static constexpr const char* kHostQuestion = "AskGrownUp";

  ~GrownUpCheck();
  void build(engine::Node* layer);
  // Asks; `agreed` runs once a grown-up said yes (never, if they did not).
  void ask(std::function<void()> agreed);
  // The confirmation is on the screen: it takes every tap.
  bool open() const;
  // A tap while open: yes agrees, anything else but the panel declines.
  void tap(engine::Vec2 point);
  void close();

  // The host's answer to question `token` (the runner's and the host's call into the game).
  static void HostAnswered(const std::string& token);

 private:
  engine::Sprite* panel_ = nullptr;
  engine::Sprite* yes_ = nullptr;
  engine::Sprite* no_ = nullptr;
  std::function<void()> agreed_;
};
