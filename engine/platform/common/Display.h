#pragma once

#include <memory>
#include <optional>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {

class Director;

// Where frames go: a window, an offscreen surface, or nowhere.
class Display {
 public:
  virtual ~Display() = default;
  virtual Renderer& renderer() = 0;
  // Draws the director's running scene as one frame.
  virtual void present(Director& director) = 0;
  // The last frame presented, upright; nothing where frames are not drawn.
  virtual std::optional<Image> capture() = 0;
  // The window takes another size, as a window dragged or a screen folded does; its drawable
  // pixels, or nothing where it cannot.
  virtual std::optional<Size> resize(Size /*pixels*/) { return std::nullopt; }
  // The drawing context lost without warning, as a browser may lose it, and a new one made
  // and handed to the renderer; false where there is none to lose.
  virtual bool loseContext() { return false; }
};

// Draws nothing; the renderer only counts.
class NullDisplay : public Display {
 public:
  Renderer& renderer() override { return renderer_; }
  void present(Director& director) override;
  std::optional<Image> capture() override { return std::nullopt; }
  std::optional<Size> resize(Size pixels) override { return pixels; }

 private:
  NullRenderer renderer_;
};

}  // namespace engine
