#pragma once

#include <optional>

#include "activity/Look.h"
#include "engine/render/Image.h"

// Keeps a finished look in the book. Its pictures are encoded and its files written beside
// the game as soon as the picture is taken (longer than a frame); what that said is logged on
// the drawing thread by Finish(), which waits for it: the scene that kept the look asks a
// moment later, and the book opening, the next look and the app going to the background
// finish it too. (Where nothing runs beside the game, a page without workers, the work
// itself waits for Finish().)
namespace LookKeeper {

// The thumbnail's pixels.
inline constexpr int kThumbnailWidth = 144;
inline constexpr int kThumbnailHeight = 256;
// The scene that kept a look asks how it went this long after.
inline constexpr double kHeardAfterSeconds = 0.4;

enum class Outcome { kNone, kWriting, kKept, kNotKept };

// Starts keeping `look` with its picture, in the writable folder's book.
void Keep(const Look& look, engine::Image picture);
// Waits for the look being kept, if any, and says how it went; its id, or nothing when none
// was pending or it could not be kept.
std::optional<int> Finish();
bool Pending();
// How the last look given to Keep() fared (kNone before any).
Outcome LastOutcome();

// The look the book puts on again, as it was kept: done with nothing changed keeps no copy.
// The dress-up room takes it as it is made (so that it holds for that visit only).
void WearingAgain(const Look& look);
std::optional<Look> TakeWornAgain();

}  // namespace LookKeeper
