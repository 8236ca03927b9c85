/*
 * Reads and writes the make-up and outfit globals, the make-up ones through a slot that pairs a
 * choice with its global, its log name and its offset. Reads pass through a range check that gives
 * 0 for a bad value but leaves the global as it was, so the log line comes again on the next read.
 */
#include "MakeUpChoices.h"

#include <string>

#include "common/GameGlobals.h"
#include "engine/base/EventLog.h"

namespace MakeUpChoices {

namespace {

constexpr int kFirstOutfitCategory = 1;
constexpr int kLastOutfitCategory = 6;

struct Slot {
  int* global;
  const char* name;
  int offset;  // stored value = item - offset
};

Slot slotOf(Choice choice) {
  switch (choice) {
    case Choice::kHair: return {&selectedItam[kDressUpHairCategory], "selectedItam[3]", 1};
    case Choice::kEyeBall: return {&eye_ball, "eye_ball", 0};
    case Choice::kLips: return {&lips, "lips", 0};
    case Choice::kEyeLashes: return {&eye_lashes, "eye_lashes", 0};
    case Choice::kEyeShadow: return {&eye_shadow, "eye_shadow", 0};
    case Choice::kEarrings: return {&selectedItam[kDressUpEarringsCategory], "selectedItam[4]", 0};
    case Choice::kBlush: return {&blush, "blush", 0};
  }
  return {&blush, "blush", 0};
}

int checked(int value, int highest, const std::string& name) {
  if (value >= 0 && value <= highest) return value;
  engine::logf("%s = %d is out of range 0..%d; showing the plain look", name.c_str(), value, highest);
  return 0;
}

}  // namespace

int Read(Choice choice) {
  const Slot slot = slotOf(choice);
  // The highest stored value shrinks with the offset: 10 - 1 = 9 for hair, 10 for the rest.
  return checked(*slot.global, kItemCount - slot.offset, slot.name);
}

int Item(Choice choice) { return choice == Choice::kHair ? HairPicture(Read(choice)) : Read(choice); }

void PutOn(Choice choice, int item) {
  const Slot slot = slotOf(choice);
  // The check is on the item, before the offset: hair item 7 is stored as 6, and item 0 is refused
  // here because taking off is TakeOff()'s work.
  if (item < 1 || item > kItemCount) {
    engine::logf("%s: make-up item %d does not exist; ignored", slot.name, item);
    return;
  }
  *slot.global = item - slot.offset;
}

void TakeOff(Choice choice) { *slotOf(choice).global = 0; }

int HairPicture(int storedHair) { return storedHair + 1; }
bool HairPiecesShown(int storedHair) { return HairPicture(storedHair) == kHairWithPieces; }

int DressUpItem(int category, int itemCount) {
  if (category < kFirstOutfitCategory || category > kLastOutfitCategory) return 0;
  return checked(selectedItam[category], itemCount, "selectedItam[" + std::to_string(category) + "]");
}

void SetDressUpItem(int category, int item) {
  if (category < kFirstOutfitCategory || category > kLastOutfitCategory) return;
  // Stored as given; DressUpItem() applies the range when it reads.
  selectedItam[category] = item;
}

}  // namespace MakeUpChoices
