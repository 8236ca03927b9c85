#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

// What has been drawn into an offscreen picture since it was last cleared to nothing, so that
// it can be drawn again on a new context after one lost without warning (a browser may lose
// it at any time, when nothing can be read back). The pictures it drew with are held, to be
// uploaded again from their files. A picture whose pixels live only on the GPU cannot be, so
// drawing with one leaves the record unable to replay. A long record is cut short by a copy of
// the pixels read back while the context lives, from which the rest is drawn again.
class DrawRecord {
 public:
  // The picture is all transparent again: nothing to remember.
  void restart();
  // The whole picture filled with a colour.
  void clear(float r, float g, float b, float a);
  // Quads of one batch (four corners each), as the renderer drew them on a target showing
  // `points`.
  void quads(const Vertex* corners, size_t count, Texture* texture, BlendFunc blend, bool alphaOnly, Size points);
  // Replaces everything so far by the pixels it left (upright, as read back).
  void rebase(Image pixels);

  bool replayable() const { return replayable_; }
  // Whether it has grown long enough to be cut short by a copy.
  bool wantsRebase() const;
  const Image* base() const { return base_ ? &*base_ : nullptr; }
  // Draws it all again into `target` (without marks or a record of its own), over the base,
  // which whoever made the target put in it.
  void replay(Renderer& renderer, Renderer::Target target) const;

 private:
  struct Step {
    std::shared_ptr<Texture> texture;  // null: untextured
    BlendFunc blend;
    bool alphaOnly = false;
    bool clears = false;  // a clear to `color` rather than quads
    float color[4] = {0, 0, 0, 0};
    Size points;
    size_t firstCorner = 0, corners = 0;
  };

  std::vector<Step> steps_;
  std::vector<Vertex> corners_;
  std::optional<Image> base_;
  bool replayable_ = true;
};

}  // namespace engine
