#pragma once

#include <array>
#include <optional>

#include "activity/MakeUpChoices.h"
#include "engine/storage/Value.h"

// One look: the girl, her make-up and what she wears in every outfit category, as the shared
// globals hold them (the hair and the earrings are outfit categories 3 and 4): what the look
// book keeps of a finished one, and what work left waiting puts back.
struct Look {
  static constexpr int kCategories = MakeUpChoices::kDressUpCategories;

  int girl = 1;  // 1 vampire, 2 zombie, 3 werewolf
  int eyeBall = 0, lips = 0, eyeLashes = 0, eyeShadow = 0, blush = 0;
  std::array<int, kCategories + 1> outfit{};  // entry c is category c's item; entry 0 unused

  // What the globals hold now (the dress-up room that was just finished, say).
  static Look FromGlobals();
  // Puts the look back into the globals, so that the dress-up room builds it.
  void wear() const;

  engine::Value toValue() const;
  // Nothing when a field is missing or out of its range: a damaged look is not worn.
  static std::optional<Look> FromValue(const engine::Value& value);

  bool operator==(const Look&) const = default;
};
