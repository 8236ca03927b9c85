#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// Textures by file name. A file that is missing or cannot be decoded becomes a visible
// placeholder and is reported once.
class TextureCache {
 public:
  static TextureCache& instance();

  std::shared_ptr<Texture> get(const std::string& name);
  // An image decoded elsewhere (embedded particle pictures), cached under `key`.
  std::shared_ptr<Texture> add(const std::string& key, Image image);
  bool contains(const std::string& name) const { return textures_.count(name) > 0; }
  void clear() { textures_.clear(); }
  // Every cached texture, for reloading after the drawing context was lost.
  std::vector<std::shared_ptr<Texture>> all() const;

  static Image placeholderImage(float contentScale);

 private:
  std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
