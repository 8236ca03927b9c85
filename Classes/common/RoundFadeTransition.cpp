/*
 * Runs the scene change as one action sequence on a mask that is a child of the transition.
 * onEnter sizes and adds the mask, which shrinks for half the duration; the scenes are swapped,
 * and it grows back for the other half before the transition finishes. shownArea reads the same
 * mask by its tag, so it has an answer only between onEnter and onExit.
 */
#include "RoundFadeTransition.h"

#include <algorithm>

#include "IrisMask.h"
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
  // Centred on the design area, and closed far enough to cover all the screen shows round it.
  auto mask = IrisMask::create(kMaskPicture);
  const Size win = Services::director().winSize();
  const Vec2 centre{win.width / 2, win.height / 2};
  mask->setPosition(centre);
  const Size size = mask->contentSize();
  const Rect screen = Services::director().screen().visible();
  // Twice the distance to the farther edge, so a centred mask reaches both sides: centre 384 with
  // a screen from -100 to 900 gives 2 * 516 = 1032.
  const float across = 2 * std::max(centre.x - screen.minX(), screen.maxX() - centre.x);
  const float down = 2 * std::max(centre.y - screen.minY(), screen.maxY() - centre.y);
  // Never below the picture's own size; an empty picture gives 1 instead of a division by zero.
  const float closed =
      size.width > 0 && size.height > 0 ? std::max({1.0f, across / size.width, down / size.height}) : 1.0f;
  // Tied to the closed scale, so a larger screen also starts wider: closed 1.5 opens at 25.5.
  const float open = 17.0f * closed;
  mask->setScale(open);
  // Keeps the incoming scene unseen until the swap at the closed point.
  inScene()->setVisible(false);
  addChild(std::move(mask), 2, kMaskTag);
  const double half = duration() / 2;
  // Fetched by tag because the pointer was moved into addChild.
  getChildByTag(kMaskTag)->runAction(
      Sequence::create(ScaleTo::create(half, closed), CallFunc::create([this] { hideOutShowIn(); }),
                       ScaleTo::create(half, open), CallFunc::create([this] { finish(); })));
}

std::optional<Rect> RoundFadeTransition::shownArea() const {
  const auto* mask = dynamic_cast<const IrisMask*>(getChildByTag(kMaskTag));
  return mask ? mask->uncovered() : std::nullopt;
}

void RoundFadeTransition::onExit() {
  TransitionScene::onExit();
  removeChildByTag(kMaskTag, false);
}
