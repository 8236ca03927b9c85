#pragma once

#include <vector>

#include "engine/storage/Value.h"

namespace engine {
class Node;
}

// How a scene's nodes stand, as values: shown, opacity, z, place, turn, scale and, for menus
// and their buttons, whether they take touches. A scene builds its nodes the same way every time,
// so what is kept of one visit is put back on the next in the same order. A node in the
// middle of an action keeps only whether it shows and how much: the action has the rest.
namespace NodeLooks {

engine::Value Of(const std::vector<engine::Node*>& nodes);
// Whether `looks` is what Of() gives for `count` nodes.
bool Fit(const engine::Value& looks, size_t count);
// Puts `looks` (as Fit() checked) back on `nodes`.
void PutBack(const std::vector<engine::Node*>& nodes, const engine::Value& looks);

}  // namespace NodeLooks
