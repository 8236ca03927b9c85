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

  static const TowelEntry* entryOf(Tool towel);
  void move(const TowelEntry& towel) const;

 private:
  void dried(const TowelEntry& towel) const;
  Stage stage(const TowelEntry& towel) const;
  bool ready(const TowelEntry& towel) const;

  halloween_spa* spa_ = nullptr;
};

}  // namespace spa
