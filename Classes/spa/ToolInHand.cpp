#include "spa/ToolInHand.h"

#include "DesignSpace.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "spa/Placement.h"
#include "spa/ToolPanel.h"

using namespace engine;

namespace spa {

ToolInHand::ToolInHand(Node* scene, const ToolPanel* panel, Probes probes) : panel_(panel), probes_(probes) {
  for (const HandTool& t : kHandTools) {
    if (t.sharesWith) {
      sprites_[t.tag] = sprites_[t.sharesWith];
      continue;
    }
    auto s = Sprite::create(t.image);
    place::put(*s, t.rest, t.scale);
    s->setRotation(t.rotation);
    s->setFlipX(t.flipX);
    s->setVisible(false);
    sprites_[t.tag] = scene->addChild(std::move(s), t.z);
  }
}

const HandTool* ToolInHand::entry(int tag) { return tag > 0 && tag <= kMaxTag ? &kHandTools[tag - 1] : nullptr; }

Sprite* ToolInHand::sprite(int tag) const { return tag > 0 && tag <= kMaxTag ? sprites_[tag] : nullptr; }

bool ToolInHand::inHand(int tag) const {
  const Sprite* s = sprite(tag);
  return s && s->isVisible();
}

Sprite* ToolInHand::probe(Probe which) const {
  switch (which) {
    case Probe::A: return probes_.a;
    case Probe::B: return probes_.b;
    case Probe::Towel: return probes_.towel;
    case Probe::None: break;
  }
  return nullptr;
}

void ToolInHand::takeOut(int tag) const {
  if (ToolPanel::carriesItemOnly(tag)) {
    if (Node* item = panel_->itemOf(tag)) item->setVisible(false);
  } else if (Node* menu = panel_->menuOf(tag)) {
    menu->setVisible(false);
  }
  if (Sprite* s = sprite(tag)) s->setVisible(true);
}

void ToolInHand::follow(int tag, Vec2 finger) const {
  const HandTool* t = entry(tag);
  if (!t) return;
  if (Sprite* s = sprite(tag)) s->setPosition(place::offset(finger, t->follow));
  if (Sprite* p = probe(t->probe)) {
    p->setPosition(place::offset(finger, t->probeOffset));
    if (t->probeScale > 0) p->setScale(t->probeScale * DesignSpace::S());
  }
}

void ToolInHand::putBack(int tag) const {
  const HandTool* t = entry(tag);
  if (!t) return;
  if (ToolPanel::carriesItemOnly(tag)) {
    if (Node* item = panel_->itemOf(tag)) item->setVisible(true);
  } else if (Node* menu = panel_->menuOf(tag)) {
    menu->setVisible(true);
  }
  if (Sprite* s = sprite(tag)) {
    s->setVisible(false);
    s->setPosition(place::at(t->putBack));
  }
}

}  // namespace spa
