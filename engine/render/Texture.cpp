#include "engine/render/Texture.h"

#include "engine/render/Renderer.h"
#include "engine/runtime/Director.h"

namespace engine {

Texture::Texture(std::string name, int pixelWidth, int pixelHeight)
    : name_(std::move(name)), width_(pixelWidth), height_(pixelHeight), gpuOnly_(true) {}

Texture::~Texture() { Renderer::releaseTexture(*this); }

Size Texture::contentSize() const {
  const float scale = Director::instance().contentScale();
  return {static_cast<float>(width_) / scale, static_cast<float>(height_) / scale};
}

void Texture::replaceImage(Image image) {
  image_ = std::move(image);
  width_ = image_.width;
  height_ = image_.height;
  generation_ = 0;
}

}  // namespace engine
