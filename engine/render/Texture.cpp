#include "engine/render/Texture.h"

#include "engine/render/Renderer.h"
#include "engine/runtime/Director.h"

namespace engine {

Texture::~Texture() { Renderer::releaseTexture(*this); }

Size Texture::contentSize() const {
  const float scale = Director::instance().contentScale();
  return {static_cast<float>(image_.width) / scale, static_cast<float>(image_.height) / scale};
}

void Texture::replaceImage(Image image) {
  image_ = std::move(image);
  generation_ = 0;
}

}  // namespace engine
