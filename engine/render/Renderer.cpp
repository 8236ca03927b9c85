#include "engine/render/Renderer.h"

#include <set>

#include "engine/base/EventLog.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

Renderer* g_active = nullptr;

}  // namespace

Renderer::Renderer() { g_active = this; }

Renderer::~Renderer() {
  if (g_active == this) g_active = nullptr;
}

Renderer* Renderer::active() { return g_active; }

bool Renderer::fitsTextureLimit(const std::string& name, int pixelWidth, int pixelHeight) {
  const int limit = g_active ? g_active->textureLimit() : 0;
  if (limit <= 0 || (pixelWidth <= limit && pixelHeight <= limit)) return true;
  static std::set<std::string> reported;
  if (reported.insert(name).second) {
    logf("picture %.200s is %d x %d pixels, over the %d this device can draw; showing the placeholder", name.c_str(),
         pixelWidth, pixelHeight, limit);
  }
  return false;
}

void Renderer::releaseTexture(Texture& texture) {
  // Also without a name yet: a texture part way up has one of its own in the renderer.
  if (g_active) g_active->deleteTexture(texture);
}

}  // namespace engine
