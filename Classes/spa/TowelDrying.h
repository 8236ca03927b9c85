#pragma once

#include "spa/SpaLayout.h"
#include "spa/SpaState.h"

class halloween_spa;

namespace spa {

// The five towels: once a stage opened a towel's gate, each move wipes at most one drop, and
// enough wiped drops dry the face.
class TowelDrying {
 public:
  TowelDrying() = default;
  explicit TowelDrying(halloween_spa* spa) : spa_(spa) {}

  static const TowelSpec* specOf(int towelTag);
  void move(const TowelSpec& towel) const;

 private:
  void dried(const TowelSpec& towel) const;
  Stage stage(const TowelSpec& towel) const;
  bool ready(const TowelSpec& towel) const;

  halloween_spa* spa_ = nullptr;
};

}  // namespace spa
