/*
 * Builds the girl as a stack of sprites on one layer that swells and shrinks without end, and
 * moves her eyeballs with the finger. The sprite table drives it: a row's index is both its Part
 * and its slot in sprites_, and its point is the place the eyes return to. build must run before
 * the eyes are moved, as it fills those slots.
 */
#include "SalonCharacter.h"

#include <cstdio>
#include <string>

#include "activity/GirlPicture.h"
#include "common/DesignSpace.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Share of the finger's distance from the centre that an eyeball moves: 200 units to the right
// shifts it by 5.
constexpr float kEyeFollow = 0.025f;

Vec2 restOf(salon::Part part) {
  const salon::Point p = salon::kCharacterSprites[static_cast<size_t>(part)].at;
  return DesignSpace::pos(p.x, p.y);
}

}  // namespace

std::string SalonCharacter::imageOf(const char* pattern, int girl) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, girl);
  return name;
}

void SalonCharacter::build(Node* salon, int girl) {
  girl_ = girl;
  auto layer = Layer::create();
  // The anchor at the bottom centre keeps the layer's lower edge still while it breathes.
  layer->setAnchorPoint({0.5f, 0});
  layer_ = salon->addChild(std::move(layer), salon::z::kCharacter);
  layer_->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(salon::kBreathSeconds, salon::kBreathScale),
                                                           ScaleTo::create(salon::kBreathSeconds, 1.0f))));
  for (size_t i = 0; i < salon::kCharacterSprites.size(); ++i) {
    const salon::CharacterSprite& entry = salon::kCharacterSprites[i];
    auto sprite =
        Sprite::create(entry.perGirl ? imageOf(entry.image, girl) : GirlPicture(imageOf(entry.image, 1), girl));
    sprite->setPosition(DesignSpace::pos(entry.at.x, entry.at.y));
    sprite->setScaleX(DesignSpace::sx());
    sprite->setScaleY(DesignSpace::sy());
    // This comes after the position and scale are set, because showOnly reads both to work out the
    // shift.
    if (entry.part == salon::Part::Body) showOnly(*sprite, salon::kBodyShown);
    sprites_[i] = layer_->addChild(std::move(sprite), salon::kCharacterSpriteZ);
  }
}

void SalonCharacter::showOnly(Sprite& sprite, const salon::Shares& part) {
  // The part keeps its place: the sprite's centre moves to the part's centre.
  const Rect whole = sprite.textureRect();
  const Rect shown{whole.minX() + part.x * whole.size.width, whole.minY() + part.y * whole.size.height,
                   part.width * whole.size.width, part.height * whole.size.height};
  // With kBodyShown on a 100 x 200 picture, the part is 30 x 94 and its centre moves by 50 - 50 =
  // 0 across and 100 - 47 = 53 up, before scaling.
  const Vec2 offset{shown.minX() + shown.size.width / 2 - (whole.minX() + whole.size.width / 2),
                    (whole.minY() + whole.size.height / 2) - (shown.minY() + shown.size.height / 2)};  // rows top-down
  sprite.setTextureRect(shown);
  sprite.setPosition(sprite.position().x + offset.x * sprite.scaleX(),
                     sprite.position().y + offset.y * sprite.scaleY());
}

void SalonCharacter::lookAt(Vec2 p, Vec2 centre) {
  for (salon::Part part : {salon::Part::EyeBallL, salon::Part::EyeBallR}) {
    Sprite* eye = sprite(part);
    eye->stopAllActions();
    const Vec2 rest = restOf(part);
    // Measured from the rest point, not from where the eye is now, so repeated moves don't add up.
    eye->setPosition(rest.x + kEyeFollow * (p.x - centre.x), rest.y + kEyeFollow * (p.y - centre.y));
  }
}

void SalonCharacter::lookAhead() {
  for (salon::Part part : {salon::Part::EyeBallL, salon::Part::EyeBallR}) sprite(part)->setPosition(restOf(part));
}
