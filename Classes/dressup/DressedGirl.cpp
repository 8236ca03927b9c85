/*
 * Builds the girl as one body sprite whose children are her face, eyes, make-up and outfit layers,
 * so all of them are placed in body points and follow the body's position and scale. What she
 * wears is read from MakeUpChoices rather than kept here: showWorn redraws a layer from the stored
 * choice, while flyOn only animates a spare copy over it. build has to come first, because the
 * other members, apart from worn and holdAhead, use the sprites it creates.
 */
#include "DressedGirl.h"

#include <string>

#include "activity/GirlPicture.h"
#include "activity/MakeUpChoices.h"
#include "common/DesignSpace.h"
#include "common/GameGlobals.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

using namespace engine;
using namespace dressup;
using MakeUpChoices::Choice;

namespace {

Vec2 vec(Point p) { return {p.x, p.y}; }

// Any number outside 1 to 3 becomes girl 1, which keeps the picture names and the index into the
// four entries of kHairTint in range.
int girl() { return WhichCharacter >= 1 && WhichCharacter <= 3 ? WhichCharacter : 1; }

// Her own version of an outfit where she has one (her plain hair is her own hairstyle).
std::string outfitPicture(int category, int item) {
  return GirlPicture(pictureName(kOutfitPicture, category, item), girl());
}

}  // namespace

// The position is in body points and takes no screen scale, because the body already carries it.
Sprite* DressedGirl::addPart(const std::string& picture, const Part& part) {
  Sprite* sprite = body_->addChild(Sprite::create(GirlPicture(picture, girl())), part.z);
  sprite->setPosition(vec(part.at));
  return sprite;
}

void DressedGirl::build(Node* layer) {
  const int g = girl();
  body_ = layer->addChild(Sprite::create(pictureName(kBodyPicture, g)), kBodyZ);
  body_->setPosition(DesignSpace::pos(kBodyAt.x, kBodyAt.y));
  body_->setScale(DesignSpace::S());

  const std::string eyeBall = pictureName(kMakeUpPicture, kEyeBallLayer, MakeUpChoices::Read(Choice::kEyeBall));
  addPart(pictureName(kEarLeftPicture, g), kEarLeft);
  addPart(pictureName(kEarRightPicture, g), kEarRight);
  addPart(kEyeBackPicture, kEyeBack);
  addPart(pictureName(kMakeUpPicture, kShadowLayer, MakeUpChoices::Read(Choice::kEyeShadow)), kEyeShadow);
  addPart(pictureName(kMakeUpPicture, kLashesLayer, MakeUpChoices::Read(Choice::kEyeLashes)), kEyeLashes);
  addPart(pictureName(kMakeUpPicture, kLipsLayer, MakeUpChoices::Read(Choice::kLips)), kLips);
  addPart(kTeethPicture, kTeeth);
  addPart(pictureName(kMakeUpPicture, kBlushLayer, MakeUpChoices::Read(Choice::kBlush)), kBlush);
  addPart(kEyeBrowPicture, kEyeBrows);
  eyeLeft_ = addPart(eyeBall, kEyeBallLeft);
  eyeLeft_->setScale(kEyeBallScale);
  eyeRight_ = addPart(eyeBall, kEyeBallRight);
  eyeRight_->setScale(kEyeBallScale);
  // Both eyeballs use the same picture, so the right one is mirrored.
  eyeRight_->setFlipX(true);
  addPart(kEyeLinePicture, kEyeLine);
  addPart(pictureName(kFacePicture, g), kFace);

  for (int c = 1; c <= kCategoryCount; ++c) {
    layers_[c] = body_->addChild(Sprite::create(outfitPicture(c, worn(c))), kOutfitBuildZ);
    flying_[c] = body_->addChild(Sprite::create(outfitPicture(c, 0)), kFlyingZ);
    // Scale 0 keeps the copy out of sight until flyOn grows it; its plain-look picture is only a
    // placeholder that flyOn replaces.
    flying_[c]->setScale(0);
    tint(layers_[c], c, worn(c));
  }
  for (int c = 1; c <= kCategoryCount; ++c) {
    body_->reorderChild(layers_[c], kCategories[c].layerZ);
    layers_[c]->setPosition(vec(kCategories[c].layer));
  }
}

