#include "engine/render/TextureCache.h"

#include "engine/base/EventLog.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/storage/FileUtils.h"

namespace engine {

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

Image TextureCache::placeholderImage(float contentScale) {
  // 64 x 64 points of magenta and black checks: impossible to mistake for art.
  const int side = static_cast<int>(64 * contentScale);
  const int check = std::max(1, side / 8);
  Image image{side, side, std::vector<uint8_t>(static_cast<size_t>(side) * side * 4)};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const bool magenta = ((x / check) + (y / check)) % 2 == 0;
      uint8_t* p = image.at(x, y);
      p[0] = magenta ? 255 : 20;
      p[1] = 0;
      p[2] = magenta ? 255 : 20;
      p[3] = 255;
    }
  }
  return image;
}

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  const std::string path = FileUtils::instance().fullPathFor(name);
  std::optional<Image> image = path.empty() ? std::nullopt : Image::loadFile(path);
  std::shared_ptr<Texture> texture;
  if (image && Renderer::fitsTextureLimit(name, image->width, image->height)) {
    texture = std::make_shared<Texture>(name, std::move(*image));
  } else {
    if (!image) reportMissingAsset(name);
    texture = std::make_shared<Texture>(name, placeholderImage(Director::instance().contentScale()));
    texture->markPlaceholder();
  }
  textures_[name] = texture;
  return texture;
}

std::shared_ptr<Texture> TextureCache::add(const std::string& key, Image image) {
  const bool fits = Renderer::fitsTextureLimit(key, image.width, image.height);
  if (!fits) image = placeholderImage(Director::instance().contentScale());
  auto texture = std::make_shared<Texture>(key, std::move(image));
  if (!fits) texture->markPlaceholder();
  textures_[key] = texture;
  return texture;
}

std::vector<std::shared_ptr<Texture>> TextureCache::all() const {
  std::vector<std::shared_ptr<Texture>> out;
  for (const auto& [name, t] : textures_) out.push_back(t);
  return out;
}

}  // namespace engine
