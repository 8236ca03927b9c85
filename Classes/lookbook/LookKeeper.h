#pragma once

#include <optional>

#include "Look.h"
#include "engine/render/Image.h"

// Keeps a finished look in the book. Its pictures are encoded beside the game (longer than a
// frame); the files are written on the drawing thread once they are ready, by Finish(),
// whichever comes first: the moment after, the dress-up room going, the book opening or the
// next look.
namespace LookKeeper {

// The thumbnail's pixels.
inline constexpr int kThumbnailWidth = 144;
inline constexpr int kThumbnailHeight = 256;
// Finish() is called this long after Keep() by the scene that kept the look.
inline constexpr double kWriteAfterSeconds = 0.4;

// Starts keeping `look` with its picture.
void Keep(const Look& look, engine::Image picture);
// Writes the look being kept, waiting for its encoding if need be; its id, or nothing when
// none was pending or it could not be kept (logged).
std::optional<int> Finish();
bool Pending();

// `picture` shrunk to w x h by averaging the pixels that fall on each.
engine::Image Shrink(const engine::Image& picture, int w, int h);

}  // namespace LookKeeper
