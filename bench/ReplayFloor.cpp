/*
 * Records the batches and clears an engine renderer reports, then issues them again with little
 * more than the GL calls they need, as a floor to measure the engine against. Recording sorts
 * batches by target and drawing state into groups of corners, so batches that share both become
 * one upload and draw, up to the index limit. A replay walks the targets in first-use order, does
 * each one's clears, draws its groups and then empties the record. Textures and framebuffers are
 * made on first need, cached by pixel size and kept between replays.
 */
#include "ReplayFloor.h"

#include <SDL_opengles2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/GlRenderer.h"

namespace bench {
namespace {

constexpr size_t kQuadsPerCall = 16384;  // 65,536 corners: the most 16-bit indices reach

// The compile status isn't read here: a shader that failed makes the link fail, and the
// constructor checks that.
GLuint compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// Null pixels reserve storage without filling it, which is how framebuffer textures are made. The
// filter must be set, since GL's default minifying filter expects mipmaps and none are uploaded;
// clamping lets OpenGL ES 2 sample sizes that are not powers of two.
GLuint makeTexture(int w, int h, const void* pixels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  return name;
}

}  // namespace

ReplayFloor::ReplayFloor() {
  const GLuint vs = compile(GL_VERTEX_SHADER, engine::GlRenderer::kVertexShader);
  const GLuint fs = compile(GL_FRAGMENT_SHADER, engine::GlRenderer::kFragmentShader);
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  // Attribute locations take effect at the next link, so they are bound before it. They must match
  // the 0, 1 and 2 used for the vertex pointers in replay().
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
  // Set only after a successful link, so a zero program_ also tells the destructor that no
  // buffers, textures or framebuffers were made.
  program_ = program;
  projection_ = glGetUniformLocation(program, "u_projection");
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
  std::vector<uint16_t> index;
  index.reserve(kQuadsPerCall * 6);
  for (size_t q = 0; q < kQuadsPerCall; ++q) {
    // Two triangles a quad, sharing the edge between corners 1 and 2: quad 1 gives 4, 5, 6, 6, 5,
    // 7. The last quad ends at 16383 * 4 + 3 = 65535, which just fits 16 bits.
    for (const size_t k : {0, 1, 2, 2, 1, 3}) index.push_back(static_cast<uint16_t>(q * 4 + k));
  }
  glGenBuffers(1, &indices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(index.size() * 2), index.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &buffer_);
}

ReplayFloor::~ReplayFloor() {
  if (!program_) return;
  glDeleteProgram(program_);
  glDeleteBuffers(1, &buffer_);
  glDeleteBuffers(1, &indices_);
  for (const auto& [size, name] : textures_) glDeleteTextures(1, &name);
  for (const auto& [size, names] : framebuffers_) {
    glDeleteFramebuffers(1, &names.first);
    glDeleteTextures(1, &names.second);
  }
}

size_t ReplayFloor::targetIndex(const engine::Renderer::Target& t) {
  TargetKey key{t.pixelWidth,
                t.pixelHeight,
                t.points.width,
                t.points.height,
                t.origin.x,
                t.origin.y,
                {0, 0, t.pixelWidth, t.pixelHeight}};
  // The clip goes from points to whole pixels, measured from the target's origin: with 512 pixels
  // over 256 points and an origin at x = 10, a clip edge at x = 60 lands on pixel 100. Without a
  // clip, or with no points to divide by, the key keeps the whole target.
  if (t.clip && t.points.width > 0 && t.points.height > 0) {
    const float across = static_cast<float>(t.pixelWidth) / t.points.width;
    const float down = static_cast<float>(t.pixelHeight) / t.points.height;
    key.clip[0] = static_cast<int>(std::lround((t.clip->minX() - t.origin.x) * across));
    key.clip[1] = static_cast<int>(std::lround((t.clip->minY() - t.origin.y) * down));
    key.clip[2] = static_cast<int>(std::lround((t.clip->maxX() - t.origin.x) * across));
    key.clip[3] = static_cast<int>(std::lround((t.clip->maxY() - t.origin.y) * down));
  }
  for (size_t i = 0; i < targets_.size(); ++i) {
    // Keys match when neither orders before the other. The index returned stays good until
    // forget().
    if (!(targets_[i] < key) && !(key < targets_[i])) return i;
  }
  targets_.push_back(key);
  return targets_.size() - 1;
}

// Textures are matched by size, not identity, and a batch joins its group even if others were
// drawn in between, so overlapping draws may replay in another order. The corners are copied.
void ReplayFloor::drew(const Batch& b) {
  const size_t target = targetIndex(*b.target);
  for (Group& g : groups_) {
    if (g.target == target && g.textureWidth == b.textureWidth && g.textureHeight == b.textureHeight &&
        g.blend == b.blend && g.blends == b.blends && g.alphaOnly == b.alphaOnly && g.nearest == b.nearest) {
      g.corners.insert(g.corners.end(), b.corners, b.corners + b.count);
      return;
    }
  }
  groups_.push_back({target, b.textureWidth, b.textureHeight, b.blend, b.blends, b.alphaOnly, b.nearest,
                     std::vector<engine::Vertex>(b.corners, b.corners + b.count)});
}

void ReplayFloor::cleared(const engine::Renderer::Target& target, int from, int to, int left, int right) {
  clears_.push_back({targetIndex(target), from, to, left, right});
}

// Groups and clears refer to targets by index, so the three lists must be emptied together.
void ReplayFloor::forget() {
  targets_.clear();
  groups_.clear();
  clears_.clear();
}

uint32_t ReplayFloor::textureOf(int width, int height) {
  if (width <= 0 || height <= 0) width = height = 1;
  const auto found = textures_.find({width, height});
  if (found != textures_.end()) return found->second;
  // Soft-edged pixels, as the game's pictures mostly are; what they show costs nothing more.
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
      p[0] = static_cast<uint8_t>(x * 7), p[1] = static_cast<uint8_t>(y * 5), p[2] = 160;
      // Alpha climbs by 4 a pixel along the diagonal, from 0 at the first corner to a full 255
      // where x + y reaches 64.
      p[3] = static_cast<uint8_t>(std::min(255, (x + y) * 4));
    }
  }
  const uint32_t name = makeTexture(width, height, pixels.data());
  textures_[{width, height}] = name;
  bytes_ += pixels.size();
  return name;
}

