#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Image.h"

namespace bench {

// One sprite of the synthetic scene: where it stands, its tint and which picture it shows.
struct FloorSprite {
  float x = 0, y = 0;
  uint8_t r = 255, g = 255, b = 255;
  int texture = 0;
};

// The synthetic scene drawn by hand with plain GLES2 (only the engine's shader text, so
// that both run the same program): the same quads in the fewest draw calls (a batch per picture, the stamps into an
// offscreen picture, that picture over the window). What the engine's frame is measured against.
class Floor {
 public:
  Floor(const std::vector<engine::Image>& pictures, std::vector<FloorSprite> sprites, int windowWidth,
        int windowHeight);
  ~Floor();
  Floor(const Floor&) = delete;
  Floor& operator=(const Floor&) = delete;

  bool valid() const { return program_ != 0; }
  void drawFrame(int frame);

 private:
  struct Vertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
  };
  void quad(float cx, float cy, float half, float degrees, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool flip);
  void send(uint32_t texture);

  std::vector<FloorSprite> sprites_;
  std::vector<uint32_t> textures_;
  std::vector<Vertex> vertices_;
  uint32_t program_ = 0;
  int projection_ = -1;
  uint32_t buffer_ = 0;
  uint32_t indices_ = 0;
  uint32_t canvasTexture_ = 0;
  uint32_t canvas_ = 0;
  int width_, height_;
};

}  // namespace bench
