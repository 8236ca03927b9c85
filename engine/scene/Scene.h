#pragma once

#include <string>

#include "engine/runtime/Stage.h"
#include "engine/scene/Node.h"

namespace engine {

// The root of what the director shows.
class Scene : public Node, public Stage {
 public:
  Scene();
  static std::shared_ptr<Scene> create() { return makeNode<Scene>(); }
  // A new scene holding `layer`; an empty one when the layer could not be made.
  static std::shared_ptr<Scene> wrapping(std::shared_ptr<Node> layer);
  const char* className() const override { return "Scene"; }
  bool isHitGroup() const override { return true; }
  // How logs name the scene: a plain scene goes by the class of the layer it wraps.
  std::string displayName() const;

  void enterStage() override;
  void leaveStage() override;
  void drawStage(Renderer& renderer) override;
  void screenChanged() override { onScreenChanged(); }
  void settleHitAreas(float minimumSide) override;
  std::string stageName() const override { return displayName(); }
};

}  // namespace engine
