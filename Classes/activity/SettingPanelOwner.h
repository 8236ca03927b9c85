#pragma once

#include <vector>

namespace engine {
class Node;
}

// What an activity shows that must not appear in the picture the settings panel shares
// (side panels, its own buttons). The panel asks the layer it is added to.
class SettingPanelOwner {
 public:
  virtual ~SettingPanelOwner() = default;
  virtual std::vector<engine::Node*> nodesHiddenFromShare() = 0;
};
