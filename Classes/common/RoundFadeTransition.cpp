#include "RoundFadeTransition.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Sprite.h"

using namespace engine;

RoundFadeTransition::RoundFadeTransition(double duration, std::shared_ptr<Scene> incoming, Color3B fill)
    : TransitionScene(duration, std::move(incoming)), fill_(fill) {}

std::shared_ptr<RoundFadeTransition> RoundFadeTransition::create(double duration, std::shared_ptr<Scene> incoming) {
  return create(duration, std::move(incoming), kBlack);
}

std::shared_ptr<RoundFadeTransition> RoundFadeTransition::create(double duration, std::shared_ptr<Scene> incoming,
                                                                 Color3B fill) {
  if (!incoming) return nullptr;
  return makeNode<RoundFadeTransition>(duration, std::move(incoming), fill);
}

void RoundFadeTransition::onEnter() {
  TransitionScene::onEnter();
  // Centred on the screen in design points (which is where the window's centre is shown).
  auto mask = Sprite::create(kMaskPicture);
  const Size win = Services::director().winSize();
  mask->setPosition({win.width / 2, win.height / 2});
  mask->setScale(17.0f);
  inScene()->setVisible(false);
  addChild(std::move(mask), 2, kMaskTag);
  const double half = duration() / 2;
  getChildByTag(kMaskTag)->runAction(
      Sequence::create(ScaleTo::create(half, 1.0f), CallFunc::create([this] { hideOutShowIn(); }),
                       ScaleTo::create(half, 17.0f), CallFunc::create([this] { finish(); })));
}

void RoundFadeTransition::onExit() {
  TransitionScene::onExit();
  removeChildByTag(kMaskTag, false);
}
