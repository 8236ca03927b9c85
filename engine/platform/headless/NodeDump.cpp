/*
 * Writes a node and its descendants as indented JSON, building one string depth first. The
 * recursion passes the same screen rectangle down to every level, while the extra members go to
 * the root alone. Nothing in the tree is changed.
 */
#include "engine/platform/headless/NodeDump.h"

#include "engine/base/Json.h"
#include "engine/scene/HitAreas.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

std::string rectJson(const Rect& r) {
  return "[" + json::number(r.origin.x) + "," + json::number(r.origin.y) + "," + json::number(r.size.width) + "," +
         json::number(r.size.height) + "]";
}

// `extra` is pasted in as it is, so it must be empty or start with a comma; `depth` only sets the
// indentation.
void dump(const Node& node, std::string& out, int depth, const std::string& extra, const Rect& screen) {
  const std::string pad(static_cast<size_t>(depth) * 2, ' ');
  const Rect box = node.worldBoundingBox();
  out += pad + "{\"class\":" + json::quote(node.className());
  out += ",\"tag\":" + std::to_string(node.tag());
  out += ",\"z\":" + std::to_string(node.zOrder());
  if (const std::string t = node.textureName(); !t.empty()) out += ",\"texture\":" + json::quote(t);
  if (const std::string t = node.text(); !t.empty()) out += ",\"text\":" + json::quote(t);
  out += ",\"pos\":[" + json::number(node.position().x) + "," + json::number(node.position().y) + "]";
  out += ",\"scale\":[" + json::number(node.scaleX()) + "," + json::number(node.scaleY()) + "]";
  out += ",\"rotation\":" + json::number(node.rotation());
  out += ",\"opacity\":" + std::to_string(node.opacity());
  out += std::string(",\"visible\":") + (node.isVisible() ? "true" : "false");
  out += ",\"box\":" + rectJson(box);
  if (node.isVisibleInTree() && HitAreas::TakesPart(node, screen)) {
    // The hit box is in the parent's coordinates, so the parent's transform takes it to the world;
    // a root has no parent and uses a default transform.
    const AffineTransform parentToWorld = node.parent() ? node.parent()->nodeToWorldTransform() : AffineTransform{};
    out += ",\"hit\":" + rectJson(parentToWorld.apply(node.hitBox()));
  }
  if (node.isHitGroup()) out += ",\"hit_group\":true";
  out += ",\"running_actions\":" + std::to_string(node.numberOfRunningActions());
  out += extra + ",\"children\":[";
  const auto& kids = node.children();
  // A node without children closes as "[]" on its own line of output; otherwise each child gets a
  // line and the closing bracket is indented to match its node.
  if (!kids.empty()) out += "\n";
  for (size_t i = 0; i < kids.size(); ++i) {
    dump(*kids[i], out, depth + 1, "", screen);
    if (i + 1 < kids.size()) out += ",";
    out += "\n";
  }
  if (!kids.empty()) out += pad;
  out += "]}";
}

}  // namespace

std::string dumpNodeTree(const Node& root, const std::string& rootFields, const Rect& screen) {
  std::string out;
  // The comma is added only when there are fields, since two in a row would break the JSON.
  dump(root, out, 0, rootFields.empty() ? "" : "," + rootFields, screen);
  return out + "\n";
}

}  // namespace engine
