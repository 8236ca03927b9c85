/*
 * Stacks the girl's face from the kFace rows and changes pictures, visibility and hair position as
 * make-up goes on or off. build has to run first: it fills sprites_, which the other methods index
 * by role without a check, then applies the stored choices through putOn and takeOff, and last
 * records where the eyes rest. Glances and the way back both work from that rest. The stored
 * choices are only read here; writing them is left to the caller.
 */
#include "MakeUpFace.h"

#include <string>

#include "activity/GirlPicture.h"
#include "common/DesignSpace.h"
#include "common/GameGlobals.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

using namespace engine;
using namespace MakeUpLayout;
using MakeUpChoices::Choice;

namespace {

void setPicture(Sprite* sprite, const std::string& file) { sprite->setDisplayFrame(SpriteFrame::fromFile(file)); }

Vec2 at(Point p) { return DesignSpace::pos(p.x, p.y); }

}  // namespace

void MakeUpFace::build(Node* scene) {
  Node* layer = scene->addChild(Layer::create(), 0);
  for (const FaceSprite& s : kFace) {
    const bool perGirl = s.role == Role::kFace || s.role == Role::kRightEar || s.role == Role::kLeftEar;
    const bool eyeBall = s.role == Role::kRightEyeBall || s.role == Role::kLeftEyeBall;
    // The face and ears take the girl's number, the eyeballs take 0 for the plain look, and the
    // remaining names have no %d and are used as they stand.
    auto sprite =
        Sprite::create(GirlPicture(perGirl || eyeBall ? formed(s.image, perGirl ? WhichCharacter : 0) : s.image));
    sprite->setPosition(at(s.at));
    sprite->setScaleX(s.scaleX * DesignSpace::sx());
    sprite->setScaleY(s.scaleY * DesignSpace::sy());
    sprites_[static_cast<int>(s.role)] = layer->addChild(std::move(sprite), s.z);
  }
  for (const Category& c : kCategories) showChoiceAtBuild(c);
  const auto eyes = eyeBalls();
  for (size_t i = 0; i < eyes.size(); ++i) eyeRest_[i] = eyes[i]->position();
}

void MakeUpFace::showChoiceAtBuild(const Category& category) {
  const int item = MakeUpChoices::Item(category.choice);
  if (category.choice == Choice::kHair && MakeUpChoices::Read(Choice::kHair) == 0) {
    // Nothing chosen, or hair 1 (both stored 0): she comes as she is.
    takeOff(category);
  } else if (item > 0) {
    putOn(category, item);
  } else if (category.choice != Choice::kEyeBall) {
    // The plain look is the taken-off one; the plain eyeball is the eyeball pattern with 0.
    takeOff(category);
  }
}

void MakeUpFace::putOn(const Category& category, int item) {
  if (category.choice == Choice::kHair) {
    showHair(item);
    return;
  }
  const std::string picture = formed(category.pattern, item);
  if (category.choice == Choice::kEyeBall) {
    for (Sprite* eye : eyeBalls()) setPicture(eye, picture);
    return;
  }
  Sprite* s = sprite(category.shows);
  setPicture(s, picture);
  // Eye shadow, earrings and blush have no taken-off picture and are hidden instead, so the sprite
  // has to be shown again here.
  s->setVisible(true);
  s->setOpacity(255);
}

void MakeUpFace::takeOff(const Category& category) {
  if (category.choice == Choice::kHair) {
    // Her own hair, in her own colour; hair 1 is another hairdo.
    showHair(1);
    // Has to follow showHair, which sets a picture of its own but also puts the hair back in place
    // and hides the two pieces.
    setPicture(sprite(Role::kHair), GirlPicture(formed(category.pattern, 1)));
    return;
  }
  if (category.choice == Choice::kEyeBall) {
    for (Sprite* eye : eyeBalls()) setPicture(eye, GirlPicture(category.takenOff));
    return;
  }
  if (category.takenOff) {
    setPicture(sprite(category.shows), GirlPicture(category.takenOff));
  } else {
    sprite(category.shows)->setVisible(false);
  }
}

void MakeUpFace::showHair(int picture) {
  Sprite* hair = sprite(Role::kHair);
  setPicture(hair, formed(kCategories[0].pattern, picture));
  // Set on every change, because the place depends on the style: after picture 2 at {321, 462},
  // picture 3 must return to {322, 460}.
  hair->setPosition(at(hairPlacement(picture)));
  const bool pieces = picture == MakeUpChoices::kHairWithPieces;
  sprite(Role::kHairPiece1)->setVisible(pieces);
  sprite(Role::kHairPiece2)->setVisible(pieces);
}

Vec2 MakeUpFace::particleOrigin(const Category& category) const { return sprite(category.particleFrom)->position(); }

void MakeUpFace::glanceAt(Vec2 point) {
  const auto eyes = eyeBalls();
  // Measured from the rest, not from where the eye is now, so repeated moves don't add up: a point
  // 100 to the right of the rest shifts the eye by 1.2.
  for (size_t i = 0; i < eyes.size(); ++i) eyes[i]->setPosition(eyeRest_[i] + (point - eyeRest_[i]) * kGlanceShare);
}

void MakeUpFace::eyesBackToRest() {
  const auto eyes = eyeBalls();
  for (size_t i = 0; i < eyes.size(); ++i) {
    eyes[i]->stopAllActions();
    eyes[i]->runAction(MoveTo::create(kGlanceBackSeconds, eyeRest_[i]));
  }
}

void MakeUpFace::eyesBackUnlessMoving() {
  // The left eye answers for both, as eyesBackToRest starts them together. Without this check,
  // repeated calls would restart the 0.2 s move each time.
  if (!sprite(Role::kLeftEyeBall)->isRunningAction()) eyesBackToRest();
}

std::array<Sprite*, 2> MakeUpFace::eyeBalls() const {
  return {sprite(Role::kLeftEyeBall), sprite(Role::kRightEyeBall)};
}
