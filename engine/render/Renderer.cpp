#include "engine/render/Renderer.h"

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

void Renderer::releaseTexture(Texture& texture) {
  if (g_active && texture.glName() != 0) g_active->deleteTexture(texture);
}

}  // namespace engine
