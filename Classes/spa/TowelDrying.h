#pragma once

#include "spa/SpaContext.h"
#include "spa/SpaLayout.h"
#include "spa/SpaState.h"

namespace spa {

// The five towels: once a stage opened a towel's gate, each move wipes at most one drop, and
// enough wiped drops dry the face.
class TowelDrying {
 public:
  TowelDrying() = default;
  explicit TowelDrying(SpaContext context) : ctx_(context) {}

  static const TowelEntry* entryOf(Tool towel);
  void move(const TowelEntry& towel) const;

 private:
  void dried(const TowelEntry& towel) const;
  Stage stage(const TowelEntry& towel) const;
  bool ready(const TowelEntry& towel) const;

  SpaContext ctx_;
};

}  // namespace spa
