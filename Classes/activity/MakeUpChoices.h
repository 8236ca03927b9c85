#pragma once

// The make-up choices as the shared globals hold them, read and written in one place so the
// make-up table and the dress-up room agree on every encoding:
// - eye colour, lips, eyelashes, eye shadow, blush (`eye_ball`, `lips`, `eye_lashes`,
//   `eye_shadow`, `blush`) and earrings (`selectedItam`[4]): item k (1..10) is stored as k,
//   0 is none;
// - hair (`selectedItam`[3]): item k is stored as k - 1, so item 1 and no choice both read 0
//   and both show hair picture 1; hair item 7 (stored 6) wears the two hair pieces.
// The dress-up room's outfit category 3 is the same entry as the make-up hair (its item v is
// make-up hair v + 1) and its category 4 the same entry as the earrings.
// Other scenes write these globals, so a value outside its range reads as the plain look (0),
// with one log line naming the global.
namespace MakeUpChoices {

enum class Choice { kHair, kEyeBall, kLips, kEyeLashes, kEyeShadow, kEarrings, kBlush };

inline constexpr int kItemCount = 10;  // items of every make-up category, numbered 1..10
inline constexpr int kDressUpHairCategory = 3;
inline constexpr int kDressUpEarringsCategory = 4;
inline constexpr int kHairWithPieces = 7;  // the hair item that wears the two hair pieces
// Items of each dress-up outfit category 1..6 (entry 0 unused), for what keeps a look without
// the dress-up room; its layout table is checked against these.
inline constexpr int kDressUpCategories = 6;
inline constexpr int kDressUpItems[kDressUpCategories + 1] = {0, 10, 7, 9, 10, 8, 8};

// The stored value of `choice` (0..10; hair 0..9); out of range: 0, logged.
int Read(Choice choice);
// The make-up item on the face: 1..10, or 0 for none; hair is always 1..10 (the picture).
int Item(Choice choice);
// Puts make-up item `item` (1..10) on; an item out of range is ignored, logged.
void PutOn(Choice choice, int item);
// Takes the choice off: the stored value goes back to 0.
void TakeOff(Choice choice);

// The hair picture number ("makeup_Hair%d.png") of a stored hair value, and whether that
// hair wears the two hair pieces.
int HairPicture(int storedHair);
bool HairPiecesShown(int storedHair);

// Dress-up outfit category `category` (1..6): its item 0..`itemCount`; out of range: 0, logged.
int DressUpItem(int category, int itemCount);
// Writes dress-up category `category`'s item (0 = the plain look); categories 3 and 4 are the
// make-up hair and earrings.
void SetDressUpItem(int category, int item);

}  // namespace MakeUpChoices
