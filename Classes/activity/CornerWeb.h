#pragma once

#include <initializer_list>
#include <memory>

#include "engine/scene/Sprite.h"

// A cobweb hung in a corner of the screen, wherever the screen's edges are: on a screen of
// another shape than the design's it stays in the visible corner rather than out in the room,
// and it follows the corner when the screen changes shape.
class CornerWeb : public engine::Sprite {
 public:
  enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };
  struct Spec {
    Corner corner;
    float size;   // points across on the screen
    float alpha;  // 0 to 1
  };
  static constexpr const char* kPicture = "Corner_web.png";

  // The webs of `specs`, added to `parent` at `z`.
  static void Hang(engine::Node* parent, std::initializer_list<Spec> specs, int z = 1);
  const char* className() const override { return "CornerWeb"; }

  void onEnter() override;
  void onScreenChanged() override;

 private:
  void place();
  Spec spec_{};
};
