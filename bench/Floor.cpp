/*
 * Issues the synthetic scene straight to GL through one shader program, one vertex buffer and one
 * shared index buffer. The constructor builds the GL objects; drawFrame then queues corners in
 * vertices_ with quad and hands each batch to send, which draws and empties it. The GL context has
 * to be current from construction to destruction, and drawFrame needs valid() to be true, since a
 * failed link leaves no textures to index.
 */
#include "Floor.h"

#include <SDL_opengles2.h>

#include <cmath>

#include "engine/render/GlRenderer.h"

namespace bench {
namespace {

constexpr float kPointsW = 320, kPointsH = 568;
constexpr int kParticles = 200;

// No status is read here: a shader that did not compile makes the link fail, which the constructor
// checks.
GLuint compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// GL's default minifying filter wants mipmaps, and none are made here; GLES2 samples sizes that
// are not powers of two, such as the 640 x 1136 canvas, only with clamped edges. Null pixels
// reserve storage with undefined contents.
GLuint texture(int w, int h, const void* pixels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  return name;
}

}  // namespace

Floor::Floor(const std::vector<engine::Image>& pictures, std::vector<FloorSprite> sprites, int windowWidth,
             int windowHeight)
    : sprites_(std::move(sprites)), width_(windowWidth), height_(windowHeight) {
  const GLuint vs = compile(GL_VERTEX_SHADER, engine::GlRenderer::kVertexShader),
               fs = compile(GL_FRAGMENT_SHADER, engine::GlRenderer::kFragmentShader);
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  // Locations take effect at the next link, so they are bound before it; send relies on 0, 1 and
  // 2.
  glBindAttribLocation(program, 0, "a_position");
  glBindAttribLocation(program, 1, "a_texCoord");
  glBindAttribLocation(program, 2, "a_color");
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    glDeleteProgram(program);
    return;
  }
  program_ = program;
  projection_ = glGetUniformLocation(program, "u_projection");
  for (const auto& p : pictures) textures_.push_back(texture(p.width, p.height, p.pixels.data()));
  std::vector<uint16_t> index;
  // Two triangles a quad, in the corner order of quad(): quad 1 gives 4, 5, 6, 6, 5, 7. The
  // highest index is 2047 * 4 + 3 = 8191, which fits 16 bits; a batch may hold at most 2048 quads.
  for (uint16_t q = 0; q < 2048; ++q) {
    for (uint16_t k : {0, 1, 2, 2, 1, 3}) index.push_back(static_cast<uint16_t>(q * 4 + k));
  }
  glGenBuffers(1, &indices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(index.size() * 2), index.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &buffer_);
  canvasTexture_ = texture(width_, height_, nullptr);
  glGenFramebuffers(1, &canvas_);
  glBindFramebuffer(GL_FRAMEBUFFER, canvas_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvasTexture_, 0);
  // The canvas is cleared here once, to transparent; drawFrame does not clear it again.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Floor::~Floor() {
  if (!program_) return;
  glDeleteProgram(program_);
  glDeleteBuffers(1, &buffer_);
  glDeleteBuffers(1, &indices_);
  glDeleteFramebuffers(1, &canvas_);
  glDeleteTextures(1, &canvasTexture_);
  for (GLuint t : textures_) glDeleteTextures(1, &t);
}

// Positive degrees turn clockwise, as y points up: at 90 with half 16, c is 0 and s is -16, so the
// lower left corner lands at (cx - 16, cy + 16). Without flip the picture's first row (v = 0) is
// at the top.
void Floor::quad(float cx, float cy, float half, float degrees, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool flip) {
  const float rad = -degrees * 3.14159265f / 180;
  const float c = std::cos(rad) * half, s = std::sin(rad) * half;
  const float corners[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  for (const auto& k : corners) {
    const float u = (k[0] + 1) / 2, v = flip ? (k[1] + 1) / 2 : (1 - k[1]) / 2;
    vertices_.push_back({cx + k[0] * c - k[1] * s, cy + k[0] * s + k[1] * c, u, v, r, g, b, a});
  }
}

void Floor::send(uint32_t texture) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  // NOLINTBEGIN(performance-no-int-to-ptr)
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  // Normalised, so that a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
  // NOLINTEND(performance-no-int-to-ptr)
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
  vertices_.clear();
}

void Floor::drawFrame(int frame) {
  glUseProgram(program_);
  glUniform4f(projection_, 2 / kPointsW, 2 / kPointsH, -1, -1);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
  glEnable(GL_BLEND);

  // The stamps wipe the canvas's alpha where they land.
  glBindFramebuffer(GL_FRAMEBUFFER, canvas_);
  glViewport(0, 0, width_, height_);
  // Only alpha is written, and the blend keeps destination * (1 - source alpha): an opaque stamp
  // pixel leaves 0, a transparent one changes nothing.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
  glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
  for (int i = 0; i < 500; ++i) {
    quad(static_cast<float>((frame * 7 + i * 13) % 320), static_cast<float>((i * 29) % 568), 4, 0, 255, 255, 255, 255,
         false);
  }
  send(textures_[1]);
  // glClear obeys the colour mask, so it is opened again before the window is cleared.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width_, height_);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Grouping by picture costs a pass over the sprites for each texture but needs just one draw
  // call for it. The angle uses the sprite's index in the whole list, not in its batch.
  for (size_t t = 0; t < textures_.size(); ++t) {
    for (size_t i = 0; i < sprites_.size(); ++i) {
      const FloorSprite& s = sprites_[i];
      if (s.texture != static_cast<int>(t)) continue;
      quad(s.x, s.y, 16, static_cast<float>(frame * 3 + static_cast<int>(i)), s.r, s.g, s.b, 255, false);
    }
    send(textures_[t]);
  }
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  for (int i = 0; i < kParticles; ++i) {
    const float a = static_cast<float>(i * 37 + frame);
    quad(160 + std::cos(a) * 90, 284 + std::sin(a) * 90, 6, 0, 255, 255, 255, 200, false);
  }
  send(textures_[0]);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The canvas was drawn by GL, so its first row is the bottom one: v is 0 at y = 0, the reverse
  // of quad() without flip.
  vertices_.push_back({0, 0, 0, 0, 255, 255, 255, 255});
  vertices_.push_back({kPointsW, 0, 1, 0, 255, 255, 255, 255});
  vertices_.push_back({0, kPointsH, 0, 1, 255, 255, 255, 255});
  vertices_.push_back({kPointsW, kPointsH, 1, 1, 255, 255, 255, 255});
  send(canvasTexture_);
}

}  // namespace bench
