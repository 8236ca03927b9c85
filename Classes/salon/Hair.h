#pragma once

#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}
class HairPicture;
class StrandImages;
class StrandSprite;

// The salon girl's hair: 216 front strands drawn over her face and 78 behind her, each a
// sprite rooted at a fixed point of the character layer, with what the salon keeps beside it.
class Hair {
 public:
  struct Strand {
    StrandSprite* sprite = nullptr;  // owned by the character layer
    int kind = 1;                    // 1 straight, 2 curled, 3 soft-curled
    float previousRotation = 0;
    bool combMark = false;
  };

  // Creates every strand on `layer` (the character layer), straight, tinted for `girl`.
  void build(engine::Node* layer, int girl);
  // The default style: each strand's turn, length and kind; then the kind's picture.
  void SetDefaultHait();
  void SetPreviousRotation();
  // Gives a strand its kind and the kind's picture (first frame).
  void setKind(Strand& strand, int kind) const;
  // Stops the actions of every strand (the dryer's flutter) and drops every comb mark.
  void settle();

  std::vector<Strand>& front() { return front_; }
  std::vector<Strand>& back() { return back_; }
  const std::vector<Strand>& front() const { return front_; }
  const std::vector<Strand>& back() const { return back_; }
  const StrandImages& images() const { return *images_; }

 private:
  std::shared_ptr<const StrandImages> images_;
  std::shared_ptr<HairPicture> picture_;
  std::vector<Strand> front_;
  std::vector<Strand> back_;
};
