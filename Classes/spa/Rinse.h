#pragma once

#include "spa/SpaContext.h"
#include "spa/SpaLayout.h"

namespace spa {

// The showers of the three mask pages: held over the face they fade the mask and the page's
// dirt away, start the drops and open the towel. Moves and a per-frame check (the shower held
// still) both rinse.
class Rinse {
 public:
  Rinse() = default;
  explicit Rinse(SpaContext context) : ctx_(context) {}

  static const RinsePage* pageOf(Tool shower);
  // The page's index among the rinse pages (its panel page).
  static int index(const RinsePage& page);
  void move(const RinsePage& page) const;
  // The per-frame check while the shower is in hand.
  void check(const RinsePage& page) const;
  // The finger lifted with the shower in hand (before it is put back).
  void touchEnded(const RinsePage& page) const;

 private:
  void fadeOverlay(const RinsePage& page) const;
  void fadeDirt(const RinsePage& page) const;
  void overlayRinsed(const RinsePage& page) const;
  void dirtRinsed(const RinsePage& page) const;
  void putAway(const RinsePage& page) const;
  void rinsed(const RinsePage& page) const;

  SpaContext ctx_;
};

}  // namespace spa
