#pragma once

#include <array>

#include "engine/base/Geometry.h"
#include "spa/SpaLayout.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace spa {

class ToolPanel;

// The tools as the finger carries them: one sprite per tool (the two cucumbers share one),
// hidden at rest, shown and moved with the finger while in use, put back afterwards; and
// the invisible probes some tools drag along as hit boxes.
class ToolInHand {
 public:
  struct Probes {
    engine::Sprite* a = nullptr;
    engine::Sprite* b = nullptr;
    engine::Sprite* towel = nullptr;
  };

  ToolInHand() = default;
  ToolInHand(engine::Node* scene, const ToolPanel* panel, Probes probes);

  static const HandTool* entry(Tool tool);
  engine::Sprite* sprite(Tool tool) const;
  bool inHand(Tool tool) const;
  // The tool leaves its panel button (or menu) and appears in the hand.
  void takeOut(Tool tool) const;
  // The tool and its probe stand at the finger.
  void follow(Tool tool, engine::Vec2 finger) const;
  // The tool goes back to its panel button (or menu), hidden at its put-back place.
  void putBack(Tool tool) const;
  engine::Sprite* probe(Probe which) const;

 private:
  // Where the tool waits in the panel: its own button or its whole menu.
  void showInPanel(const HandTool& t, bool shown) const;

  std::array<engine::Sprite*, kMaxTag + 1> sprites_{};
  const ToolPanel* panel_ = nullptr;
  Probes probes_;
};

}  // namespace spa
