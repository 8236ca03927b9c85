#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Coverage.h"
#include "engine/render/Image.h"

namespace engine {

// A picture ready to draw: its size, how many of its pixels make a point, and its GL name.
// It holds its decoded pixels only until the renderer uploads them; a lost drawing context
// gets them again from its source (the file). Pixels without a source are kept.
// Shared (made with std::make_shared), so that what was drawn with it can be drawn again.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  using Source = std::function<std::optional<Image>()>;

  // Pixels at hand, shown at `pixelsPerPoint`, or as `points`.
  Texture(std::string name, Image image, float pixelsPerPoint, Source source = {});
  Texture(std::string name, Image image, Size points, Source source = {});
  // Pixels still to come: `source` gives them when the renderer uploads them.
  Texture(std::string name, int pixelWidth, int pixelHeight, Size points, Source source);
  // A texture whose pixels live only on the GPU (a render target's), of that pixel size.
  Texture(std::string name, int pixelWidth, int pixelHeight, float pixelsPerPoint);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const std::string& name() const { return name_; }
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  // The picture's size in design points, whatever its pixels.
  Size contentSize() const { return points_; }
  bool isGpuOnly() const { return gpuOnly_; }
  // A GPU-only texture whose GL name is its own to let go of (a copy), not a render target's.
  bool ownsGlName() const { return ownsGlName_; }
  void setOwnsGlName(bool owns) { ownsGlName_ = owns; }
  bool isPlaceholder() const { return placeholder_; }
  void markPlaceholder() { placeholder_ = true; }
  // No transparent pixel: drawn without blending where its colour is not faded.
  bool isOpaque() const { return opaque_; }
  void setOpaque(bool opaque) { opaque_ = opaque; }

  // The decoded pixels while held (before upload, or kept for want of a source).
  const Image* heldPixels() const { return held_ ? &*held_ : nullptr; }
  // Keeps pixels from the source until they are uploaded (an upload spread over frames).
  void holdPixels(Image image) { hold(std::move(image)); }
  // The pixels from the source (pixels still to come, or read again after a lost context).
  std::optional<Image> reread() const;
  bool canReread() const { return static_cast<bool>(source_); }
  // The renderer made GL name `name` in context `generation`; pixels that a source can
  // give again are let go.
  void uploaded(uint32_t name, uint32_t generation);

  // A number no other texture has had, and this one had only since its pixels last changed
  // (a copy taken into it, drawing into a render target's): the same number, the same
  // pixels. Unlike the texture's address, which a new texture may take once it is freed.
  uint64_t pictureGeneration() const { return pictureGeneration_; }
  void pixelsChanged() { pictureGeneration_ = nextPictureGeneration(); }

  // GL name, 0 until the renderer uploads it; stale once the context is lost.
  uint32_t glName() const { return glName_; }
  void setGlName(uint32_t name) { glName_ = name; }
  uint32_t contextGeneration() const { return generation_; }
  void setContextGeneration(uint32_t g) { generation_ = g; }
  // A GPU-only picture given pixels on a drawing context that has since gone: nothing can
  // upload them again, so whoever made them must.
  bool lostItsGpuPixels() const;

  // Where its pixels may be visible, once known (from the pixels at their first upload, or
  // from what was drawn into a render target); null means anywhere.
  const Coverage* coverage() const { return coverage_ ? &*coverage_ : nullptr; }
  Coverage* coverage() { return coverage_ ? &*coverage_ : nullptr; }
  void setCoverage(Coverage coverage) { coverage_ = std::move(coverage); }

  // Decoded pixel bytes held by all textures together.
  static size_t residentBytes() { return resident_.load(); }

 private:
  void hold(std::optional<Image> image);
  static uint64_t nextPictureGeneration();

  std::string name_;
  std::optional<Image> held_;
  Source source_;
  int width_ = 0;
  int height_ = 0;
  Size points_;
  bool gpuOnly_ = false;
  bool ownsGlName_ = false;
  bool placeholder_ = false;
  bool opaque_ = false;
  std::optional<Coverage> coverage_;
  uint32_t glName_ = 0;
  uint32_t generation_ = 0;
  uint64_t pictureGeneration_ = nextPictureGeneration();
  static inline std::atomic<size_t> resident_{0};
};

}  // namespace engine
