/*
 * Moves a tool between its place in the panel and the player's finger. The constructor makes
 * hidden sprites from kHandTools and files them by tag; after that takeOut hides the panel side
 * and shows the sprite, follow sets sprite and probe at each touch, and putBack undoes it. Panel
 * and sprites are only pointed to, so they must outlive this object.
 */
#include "spa/ToolInHand.h"

#include "common/DesignSpace.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "spa/Placement.h"
#include "spa/ToolPanel.h"

using namespace engine;

namespace spa {

ToolInHand::ToolInHand(Node* scene, const ToolPanel* panel, Probes probes) : panel_(panel), probes_(probes) {
  for (const HandTool& t : kHandTools) {
    if (t.sharesWith != Tool::None) {
      // The shared sprite is read from a slot filled earlier in this loop, so the row that owns
      // the sprite must stand before the row that borrows it; otherwise the slot is still null.
      sprites_[tagOf(t.tool)] = sprites_[tagOf(t.sharesWith)];
      continue;
    }
    auto s = Sprite::create(t.image);
    place::put(*s, t.rest, t.scale);
    s->setRotation(t.rotation);
    s->setFlipX(t.flipX);
    s->setVisible(false);
    sprites_[tagOf(t.tool)] = scene->addChild(std::move(s), t.z);
  }
}

// Row 0 holds tag 1, so a tool's row is its tag less one; None has no row.
const HandTool* ToolInHand::entry(Tool tool) { return tool == Tool::None ? nullptr : &kHandTools[tagOf(tool) - 1]; }

Sprite* ToolInHand::sprite(Tool tool) const { return sprites_[tagOf(tool)]; }

bool ToolInHand::inHand(Tool tool) const {
  const Sprite* s = sprite(tool);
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

void ToolInHand::showInPanel(const HandTool& t, bool shown) const {
  Node* left = carriesItemOnly(t.kind) ? panel_->itemOf(t.tool) : panel_->menuOf(t.tool);
  if (left) left->setVisible(shown);
}

void ToolInHand::takeOut(Tool tool) const {
  const HandTool* t = entry(tool);
  if (!t) return;
  showInPanel(*t, false);
  if (Sprite* s = sprite(tool)) s->setVisible(true);
}

void ToolInHand::follow(Tool tool, Vec2 finger) const {
  const HandTool* t = entry(tool);
  if (!t) return;
  if (Sprite* s = sprite(tool)) s->setPosition(place::offset(finger, t->follow));
  if (Sprite* p = probe(t->probe)) {
    p->setPosition(place::offset(finger, t->probeOffset));
    if (t->probeScale > 0) p->setScale(t->probeScale * DesignSpace::S());
  }
}

void ToolInHand::putBack(Tool tool) const {
  const HandTool* t = entry(tool);
  if (!t) return;
  showInPanel(*t, true);
  if (Sprite* s = sprite(tool)) {
    s->setVisible(false);
    s->setPosition(place::at(t->putBack));
  }
}

}  // namespace spa
