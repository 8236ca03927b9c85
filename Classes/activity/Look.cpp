/*
 * Copies one girl's look between the shared globals, a plain struct and a stored dictionary.
 * FromGlobals() and wear() read and write the globals, while toValue() and FromValue() convert to
 * and from the dictionary. The two ways in treat bad numbers differently: a global out of range
 * becomes a default, while one bad stored field rejects the whole look.
 */
#include "Look.h"

#include <string>

#include "activity/MakeUpChoices.h"
#include "common/GameGlobals.h"

using engine::Value;
using MakeUpChoices::Choice;

namespace {

struct Field {
  const char* key;
  int Look::*member;
};
// toValue() and FromValue() both walk this table, so a field added here is written and also
// required: a dictionary stored without it no longer loads.
constexpr Field kMakeUp[] = {{"eye_ball", &Look::eyeBall},
                             {"lips", &Look::lips},
                             {"eye_lashes", &Look::eyeLashes},
                             {"eye_shadow", &Look::eyeShadow},
                             {"blush", &Look::blush}};

std::string outfitKey(int category) { return "outfit" + std::to_string(category); }

// A whole number in lo..hi, or nothing.
std::optional<int> inRange(const Value& v, int lo, int hi) {
  if (v.type() != Value::Type::Integer) return std::nullopt;
  const int64_t n = v.asInt();
  if (n < lo || n > hi) return std::nullopt;
  return static_cast<int>(n);
}

}  // namespace

Look Look::FromGlobals() {
  Look look;
  look.girl = WhichCharacter >= 1 && WhichCharacter <= kGirls ? WhichCharacter : 1;
  look.eyeBall = MakeUpChoices::Read(Choice::kEyeBall);
  look.lips = MakeUpChoices::Read(Choice::kLips);
  look.eyeLashes = MakeUpChoices::Read(Choice::kEyeLashes);
  look.eyeShadow = MakeUpChoices::Read(Choice::kEyeShadow);
  look.blush = MakeUpChoices::Read(Choice::kBlush);
  for (int c = 1; c <= kCategories; ++c) {
    look.outfit[c] = MakeUpChoices::DressUpItem(c, MakeUpChoices::kDressUpItems[c]);
  }
  return look;
}

void Look::wear() const {
  WhichCharacter = girl;
  // The members `lips` and `blush` hide the globals of the same name, hence the `::` below.
  eye_ball = eyeBall;
  ::lips = lips;
  eye_lashes = eyeLashes;
  eye_shadow = eyeShadow;
  ::blush = blush;
  for (int c = 1; c <= kCategories; ++c) MakeUpChoices::SetDressUpItem(c, outfit[c]);
}

Value Look::toValue() const {
  Value::Dict d;
  d["girl"] = Value::integer(girl);
  for (const Field& f : kMakeUp) d[f.key] = Value::integer(this->*f.member);
  for (int c = 1; c <= kCategories; ++c) d[outfitKey(c)] = Value::integer(outfit[c]);
  return Value::dict(std::move(d));
}

std::optional<Look> Look::FromValue(const Value& value) {
  if (value.type() != Value::Type::Dict) return std::nullopt;
  Look look;
  const auto girl = inRange(value["girl"], 1, kGirls);
  if (!girl) return std::nullopt;
  look.girl = *girl;
  for (const Field& f : kMakeUp) {
    const auto item = inRange(value[f.key], 0, MakeUpChoices::kItemCount);
    if (!item) return std::nullopt;
    look.*f.member = *item;
  }
  for (int c = 1; c <= kCategories; ++c) {
    // Each category has its own highest item: 7 for category 2 and 9 for category 3, so a stored 8
    // fails in the first and passes in the second.
    const auto item = inRange(value[outfitKey(c)], 0, MakeUpChoices::kDressUpItems[c]);
    if (!item) return std::nullopt;
    look.outfit[c] = *item;
  }
  return look;
}
