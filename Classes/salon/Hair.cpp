/*
 * Creates the strands at the roots given by the style tables and later gives them their turn,
 * length and kind from the same tables. build comes first: the style and setKind need its sprites
 * and images. The records here hold plain pointers to sprites that the layer owns.
 */
#include "Hair.h"

#include <cmath>

#include "HairPicture.h"
#include "HairStyleTable.h"
#include "SalonLayout.h"
#include "StrandImages.h"
#include "StrandSprite.h"
#include "common/DesignSpace.h"

using namespace engine;

namespace {

// The girl's own hair colour; any other girl keeps the pale picture.
Color3B hairColour(int girl) {
  // Girls count from 1, so girl 1 reads entry 0. Zero, a negative number or one past the table
  // gives white, which leaves the picture untinted.
  if (girl < 1 || girl > static_cast<int>(salon::kHairColours.size())) return kWhite;
  const salon::Rgb c = salon::kHairColours[girl - 1];
  return {c.r, c.g, c.b};
}

template <size_t N>
void grow(std::vector<Hair::Strand>& set, const std::array<salon::StrandRow, N>& rows, Node* layer,
          const std::shared_ptr<const StrandImages>& images, Color3B tint, int z) {
  set.clear();
  set.reserve(N);
  for (const salon::StrandRow& row : rows) {
    auto sprite = StrandSprite::create(images, salon::kStraight);
    sprite->setPosition(DesignSpace::pos(row.x, row.y));
    sprite->setScaleX(DesignSpace::sx());
    sprite->setScaleY(DesignSpace::sy());
    sprite->setAnchorPoint({salon::kStrandAnchor.x, salon::kStrandAnchor.y});
    sprite->setColor(tint);
    // The pictures' tips fall to the right: a strand leaning left is mirrored, so that every
    // tip falls away from the parting.
    sprite->setFlipX(std::fmod(row.rotation, 360.0f) > 180);
    set.push_back({layer->addChild(std::move(sprite), z), salon::kStraight, 0, false});
  }
}

template <size_t N>
void style(std::vector<Hair::Strand>& set, const std::array<salon::StrandRow, N>& rows) {
  for (size_t i = 0; i < set.size() && i < N; ++i) {
    set[i].sprite->setRotation(rows[i].rotation);
    // k is a share of the full length: 0.5 makes the strand half as long as grow left it.
    set[i].sprite->setScaleY(rows[i].k * DesignSpace::sy());
    set[i].kind = rows[i].kind;
  }
}

}  // namespace

void Hair::build(Node* layer, int girl) {
  images_ = StrandImages::load();
  const Color3B tint = hairColour(girl);
  grow(front_, salon::kFrontStyle, layer, images_, tint, salon::kFrontStrandZ);
  grow(back_, salon::kBackStyle, layer, images_, tint, salon::kBackStrandZ);
  picture_ = HairPicture::attach(layer);
}

void Hair::SetDefaultHait() {
  style(front_, salon::kFrontStyle);
  style(back_, salon::kBackStyle);
  // style only records the kind, so the matching picture is set in this second pass.
  for (auto* set : {&front_, &back_}) {
    for (Strand& s : *set) setKind(s, s.kind);
  }
  // Taken last, so that the remembered turns are those of the finished style.
  SetPreviousRotation();
}

void Hair::SetPreviousRotation() {
  for (auto* set : {&front_, &back_}) {
    for (Strand& s : *set) s.previousRotation = s.sprite->rotation();
  }
}

void Hair::setKind(Strand& strand, int kind) const {
  strand.kind = kind;
  strand.sprite->setDisplayFrame(images_->frame(kind));
}

void Hair::settle() {
  for (auto* set : {&front_, &back_}) {
    for (Strand& s : *set) {
      s.sprite->stopAllActions();
      s.combMark = false;
    }
  }
}
