#pragma once

// The one table that knows every scene class: their design names, activity numbers and
// factories, installed into the scene directory at launch.
#include <span>

#include "common/SceneDirectory.h"

namespace SceneTable {

std::span<const SceneDirectory::Entry> Scenes();
void Install();

}  // namespace SceneTable
