/*
 * Writes a node tree as JSON text, each node an object with its own state and its children nested
 * in the same form. dump() appends to one shared string on its way down, so a parent's fields come
 * before its children, and siblings keep the order of node.children().
 */
#include "engine/platform/headless/NodeDump.h"

#include "engine/base/Json.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

void dump(const Node& node, std::string& out, int depth) {
  // Two spaces a level, for human readers only.
  const std::string pad(static_cast<size_t>(depth) * 2, ' ');
  const Rect box = node.worldBoundingBox();
  out += pad + "{\"class\":" + json::quote(node.className());
  out += ",\"tag\":" + std::to_string(node.tag());
  out += ",\"z\":" + std::to_string(node.zOrder());
  // Texture and text are left out when empty, so readers must treat both keys as optional.
  if (const std::string t = node.textureName(); !t.empty()) out += ",\"texture\":" + json::quote(t);
  if (const std::string t = node.text(); !t.empty()) out += ",\"text\":" + json::quote(t);
  out += ",\"pos\":[" + json::number(node.position().x) + "," + json::number(node.position().y) + "]";
  out += ",\"scale\":[" + json::number(node.scaleX()) + "," + json::number(node.scaleY()) + "]";
  out += ",\"rotation\":" + json::number(node.rotation());
  out += ",\"opacity\":" + std::to_string(node.opacity());
  out += std::string(",\"visible\":") + (node.isVisible() ? "true" : "false");
  out += ",\"box\":[" + json::number(box.origin.x) + "," + json::number(box.origin.y) + "," +
         json::number(box.size.width) + "," + json::number(box.size.height) + "]";
  out += ",\"running_actions\":" + std::to_string(node.numberOfRunningActions());
  out += ",\"children\":[";
  const auto& kids = node.children();
  // A leaf closes on its own line as "children":[]}, while each child of a parent starts a new
  // line.
  if (!kids.empty()) out += "\n";
  for (size_t i = 0; i < kids.size(); ++i) {
    dump(*kids[i], out, depth + 1);
    // JSON allows no comma after the last element.
    if (i + 1 < kids.size()) out += ",";
    out += "\n";
  }
  if (!kids.empty()) out += pad;
  out += "]}";
}

}  // namespace

std::string dumpNodeTree(const Node& root) {
  std::string out;
  dump(root, out, 0);
  return out + "\n";
}

}  // namespace engine
