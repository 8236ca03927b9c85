/*
 * Carries the director's stage calls over to the node tree, drawing it from the identity transform
 * and settling hit areas against the visible and safe screen.
 */
#include "engine/scene/Scene.h"

#include <cstring>

#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/scene/HitAreas.h"

namespace engine {

Scene::Scene() {
  setIgnoreAnchorForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Services::director().winSize());
}

void Scene::enterStage() {
  // TransitionScene makes these two calls apart, the second only when it exits.
  onEnter();
  onEnterTransitionDidFinish();
}

void Scene::leaveStage() {
  onExit();
  cleanup();
}

void Scene::drawStage(Renderer& renderer) { visit(renderer, AffineTransform{}); }

void Scene::settleHitAreas(float minimumSide) {
  const ScreenFit& screen = Services::director().screen();
  HitAreas::Settle(*this, minimumSide, screen.visible(), screen.safe());
}

std::shared_ptr<Scene> Scene::wrapping(std::shared_ptr<Node> layer) {
  auto scene = create();
  scene->addChild(std::move(layer));
  return scene;
}

std::string Scene::displayName() const {
  // Compared by text, so a subclass overriding className() keeps its own name.
  if (std::strcmp(className(), "Scene") != 0 || children().empty()) return className();
  return children().front()->className();
}

}  // namespace engine
