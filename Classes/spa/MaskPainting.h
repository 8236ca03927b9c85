#pragma once

#include "spa/SpaContext.h"
#include "spa/SpaLayout.h"

namespace spa {

// The three face masks: the brush reveals the mask along its stroke by erasing the paint
// canvas, and the mask is complete once enough of the hidden path markers were touched.
class MaskPainting {
 public:
  MaskPainting() = default;
  explicit MaskPainting(SpaContext context) : ctx_(context) {}

  // The brush has just left the panel: the overlay goes under the canvas and, unless a
  // finished mask is still on the face, painting starts afresh.
  void pickUp(const MaskEntry& mask) const;
  // A move with the brush at the finger: count the markers under it, then stamp.
  void paint(const MaskEntry& mask) const;
  // The brush goes back to the panel (dragged off the bottom edge or the finger lifted).
  void putBack(const MaskEntry& mask) const;

 private:
  void complete(const MaskEntry& mask) const;
  void stamp(const MaskEntry& mask) const;

  SpaContext ctx_;
};

}  // namespace spa
