/*
 * Keeps clears and batches of quads as steps, with the corners of all steps in one shared array
 * that a step points into by first index and count. The two are emptied together, or the indices
 * would point at nothing. A record that can no longer replay ignores further quads until
 * restart(), clear() or rebase() starts it afresh.
 */
#include "engine/render/DrawRecord.h"

#include "engine/render/Texture.h"

namespace engine {
namespace {

// About 4 MB of corners: a child's strokes over a whole mask stay well under it.
constexpr size_t kMaxCorners = 200000;

}  // namespace

void DrawRecord::restart() {
  steps_.clear();
  corners_.clear();
  base_.reset();
  replayable_ = true;
}

void DrawRecord::clear(float r, float g, float b, float a) {
  // Nothing drawn before a whole clear shows any more.
  restart();
  Step step;
  step.clears = true;
  step.color[0] = r, step.color[1] = g, step.color[2] = b, step.color[3] = a;
  steps_.push_back(std::move(step));
}

void DrawRecord::quads(const Vertex* corners, size_t count, Texture* texture, BlendFunc blend, bool alphaOnly,
                       Size points) {
  if (!replayable_ || count == 0) return;
  // The lock fails, giving null, for a texture that no shared_ptr owns, since nothing could then
  // keep it alive until replay.
  std::shared_ptr<Texture> held = texture ? texture->weak_from_this().lock() : nullptr;
  if (texture && (!held || held->isGpuOnly())) {
    // Pixels nothing can give again: the record cannot stand for the picture any more.
    replayable_ = false;
    steps_.clear();
    corners_.clear();
    return;
  }
  // Only the last step may grow: its corners end the array, and joining an older one would change
  // the drawing order.
  if (!steps_.empty()) {
    Step& last = steps_.back();
    if (!last.clears && last.texture == held && last.blend == blend && last.alphaOnly == alphaOnly &&
        last.points == points) {
      corners_.insert(corners_.end(), corners, corners + count);
      last.corners += count;
      return;
    }
  }
  Step step;
  step.texture = std::move(held);
  step.blend = blend;
  step.alphaOnly = alphaOnly;
  step.points = points;
  step.firstCorner = corners_.size();
  step.corners = count;
  corners_.insert(corners_.end(), corners, corners + count);
  steps_.push_back(std::move(step));
}

void DrawRecord::rebase(Image pixels) {
  // restart() drops the old base too, so the new one is set after it.
  restart();
  base_ = std::move(pixels);
}

bool DrawRecord::wantsRebase() const { return replayable_ && corners_.size() > kMaxCorners; }

void DrawRecord::replay(Renderer& renderer, Renderer::Target target) const {
  if (!replayable_) return;
  target.marks = nullptr;
  // Without this, drawing the steps would add to a record, perhaps this very one while its steps
  // are being walked.
  target.record = nullptr;
  for (const Step& step : steps_) {
    if (!step.clears) target.points = step.points;
    renderer.pushTarget(target);
    if (step.clears) {
      renderer.clear(step.color[0], step.color[1], step.color[2], step.color[3]);
    } else {
      renderer.setAlphaOnly(step.alphaOnly);
      for (size_t i = 0; i + 4 <= step.corners; i += 4) {
        Renderer::Quad quad;
        for (size_t k = 0; k < 4; ++k) quad.corners[k] = corners_[step.firstCorner + i + k];
        renderer.drawQuad(quad, step.texture.get(), step.blend);
      }
      renderer.setAlphaOnly(false);
    }
    renderer.popTarget();
  }
}

}  // namespace engine
