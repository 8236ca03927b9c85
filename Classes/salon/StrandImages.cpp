/*
 * Gets the six strand pictures from the texture cache and, if their pixel sizes agree, copies them
 * side by side into one sheet that the cache keeps. One slot number, worked out from kind and
 * flutter, serves names, frames and places in the sheet alike, which lets a frame be traced back
 * to its file name.
 */
#include "StrandImages.h"

#include <algorithm>
#include <cstring>

#include "SalonLayout.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Services.h"

using namespace engine;

namespace {

constexpr const char* kPackedName = "salon strands (packed)";

// A kind out of range counts as the nearest: kind 5 with flutter gives (3 - 1) * 2 + 1 = 5, the
// last slot.
int index(int kind, int flutter) { return (std::clamp(kind, 1, 3) - 1) * 2 + (flutter ? 1 : 0); }

}  // namespace

std::shared_ptr<const StrandImages> StrandImages::load() {
  auto images = std::make_shared<StrandImages>();
  std::array<std::shared_ptr<Texture>, kFrames> textures;
  for (int kind = 1; kind <= 3; ++kind) {
    for (int flutter = 0; flutter < 2; ++flutter) {
      const int i = index(kind, flutter);
      images->names_[i] = flutter ? salon::kStrandFlutterImages[kind - 1] : salon::kStrandImages[kind - 1];
      textures[i] = Services::textures().get(images->names_[i]);
    }
  }
  const int w = textures[0]->pixelWidth(), h = textures[0]->pixelHeight();
  const bool sameSize = std::all_of(textures.begin(), textures.end(), [&](const auto& t) {
    return t->pixelWidth() == w && t->pixelHeight() == h && !t->isPlaceholder();
  });
  // A placeholder also keeps them separate, or it would be copied into the sheet that later loads
  // reuse.
  if (!sameSize || w <= 0) {
    for (int i = 0; i < kFrames; ++i) {
      const Size s = textures[i]->contentSize();
      images->frames_[i] = {textures[i], Rect{0, 0, s.width, s.height}};
    }
    return images;
  }
  const Size one = textures[0]->contentSize();
  std::shared_ptr<Texture> packed;
  if (Services::textures().contains(kPackedName)) {
    packed = Services::textures().get(kPackedName);
  } else {
    Image sheet{w * kFrames, h, std::vector<uint8_t>(static_cast<size_t>(w) * kFrames * h * 4)};
    for (int i = 0; i < kFrames; ++i) {
      const std::optional<Image> from = textures[i]->reread();
      if (!from) continue;
      // Row by row, as a sheet row spans six pictures.
      for (int y = 0; y < h; ++y) std::memcpy(sheet.at(i * w, y), from->at(0, y), static_cast<size_t>(w) * 4);
    }
    packed = Services::textures().add(kPackedName, std::move(sheet), Size{one.width * kFrames, one.height});
  }
  // Measured in content size, not in the pixels copied above.
  for (int i = 0; i < kFrames; ++i) images->frames_[i] = {packed, Rect{one.width * i, 0, one.width, one.height}};
  images->packed_ = true;
  return images;
}

const SpriteFrame& StrandImages::frame(int kind, int flutter) const { return frames_[index(kind, flutter)]; }

const std::string& StrandImages::nameOf(const SpriteFrame& frame) const {
  static const std::string none;
  for (int i = 0; i < kFrames; ++i) {
    // Packed frames share one texture, so only the rectangle tells them apart.
    if (frames_[i].texture == frame.texture && frames_[i].rect == frame.rect) return names_[i];
  }
  return none;
}
