#include "HairPicture.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "HairPictureNode.h"
#include "SalonLayout.h"
#include "StrandSprite.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"

using namespace engine;

std::shared_ptr<HairPicture> HairPicture::attach(Node* layer) {
  auto picture = std::make_shared<HairPicture>();
  picture->layer_ = layer;
  // The tiles are brought up to date before anything else of the layer's parent is drawn:
  // copied out of their canvas there, they make no drawing wait but the tiles' own.
  layer->parent()->addChild(HairPictureNode::create(picture, HairPictureNode::Part::Refresh),
                            std::numeric_limits<int>::min());
  layer->addChild(HairPictureNode::create(picture, HairPictureNode::Part::Back), std::numeric_limits<int>::min());
  layer->addChild(HairPictureNode::create(picture, HairPictureNode::Part::Front), std::numeric_limits<int>::max());
  return picture;
}

AffineTransform HairPicture::unbreathed(const AffineTransform& layerToWorld) const {
  const Vec2 pivot{layer_->anchorPoint().x * layer_->contentSize().width,
                   layer_->anchorPoint().y * layer_->contentSize().height};
  return layerToWorld * AffineTransform::translation(pivot) *
         AffineTransform::scaling(1 / layer_->scaleX(), 1 / layer_->scaleY()) *
         AffineTransform::translation(Vec2{-pivot.x, -pivot.y});
}

void HairPicture::refreshBelow(const AffineTransform& parentToWorld, bool unseen) {
  refresh(parentToWorld * layer_->nodeToParentTransform(), unseen);
}

void HairPicture::refresh(const AffineTransform& layerToWorld, bool unseen) {
  // Strands behind the face's pictures and strands over them, in the order the layer draws
  // them; one among the face's own depth keeps drawing itself.
  std::vector<StrandSprite*> behind, over, among;
  for (const auto& child : layer_->children()) {
    auto* strand = dynamic_cast<StrandSprite*>(child.get());
    if (!strand) continue;
    const int z = strand->zOrder();
    (z < salon::kCharacterSpriteZ ? behind : z > salon::kCharacterSpriteZ ? over : among).push_back(strand);
  }
  backShown_ = frontShown_ = false;
  if (layer_->scaleX() != 0 && layer_->scaleY() != 0) {
    const AffineTransform world = unbreathed(layerToWorld);
    const float pixelsPerPoint = Services::director().contentScale();
    const double share = tilesShare(pixelsPerPoint) / 2;
    // Both layers sketched (the dryer): each is sketched again every other frame, in turns,
    // which halves what the sketches fill; each strand's flutter is slower than that.
    const bool bothSketched = back_.sketched() && front_.sketched();
    const bool backsTurn = Services::director().frames() % 2 == 0;
    backShown_ = back_.update(behind, world, pixelsPerPoint, unseen, share, !bothSketched || backsTurn);
    frontShown_ = front_.update(over, world, pixelsPerPoint, unseen, share, !bothSketched || !backsTurn);
  }
  for (StrandSprite* s : behind) s->setHeldByPicture(backShown_);
  for (StrandSprite* s : over) s->setHeldByPicture(frontShown_);
  for (StrandSprite* s : among) s->setHeldByPicture(false);
}

double HairPicture::tilesShare(float pixelsPerPoint) const {
  // What the last frame filled besides the tiles, from what the frame should fill at most.
  const Renderer* renderer = Renderer::active();
  const Size screen = Services::director().winSize();
  const double window = static_cast<double>(screen.width) * screen.height * pixelsPerPoint * pixelsPerPoint;
  const double others =
      renderer ? renderer->lastFrame().pixelsFilled - back_.filledLastUpdate() - front_.filledLastUpdate() : 0;
  return std::clamp(kFrameScreens * window - others, kFewestScreens * window, kMostScreens * window);
}

void HairPicture::draw(bool front, Renderer& renderer, const AffineTransform& layerToWorld) {
  if (!(front ? frontShown_ : backShown_)) return;
  (front ? front_ : back_).draw(renderer, layerToWorld);
}
