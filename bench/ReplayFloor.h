#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/render/Renderer.h"

namespace bench {

// A plain GLES2 program that draws a frame's fill as the engine drew it: it listens to the
// engine's renderer for one frame (every draw call's quads, every clear, on every target),
// then draws the same quads with the engine's own shader, into targets of the same sizes (each
// a picture of its own, the window's too, as a hidden window draws into one),
// sampling pictures of the same sizes, with the same blending, in the fewest draw calls (one
// per target, picture and blend, whatever order the engine drew them in) and nothing else: no
// scene, no copies between pictures, no state it does not need. What the engine's frame costs
// beyond it is what the engine adds to the fill itself.
// Left out, so in the engine's share: the copies out of canvases (glCopyTexSubImage2D), the
// uploads of pictures, reading pixels back.
class ReplayFloor : public engine::Renderer::Listener {
 public:
  ReplayFloor();
  ~ReplayFloor() override;
  ReplayFloor(const ReplayFloor&) = delete;
  ReplayFloor& operator=(const ReplayFloor&) = delete;

  bool valid() const { return program_ != 0; }
  // The pixels of its own pictures and targets, which llvmpipe keeps in this process.
  double megabytes() const { return static_cast<double>(bytes_) / (1024 * 1024); }
  void drew(const Batch& batch) override;
  void cleared(const engine::Renderer::Target& target, int from, int to, int left, int right) override;
  // Forgets what was heard (a frame not to be replayed).
  void forget();
  // Draws what was heard since the last replay or forget, then forgets it; GL's blending is
  // left as it was found.
  void replay();

 private:
  struct TargetKey {
    int width, height;
    float pointsWide, pointsHigh, originX, originY;  // the points its pixels show
    int clip[4];                                     // pixels x0, y0, x1, y1 drawn on; the whole target without a clip
    auto tie() const {
      return std::tie(width, height, pointsWide, pointsHigh, originX, originY, clip[0], clip[1], clip[2], clip[3]);
    }
    bool operator<(const TargetKey& o) const { return tie() < o.tie(); }
  };
  struct Group {
    size_t target;
    int textureWidth, textureHeight;
    engine::BlendFunc blend;
    bool blends, alphaOnly, nearest;
    std::vector<engine::Vertex> corners;
  };
  struct Clear {
    size_t target;
    int from, to, left, right;
  };

  size_t targetIndex(const engine::Renderer::Target& target);
  uint32_t textureOf(int width, int height);
  uint32_t framebufferOf(const TargetKey& key);
  void bindTarget(const TargetKey& key);

  size_t bytes_ = 0;
  uint32_t program_ = 0;
  int projection_ = -1;
  uint32_t buffer_ = 0, indices_ = 0;
  std::vector<TargetKey> targets_;  // this frame's, in the order first drawn on
  std::vector<Group> groups_;
  std::vector<Clear> clears_;
  std::map<std::pair<int, int>, uint32_t> textures_;
  std::map<std::pair<int, int>, std::pair<uint32_t, uint32_t>> framebuffers_;  // framebuffer, its texture
};

}  // namespace bench
