#pragma once

#include "spa/SpaLayout.h"

class halloween_spa;

namespace spa {

// The towels of the three mask pages: once the rinse opened a page's towel, each move wipes
// at most one drop, and the last drop dries the face.
class TowelDrying {
 public:
  TowelDrying() = default;
  explicit TowelDrying(halloween_spa* spa) : spa_(spa) {}

  static const RinsePage* pageOf(int towelTag);
  void move(const RinsePage& page) const;

 private:
  void dried(const RinsePage& page) const;

  halloween_spa* spa_ = nullptr;
};

}  // namespace spa
