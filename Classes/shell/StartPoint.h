#pragma once

#include <memory>
#include <string>

namespace engine {
class Scene;
}

// Where a launch begins: the splash, or straight in a named scene with a girl chosen and
// what the menus would have left on the way there (the music, the fade's picture kept), so
// that a scripted run about one activity need not walk the menus first.
class StartPoint {
 public:
  StartPoint() = default;
  StartPoint(std::string scene, int girl) : scene_(std::move(scene)), girl_(girl) {}

  // Whether the scene is one the game has and the girl one of its girls; says why not.
  bool valid(std::string& error) const;
  // Sets the state the menus would have set and makes the first scene (the splash when no
  // scene was named). Call once the activities are registered.
  std::shared_ptr<engine::Scene> enter() const;

 private:
  std::string scene_;
  int girl_ = 0;  // 0: the first girl, as the character selection's default
};
