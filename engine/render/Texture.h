#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

// A picture ready to draw. It keeps its pixels so that a lost drawing context can be
// rebuilt; the renderer uploads them on first use.
class Texture {
 public:
  Texture(std::string name, Image image) : name_(std::move(name)), image_(std::move(image)) {}
  // A texture whose pixels live only on the GPU (a render texture's), of that pixel size.
  Texture(std::string name, int pixelWidth, int pixelHeight);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const std::string& name() const { return name_; }
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  bool isGpuOnly() const { return gpuOnly_; }
  // The picture's size in design points: pixels divided by the content scale.
  Size contentSize() const;
  const Image& image() const { return image_; }
  bool isPlaceholder() const { return placeholder_; }
  void markPlaceholder() { placeholder_ = true; }

  // GL name, 0 until the renderer uploads it; forgotten when the context is lost.
  uint32_t glName() const { return glName_; }
  void setGlName(uint32_t name) { glName_ = name; }
  uint32_t contextGeneration() const { return generation_; }
  void setContextGeneration(uint32_t g) { generation_ = g; }
  // Replaces the pixels (render textures); the next draw uploads them again.
  void replaceImage(Image image);

 private:
  std::string name_;
  Image image_;
  int width_ = image_.width;
  int height_ = image_.height;
  bool gpuOnly_ = false;
  bool placeholder_ = false;
  uint32_t glName_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
