#pragma once

#include "spa/SpaContext.h"

namespace spa {

// The three independent tools of the fourth page: tweezers for the stray eyebrow hairs, the
// pimple remover, and the roller that rolls the dark circles away.
class Page4Tools {
 public:
  Page4Tools() = default;
  explicit Page4Tools(SpaContext context) : ctx_(context) {}

  void tweezers() const;
  void pimpleRemover() const;
  void roller() const;

 private:
  // Plucks the first hair of a side under the tweezers' tip; returns whether one was.
  bool pluck(bool left) const;

  SpaContext ctx_;
};

}  // namespace spa