void DressedGirl::tint(Sprite* sprite, int category, int item) const {
  // Her own hair (the plain look) is drawn pale and takes her colour; hairdos have their own.
  const Rgb8 c = category == kHairCategory && item == 0 ? kHairTint[girl()] : Rgb8{255, 255, 255};
  // Set even when white, because the layer's sprite is reused: girl 1's hair colour (251, 70, 92)
  // would otherwise stay on a hairdo put on after her own hair.
  sprite->setColor({c.r, c.g, c.b});
}

Vec2 DressedGirl::toBody(Vec2 world) const { return body_->convertToNodeSpace(world); }

// A kept look reads the categories' item counts without this room's table.
static_assert([] {
  // Changing a count in one table alone stops the build: category 2 lowered from 7 items to 6
  // here, for instance, would no longer match kDressUpItems.
  for (int c = 0; c <= kCategoryCount; ++c) {
    if (kCategories[c].items != MakeUpChoices::kDressUpItems[c]) return false;
  }
  return kCategoryCount == MakeUpChoices::kDressUpCategories;
}());

// Reads the choice afresh on each call, so a newly picked item must be stored before showWorn can
// show it.
int DressedGirl::worn(int category) { return MakeUpChoices::DressUpItem(category, kCategories[category].items); }

void DressedGirl::showWorn(int category) {
  const int item = worn(category);
  layers_[category]->setDisplayFrame(SpriteFrame::fromFile(outfitPicture(category, item)));
  tint(layers_[category], category, item);
}

void DressedGirl::flyOn(int category, int item, Vec2 from) {
  Sprite* copy = flying_[category];
  // An earlier flight in the same category may still be running; its move and growth would compete
  // with the new ones.
  copy->stopAllActions();
  copy->setPosition(from);
  copy->setDisplayFrame(SpriteFrame::fromFile(outfitPicture(category, item)));
  // The copy grows to full size while it travels for 0.5 s to the layer's centre, then a
  // zero-length scale hides it again. The layer beneath is not changed here; that takes a call to
  // showWorn.
  copy->runAction(Sequence::create(
      Spawn::create(ScaleTo::create(kFlySeconds, 1), MoveTo::create(kFlySeconds, layers_[category]->position())),
      ScaleTo::create(0, 0)));
}

// Replacing the list releases this object's share of the earlier textures. The range may run past
// the category's end: items 6 to 10 of category 2 hold only 6 and 7, plus the plain look.
void DressedGirl::holdAhead(int category, int first, int last) {
  ahead_.clear();
  ahead_.push_back(Services::textures().get(outfitPicture(category, 0)));
  for (int item = first; item <= last && item <= kCategories[category].items; ++item) {
    ahead_.push_back(Services::textures().get(outfitPicture(category, item)));
  }
}

// The shift is added to the eyes' rest positions, not their current ones, so repeated calls do not
// add up. A finger 100 points right of the reference moves both eyes 0.6 points right.
void DressedGirl::glance(Vec2 bodyPoint) {
  const Vec2 reference{DesignSpace::W() / 2, DesignSpace::H() / 2 + kGlanceLift};
  const Vec2 d{(bodyPoint.x - reference.x) * kGlanceFactor, (bodyPoint.y - reference.y) * kGlanceFactor};
  eyeLeft_->setPosition({kEyeBallLeft.at.x + d.x, kEyeBallLeft.at.y + d.y});
  eyeRight_->setPosition({kEyeBallRight.at.x + d.x, kEyeBallRight.at.y + d.y});
}

void DressedGirl::lookBack() {
  // The two eyes start back together, so the left one answers for both; a repeated call during the
  // 0.2 s return starts no second move.
  if (eyeLeft_->isRunningAction()) return;
  eyeLeft_->runAction(MoveTo::create(kGlanceBackSeconds, vec(kEyeBallLeft.at)));
  eyeRight_->runAction(MoveTo::create(kGlanceBackSeconds, vec(kEyeBallRight.at)));
}
