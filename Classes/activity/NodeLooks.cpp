/*
 * Turns a list of nodes into an array of small arrays and back. Of() writes one entry per node,
 * Fit() checks the shape and ranges of stored entries, and PutBack() applies them by index.
 * PutBack() does no checking itself, so Fit() has to accept the same value first, with the count
 * of the same node list.
 */
#include "NodeLooks.h"

#include <cmath>
#include <cstdlib>

#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Node.h"

using engine::Value;

namespace NodeLooks {

namespace {

// shown, opacity, takes touches, z; then, for a node at rest, x, y, turn, scale x, scale y.
constexpr size_t kFields = 4, kAtRest = 9;

// A node that is neither a menu nor a menu item counts as taking touches; setTakesTouches() leaves
// such a node alone.
bool takesTouches(const engine::Node& node) {
  if (const auto* menu = dynamic_cast<const engine::Menu*>(&node)) return menu->isEnabled();
  if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node)) return item->isEnabled();
  return true;
}

void setTakesTouches(engine::Node& node, bool on) {
  if (auto* menu = dynamic_cast<engine::Menu*>(&node)) menu->setEnabled(on);
  if (auto* item = dynamic_cast<engine::MenuItem*>(&node)) item->setEnabled(on);
}

bool isNumber(const Value& v) {
  return (v.type() == Value::Type::Real || v.type() == Value::Type::Integer) && std::isfinite(v.asReal()) &&
         std::fabs(v.asReal()) < 1e9;
}

}  // namespace

Value Of(const std::vector<engine::Node*>& nodes) {
  Value::Array looks;
  for (const engine::Node* n : nodes) {
    Value::Array look{Value::boolean(n->isVisible()), Value::integer(n->opacity()), Value::boolean(takesTouches(*n)),
                      Value::integer(n->zOrder())};
    // The length tells the two kinds apart: a still node gives 4 + 5 = 9 values, one in an action
    // stops at 4.
    if (!n->isRunningAction()) {
      for (const float f : {n->position().x, n->position().y, n->rotation(), n->scaleX(), n->scaleY()}) {
        look.push_back(Value::real(f));
      }
    }
    looks.push_back(Value::array(std::move(look)));
  }
  return Value::array(std::move(looks));
}

bool Fit(const Value& looks, size_t count) {
  if (looks.type() != Value::Type::Array || looks.size() != count) return false;
  for (const Value& look : looks.asArray()) {
    if (look.type() != Value::Type::Array || (look.size() != kFields && look.size() != kAtRest)) return false;
    if (look[0].type() != Value::Type::Bool || look[2].type() != Value::Type::Bool) return false;
    // PutBack() narrows this to uint8_t, where 256 would wrap to 0.
    if (look[1].type() != Value::Type::Integer || look[1].asInt() < 0 || look[1].asInt() > 255) return false;
    if (look[3].type() != Value::Type::Integer || std::abs(look[3].asInt()) > 1000000) return false;
    for (size_t i = kFields; i < look.size(); ++i) {
      if (!isNumber(look[i])) return false;
    }
  }
  return true;
}

void PutBack(const std::vector<engine::Node*>& nodes, const Value& looks) {
  for (size_t i = 0; i < nodes.size(); ++i) {
    engine::Node& n = *nodes[i];
    const Value& look = looks[i];
    n.setVisible(look[0].asBool());
    n.setOpacity(static_cast<uint8_t>(look[1].asInt()));
    setTakesTouches(n, look[2].asBool());
    // A node without a parent keeps its own z, and an unchanged z causes no reordering.
    if (n.parent() && n.zOrder() != look[3].asInt()) n.parent()->reorderChild(&n, static_cast<int>(look[3].asInt()));
    // Only four values were kept: place, turn and scale stay as they are.
    if (look.size() != kAtRest) continue;
    n.setPosition({static_cast<float>(look[4].asReal()), static_cast<float>(look[5].asReal())});
    n.setRotation(static_cast<float>(look[6].asReal()));
    n.setScaleX(static_cast<float>(look[7].asReal()));
    n.setScaleY(static_cast<float>(look[8].asReal()));
  }
}

}  // namespace NodeLooks