// Targets of equal pixel size share one framebuffer, whatever their points, origin or clip. Making
// a new one also changes the bound texture and framebuffer.
uint32_t ReplayFloor::framebufferOf(const TargetKey& key) {
  const auto found = framebuffers_.find({key.width, key.height});
  if (found != framebuffers_.end()) return found->second.first;
  const GLuint texture = makeTexture(key.width, key.height, nullptr);
  bytes_ += static_cast<size_t>(key.width) * key.height * 4;
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  framebuffers_[{key.width, key.height}] = {framebuffer, texture};
  return framebuffer;
}

void ReplayFloor::bindTarget(const TargetKey& key) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebufferOf(key));
  glViewport(0, 0, key.width, key.height);
  const float w = std::max(key.pointsWide, 1.0f), h = std::max(key.pointsHigh, 1.0f);
  // A scale and an offset for each axis, taking the origin to -1 and the far edge to 1: 200 points
  // wide from x = 50 gives 0.01 and -1.5, so 50 maps to -1 and 250 to 1. The uniform goes to the
  // program in use, so program_ must be current.
  glUniform4f(projection_, 2 / w, 2 / h, -1 - 2 * key.originX / w, -1 - 2 * key.originY / h);
  const bool clipped = key.clip[0] > 0 || key.clip[1] > 0 || key.clip[2] < key.width || key.clip[3] < key.height;
  if (clipped) {
    glEnable(GL_SCISSOR_TEST);
    // GL rejects a negative scissor size, so an inside-out clip becomes an empty one that draws
    // nothing.
    glScissor(key.clip[0], key.clip[1], std::max(0, key.clip[2] - key.clip[0]), std::max(0, key.clip[3] - key.clip[1]));
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
}

void ReplayFloor::replay() {
  if (!valid()) return;
  const GLboolean blendWas = glIsEnabled(GL_BLEND);
  glUseProgram(program_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
  bool blending = blendWas == GL_TRUE;
  // Each target once, in the order the engine first drew on them: what they show does not
  // matter, and the floor samples none of them.
  std::vector<size_t> order;
  for (size_t i = 0; i < targets_.size(); ++i) order.push_back(i);
  for (const size_t t : order) {
    const TargetKey& key = targets_[t];
    bindTarget(key);
    for (const Clear& c : clears_) {
      if (c.target != t) continue;
      glEnable(GL_SCISSOR_TEST);
      glScissor(c.left, c.from, c.right - c.left, c.to - c.from);
      glClearColor(0, 0, 0, 0);
      glClear(GL_COLOR_BUFFER_BIT);
      // The clear left its own scissor rectangle behind; binding again brings back the target's
      // clip, or turns the test off.
      bindTarget(key);
    }
    for (const Group& g : groups_) {
      if (g.target != t) continue;
      glBindTexture(GL_TEXTURE_2D, textureOf(g.textureWidth, g.textureHeight));
      const GLint filter = g.nearest ? GL_NEAREST : GL_LINEAR;
      // Filtering belongs to the texture, and groups of one size share a texture, so each group
      // sets its own.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
      if (g.blends != blending) {
        blending = g.blends;
        if (blending) {
          glEnable(GL_BLEND);
        } else {
          glDisable(GL_BLEND);
        }
      }
      const GLenum src = g.blend.src, dst = g.blend.dst;
      // Source alpha is not multiplied by itself: a half-opaque pixel over a transparent one
      // stores 0.5 rather than 0.25.
      glBlendFuncSeparate(src, dst, src == GL_SRC_ALPHA ? GL_ONE : src, dst);
      glColorMask(!g.alphaOnly, !g.alphaOnly, !g.alphaOnly, GL_TRUE);
      // Each slice is uploaded to the start of the buffer, so the same indices serve again from 0.
      // 20,000 quads are 80,000 corners: 65,536 go first, then 14,464 drawn with 21,696 indices.
      // Corners must come in fours.
      for (size_t first = 0; first < g.corners.size(); first += kQuadsPerCall * 4) {
        const size_t count = std::min(g.corners.size() - first, kQuadsPerCall * 4);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(engine::Vertex)), &g.corners[first],
                     GL_STREAM_DRAW);
        // NOLINTBEGIN(performance-no-int-to-ptr)
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(engine::Vertex),
                              reinterpret_cast<void*>(offsetof(engine::Vertex, x)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(engine::Vertex),
                              reinterpret_cast<void*>(offsetof(engine::Vertex, u)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(engine::Vertex),
                              reinterpret_cast<void*>(offsetof(engine::Vertex, r)));
        // NOLINTEND(performance-no-int-to-ptr)
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
      }
    }
  }
  // Colour mask and scissor test go back to GL's defaults and blending to how it was found. The
  // program, viewport, blend function, buffers and vertex arrays stay as the replay left them.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
  if (blending != (blendWas == GL_TRUE)) {
    if (blendWas) {
      glEnable(GL_BLEND);
    } else {
      glDisable(GL_BLEND);
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  forget();
}

}  // namespace bench
