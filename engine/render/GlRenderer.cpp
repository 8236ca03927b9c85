/*
 * Gathers quads into one batch and sends it to GL in flush(), when the next quad needs another
 * texture, blend function or blending state, when the batch is full, or before a change of target,
 * clip or colour mask. The last entry of targets_ is the one drawn into; beginFrame() puts the
 * window at the bottom and endFrame() sends what still waits. Textures go up when first bound, or
 * in parts ahead of that, and a generation number tells whether their GL names belong to the
 * present context.
 */
#include "engine/render/GlRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "engine/base/EventLog.h"
#include "engine/render/DrawRecord.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

namespace engine {

// The named factors are GL's own numbers, handed to GL as they are.
static_assert(BlendFactor::kZero == GL_ZERO && BlendFactor::kOne == GL_ONE && BlendFactor::kSrcColor == GL_SRC_COLOR &&
              BlendFactor::kOneMinusSrcColor == GL_ONE_MINUS_SRC_COLOR && BlendFactor::kSrcAlpha == GL_SRC_ALPHA &&
              BlendFactor::kOneMinusSrcAlpha == GL_ONE_MINUS_SRC_ALPHA && BlendFactor::kDstAlpha == GL_DST_ALPHA &&
              BlendFactor::kOneMinusDstAlpha == GL_ONE_MINUS_DST_ALPHA && BlendFactor::kDstColor == GL_DST_COLOR &&
              BlendFactor::kOneMinusDstColor == GL_ONE_MINUS_DST_COLOR &&
              BlendFactor::kSrcAlphaSaturate == GL_SRC_ALPHA_SATURATE &&
              BlendFactor::kConstantColor == GL_CONSTANT_COLOR &&
              BlendFactor::kOneMinusConstantAlpha == GL_ONE_MINUS_CONSTANT_ALPHA);

namespace {

constexpr size_t kMaxQuads = 8192;  // 4 vertices each: indices still fit in 16 bits

// Goes up with each init(). A texture stamped with another number holds a name from an earlier
// context, which must be neither bound nor deleted in this one.
uint32_t g_generation = 1;

struct Bounds {
  float minX, minY, maxX, maxY;
};

// Starting from a real corner keeps the box right for mirrored and rotated quads, and for
// coordinates below zero.
Bounds boundsOf(const Renderer::Quad& quad) {
  Bounds b{quad.corners[0].x, quad.corners[0].y, quad.corners[0].x, quad.corners[0].y};
  for (const Vertex& v : quad.corners) {
    b.minX = std::min(b.minX, v.x);
    b.maxX = std::max(b.maxX, v.x);
    b.minY = std::min(b.minY, v.y);
    b.maxY = std::max(b.maxY, v.y);
  }
  return b;
}

}  // namespace

const char* const GlRenderer::kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
  gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
  v_texCoord = a_texCoord;
  v_color = a_color;
}
)";

// Untextured quads use this shader too: a white texel is bound for them, and white times the
// vertex colour is the colour itself.
const char* const GlRenderer::kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

uint32_t GlRenderer::contextGeneration() { return g_generation; }

// Empties GL's error queue, logging a pair of place and error code once in the life of the
// process, so that a fault repeated every frame does not flood the log.
void GlRenderer::reportErrors(const char* where) {
  static std::set<std::pair<std::string, GLenum>> reported;
  // Bounded: a lost context may answer every call with an error.
  for (int i = 0; i < 16; ++i) {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) return;
    if (reported.insert({where, error}).second) logf("GL error 0x%04x in %s", error, where);
  }
}

// Leaves the new texture bound. Null pixels only reserve the storage, which uploadPart() then
// fills. Clamped edges and filters without mipmaps are what GLES 2 asks of sizes that are not
// powers of two.
uint32_t GlRenderer::createTexture(int width, int height, const void* pixels, bool alpha) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // RGB rows need not end on four bytes: 3 pixels take 9, which GL's default alignment of 4 would
  // step over as 12.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLenum format = alpha ? GL_RGBA : GL_RGB;
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  reportErrors("a texture upload");
  return name;
}

GlRenderer::GlRenderer() { vertices_.reserve(kMaxQuads * 4); }

GlRenderer::~GlRenderer() {
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
  if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
}

// Needs the new context to be current. The generation goes up before anything can fail, so names
// from an earlier context stop counting as current even if the shader does not build.
bool GlRenderer::init() {
  ++g_generation;
  valid_ = shader_.build(kVertexShader, kFragmentShader, "a_position", "a_texCoord", "a_color");
  if (!valid_) {
    log("renderer: cannot start on this drawing context");
    return false;
  }
  projectionUniform_ = shader_.uniform("u_projection");
  shader_.use();
  glUniform1i(shader_.uniform("u_texture"), 0);

  std::vector<uint16_t> indices(kMaxQuads * 6);
  // Corners come as bottom left, bottom right, top left, top right, so a quad is the triangles 0 1
  // 2 and 2 1 3, and the next one 4 5 6 and 6 5 7. The pattern never changes, so one static buffer
  // serves all batches.
  for (size_t q = 0; q < kMaxQuads; ++q) {
    const auto v = static_cast<uint16_t>(q * 4);
    const uint16_t quad[6] = {v,
                              static_cast<uint16_t>(v + 1),
                              static_cast<uint16_t>(v + 2),
                              static_cast<uint16_t>(v + 2),
                              static_cast<uint16_t>(v + 1),
                              static_cast<uint16_t>(v + 3)};
    std::memcpy(&indices[q * 6], quad, sizeof quad);
  }
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &vertexBuffer_);

  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  // No filter is set: GL's default one wants mipmaps, and a texture of one pixel has its full set
  // with this single level.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);

  glEnable(GL_BLEND);
  // Mirrors GL's own switch, so that flush() touches it only on a change.
  blending_ = true;
  glDisable(GL_DEPTH_TEST);
  GLint limit = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
  textureLimit_ = limit;
  reportErrors("setting up the renderer");
  return true;
}

void GlRenderer::keepContentsForContextLoss() {
  // Quads still waiting must reach their picture before the contents are kept.
  flush();
  RenderTarget::keepAllContents();
}

// Drops the old names without deleting them: they died with their context, and the same numbers
// may soon name objects of the new one. The flags go back to a new context's defaults, and the
// offscreen pictures are remade last because they need a working renderer.
void GlRenderer::contextRecreated() {
  shader_.abandon();
  vertexBuffer_ = indexBuffer_ = whiteTexture_ = 0;
  partial_.clear();  // the names of uploads half done went with the old context
  nearest_.clear();
  vertices_.clear();
  batchTexture_ = nullptr;
  targets_.clear();
  clearPending_ = false;
  alphaOnly_ = false;
  blending_ = true;
  if (init()) RenderTarget::recreateAll(*this);
}

void GlRenderer::beginFrame(int pixelWidth, int pixelHeight, Size points) {
  beginFrame(pixelWidth, pixelHeight, Rect{0, 0, points.width, points.height});
}

void GlRenderer::beginFrame(int pixelWidth, int pixelHeight, Rect shown) {
  targets_.clear();
  targets_.push_back({windowFramebuffer_, pixelWidth, pixelHeight, shown.size, nullptr, shown.origin});
  applyTarget(targets_.back());
  // The clear waits for the first quad drawn to the window, which may cover enough of it to spare
  // most of the filling.
  clearPending_ = true;
}

void GlRenderer::endFrame() {
  // A frame in which nothing was drawn to the window still gets its clear here.
  clearUnlessCovered(nullptr);
  flush();
  finishCounting();
}

void GlRenderer::finish() {
  flush();
  glFinish();
}

// Carries out the frame's waiting clear before the first window quad is added to the batch. Null
// means that nothing is known to cover the window, so all of it is cleared.
void GlRenderer::clearUnlessCovered(const Quad* first) {
  // The frame's clear is the window's: drawing offscreen first leaves it pending.
  if (!clearPending_ || targets_.size() != 1) return;
  clearPending_ = false;
  const Target& t = targets_.back();
  // An opaque, upright picture across the whole width leaves only the bands above and below
  // it to clear.
  const bool upright =
      first && first->corners[0].y == first->corners[1].y && first->corners[0].x == first->corners[2].x;
  const Bounds box = first ? boundsOf(*first) : Bounds{};
  if (!upright || box.minX > t.origin.x || box.maxX < t.origin.x + t.points.width) {
    clear(0, 0, 0, 1);
    return;
  }
  const float rows = static_cast<float>(t.pixelHeight) / t.points.height;
  // Rows the picture covers only in part are cleared as well. With 2 pixels a point, a picture
  // from 10.25 to 300.25 spans 20.5 to 600.5, so rows below 21 and from 600 up are cleared.
  // Keeping top at or above bottom leaves the two bands apart even when the picture lies off the
  // window.
  const int bottom = std::clamp(static_cast<int>(std::ceil((box.minY - t.origin.y) * rows)), 0, t.pixelHeight);
  const int top = std::clamp(static_cast<int>(std::floor((box.maxY - t.origin.y) * rows)), bottom, t.pixelHeight);
  clearRows(0, 0, 0, 1, 0, bottom);
  clearRows(0, 0, 0, 1, top, t.pixelHeight);
}

float GlRenderer::pixelsPerSquarePoint() const {
  const Target& t = targets_.back();
  if (t.points.width <= 0 || t.points.height <= 0) return 0;
  return static_cast<float>(t.pixelWidth) / t.points.width * static_cast<float>(t.pixelHeight) / t.points.height;
}

// The current target's clip in framebuffer pixels, or the whole target without one. Edges are
// rounded to the nearest pixel, so clips that meet at one coordinate share a pixel edge, and they
// are kept inside the target.
GlRenderer::PixelBox GlRenderer::clipPixels() const {
  const Target& t = targets_.back();
  if (!t.clip || t.points.width <= 0 || t.points.height <= 0) return {0, 0, t.pixelWidth, t.pixelHeight};
  const float across = static_cast<float>(t.pixelWidth) / t.points.width;
  const float down = static_cast<float>(t.pixelHeight) / t.points.height;
  const auto at = [](float v, int most) { return std::clamp(static_cast<int>(std::lround(v)), 0, most); };
  return {at((t.clip->minX() - t.origin.x) * across, t.pixelWidth),
          at((t.clip->minY() - t.origin.y) * down, t.pixelHeight),
          at((t.clip->maxX() - t.origin.x) * across, t.pixelWidth),
          at((t.clip->maxY() - t.origin.y) * down, t.pixelHeight)};
}

void GlRenderer::applyClip() {
  const Target& t = targets_.back();
  if (!t.clip) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const PixelBox box = clipPixels();
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.x0, box.y0, std::max(0, box.x1 - box.x0), std::max(0, box.y1 - box.y0));
}

void GlRenderer::setClip(std::optional<Rect> clip) {
  if (targets_.empty()) return;
  // GL applies the scissor when it draws, so quads given under the old clip must go out first. The
  // clip is stored in the target and comes back with it when one pushed above is popped.
  flush();
  targets_.back().clip = clip;
  applyClip();
}

// A target being entered must already be on the stack, since applyClip() reads the clip from its
// top.
void GlRenderer::applyTarget(const Target& t) {
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  glViewport(0, 0, t.pixelWidth, t.pixelHeight);
  if (!targets_.empty()) applyClip();
  shader_.use();
  const float w = t.points.width > 0 ? t.points.width : 1;
  const float h = t.points.height > 0 ? t.points.height : 1;
  // Maps the points shown onto GL's -1 to 1. For a width of 480 from origin 100, x = 100 gives -1
  // and x = 580 gives 1. A size of zero was taken as 1 above to avoid dividing by it.
  glUniform4f(projectionUniform_, 2 / w, 2 / h, -1 - 2 * t.origin.x / w, -1 - 2 * t.origin.y / h);
}

void GlRenderer::pushTarget(const Target& target) {
  flush();
  targets_.push_back(target);
  applyTarget(target);
}

void GlRenderer::popTarget() {
  // The batch belongs to the target being left: its framebuffer, its clip and its record are all
  // read from the top of the stack.
  flush();
  if (!targets_.empty()) targets_.pop_back();
  if (targets_.empty()) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return;
  }
  applyTarget(targets_.back());
}

void GlRenderer::clear(float r, float g, float b, float a) {
  if (targets_.empty()) return;
  const Target& t = targets_.back();
  // Unmarked pixels of a picture hold nothing: it was made empty and is marked wherever it is
  // drawn on or cleared to anything else. A clear to nothing need only reach the marked rows.
  const bool toNothing = r == 0 && g == 0 && b == 0 && a == 0;
  // The box has to be read before clearAll() below forgets it.
  const Coverage::Band marked =
      t.marks && toNothing ? t.marks->markedBox() : Coverage::Band{0, t.pixelWidth, 0, t.pixelHeight};
  clearRows(r, g, b, a, marked.y0, marked.y1, marked.x0, marked.x1);
  if (t.record) {
    if (toNothing) {
      t.record->restart();
    } else {
      t.record->clear(r, g, b, a);
    }
  }
  if (!t.marks) return;
  if (toNothing) {
    t.marks->clearAll();
  } else {
    t.marks->markAll();
  }
}

// Marks the quad's bounding box, so a rotated quad marks more than it touches, never less. With 2
// pixels a point, x from 10.25 to 20.25 is 20.5 to 40.5, and columns 19 up to 42 are marked:
// rounded outwards, then a pixel more.
void GlRenderer::markDrawn(const Quad& quad) {
  const Target& t = targets_.back();
  if (!t.marks || t.points.width <= 0 || t.points.height <= 0) return;
  // Framebuffer rows run bottom-up, as the target's texture rows do.
  Bounds box = boundsOf(quad);
  box = {box.minX - t.origin.x, box.minY - t.origin.y, box.maxX - t.origin.x, box.maxY - t.origin.y};
  const float across = static_cast<float>(t.pixelWidth) / t.points.width;
  const float down = static_cast<float>(t.pixelHeight) / t.points.height;
  t.marks->mark(static_cast<int>(std::floor(box.minX * across)) - 1, static_cast<int>(std::floor(box.minY * down)) - 1,
                static_cast<int>(std::ceil(box.maxX * across)) + 1, static_cast<int>(std::ceil(box.maxY * down)) + 1);
}

// Clears the pixels [left, right) x [from, to), cut down to the clip; a negative right means the
// full width. Waiting quads are flushed first, so that they end up under the clear and not over
// it.
void GlRenderer::clearRows(float r, float g, float b, float a, int from, int to, int left, int right) {
  const Target& t = targets_.back();
  const PixelBox clip = clipPixels();
  from = std::max(from, clip.y0);
  to = std::min(to, clip.y1);
  left = std::max(left, clip.x0);
  right = std::min(right < 0 ? t.pixelWidth : right, clip.x1);
  if (to <= from || right <= left) return;
  flush();
  const bool whole = from <= 0 && to >= t.pixelHeight && left <= 0 && right >= t.pixelWidth;
  // glClear pays no heed to the viewport, so a partial clear needs the scissor; applyClip() then
  // puts the target's own back.
  if (!whole) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, from, right - left, to - from);
  }
  // The colour mask holds for clears too. It is opened so that all four channels are written even
  // in alpha-only drawing, and set back afterwards.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(r, g, b, a);
  glClear(GL_COLOR_BUFFER_BIT);
  glColorMask(!alphaOnly_, !alphaOnly_, !alphaOnly_, GL_TRUE);
  if (!whole) applyClip();
  counting_.pixelsFilled += static_cast<double>(right - left) * (to - from);
  if (listener_) listener_->cleared(t, from, to, left, right);
}

// Whether the texture can be drawn now without a long upload: it is on the GPU already, or its
// pixels are in memory and take at most 1 MiB, such as 512 x 512 at 4 bytes. One that would have
// to be read again answers false.
bool GlRenderer::drawsAtOnce(const Texture& texture) const {
  constexpr size_t kSmallUpload = 1 << 20;
  if (partial_.count(&texture)) return false;  // going up a part a frame
  if (texture.contextGeneration() == g_generation && texture.glName() != 0) return true;
  const Image* held = texture.heldPixels();
  return held && held->pixels.size() <= kSmallUpload;
}

// The caller vouches for the whole window being covered, so the waiting clear is dropped.
// Offscreen it does nothing, because the clear is the window's.
void GlRenderer::targetCoveredOpaquely() {
  if (targets_.size() == 1) clearPending_ = false;
}

void GlRenderer::setAlphaOnly(bool alphaOnly) {
  if (alphaOnly == alphaOnly_) return;
  // The mask acts when GL draws, so the batch made under the old one goes out first.
  flush();
  alphaOnly_ = alphaOnly;
  glColorMask(!alphaOnly_, !alphaOnly_, !alphaOnly_, GL_TRUE);
}

void GlRenderer::drawQuad(const Quad& quad, Texture* texture, BlendFunc blend) {
  if (!valid_ || targets_.empty()) return;
  // An opaque picture drawn unfaded with plain alpha blending comes out the same unblended.
  bool opaque = texture && texture->isOpaque() && blend == kBlendAlpha;
  for (const Vertex& v : quad.corners) opaque = opaque && v.a == 255;
  // Has to come before the quad joins the batch, or the clear's own flush would draw the quad and
  // then wipe it.
  clearUnlessCovered(opaque ? &quad : nullptr);
  // batchBlends_ holds the opposite of opaque, so the two being equal means that the blending
  // state differs.
  if (!vertices_.empty() && (texture != batchTexture_ || !(blend == batchBlend_) || opaque == batchBlends_ ||
                             vertices_.size() >= kMaxQuads * 4)) {
    flush();
  }
  // A batch is sampled nearest only if every quad in it may be: filtering is right for all.
  const bool batchMayBeNearest = vertices_.empty() || batchNearest_;
  batchNearest_ = batchMayBeNearest && texture && showsTexelsOneToAPixel(quad, *texture);
  batchTexture_ = texture;
  batchBlend_ = blend;
  batchBlends_ = !opaque;
  vertices_.insert(vertices_.end(), std::begin(quad.corners), std::end(quad.corners));
  // Marked now and not at the flush, so a clear that comes in between already knows of these
  // pixels.
  markDrawn(quad);
  ++counting_.quads;
  counting_.pixelsFilled += static_cast<double>(coveredPoints(quad) * pixelsPerSquarePoint());
}

// Tells whether nearest sampling would give the same picture as filtering. With 2 pixels a point,
// 64 texels drawn from x = 10 to 42 cover pixels 20 to 84: equal lengths and whole edges, so yes.
// Started at 10.25 they begin at pixel 20.5, and filtering is needed.
bool GlRenderer::showsTexelsOneToAPixel(const Quad& quad, const Texture& texture) const {
  const Vertex &bl = quad.corners[0], &br = quad.corners[1], &tl = quad.corners[2], &tr = quad.corners[3];
  const bool upright = bl.y == br.y && tl.y == tr.y && bl.x == tl.x && br.x == tr.x;
  const bool straightInPicture = bl.v == br.v && tl.v == tr.v && bl.u == tl.u && br.u == tr.u;
  const Target& t = targets_.back();
  if (!upright || !straightInPicture || t.points.width <= 0 || t.points.height <= 0) return false;
  const float across = static_cast<float>(t.pixelWidth) / t.points.width;
  const float down = static_cast<float>(t.pixelHeight) / t.points.height;
  const auto w = static_cast<float>(texture.pixelWidth()), h = static_cast<float>(texture.pixelHeight());
  // Along each side, as many texels as pixels, and pixel edges on texel edges (running either
  // way). A hundredth of a pixel off moves no pixel's centre to another texel.
  constexpr float kClose = 0.01f;
  const auto whole = [](float v) { return std::abs(v - std::round(v)) < kClose; };
  const auto oneToOne = [&](float p0, float p1, float t0, float t1) {
    const float pixels = p1 - p0, texels = t1 - t0;
    if (std::abs(std::abs(pixels) - std::abs(texels)) >= kClose) return false;
    // Running the same way, texel minus pixel is constant along the side; mirrored, their sum is.
    // That constant has to be whole for edges to meet: pixels 20 to 84 showing texels 64 to 0 give
    // 84.
    return (pixels > 0) == (texels > 0) ? whole(p0 - t0) : whole(p0 + t0);
  };
  const float x0 = (bl.x - t.origin.x) * across, x1 = (br.x - t.origin.x) * across;
  const float y0 = (bl.y - t.origin.y) * down, y1 = (tl.y - t.origin.y) * down;
  return oneToOne(x0, x1, bl.u * w, br.u * w) && oneToOne(y0, y1, bl.v * h, tl.v * h);
}

// Acts on the texture bound at the time, so the caller must have bound this name. Textures start
// out filtered, and nearest_ holds the names switched away from that, which saves setting a filter
// that is already in place.
void GlRenderer::sampleNearest(uint32_t name, bool nearest) {
  if (name == 0 || nearest == (nearest_.count(name) > 0)) return;
  const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  if (nearest) {
    nearest_.insert(name);
  } else {
    nearest_.erase(name);
  }
}

float GlRenderer::coveredPoints(const Quad& quad) const {
  // The quadrilateral's area, cut down by the share of its bounding box that lies off the target.
  const Vertex* ring[4] = {&quad.corners[0], &quad.corners[1], &quad.corners[3], &quad.corners[2]};
  float twice = 0;
  for (int i = 0; i < 4; ++i) twice += ring[i]->x * ring[(i + 1) % 4]->y - ring[(i + 1) % 4]->x * ring[i]->y;
  const float area = std::abs(twice) / 2;
  const Bounds box = boundsOf(quad);
  const Target& t = targets_.back();
  const float boxArea = (box.maxX - box.minX) * (box.maxY - box.minY);
  float x0 = t.origin.x, x1 = t.origin.x + t.points.width, y0 = t.origin.y, y1 = t.origin.y + t.points.height;
  if (t.clip) {
    x0 = std::max(x0, t.clip->minX()), x1 = std::min(x1, t.clip->maxX());
    y0 = std::max(y0, t.clip->minY()), y1 = std::min(y1, t.clip->maxY());
  }
  const float seen = std::max(0.0f, std::min(box.maxX, x1) - std::max(box.minX, x0)) *
                     std::max(0.0f, std::min(box.maxY, y1) - std::max(box.minY, y0));
  // A 10 x 10 quad half off the target counts 100 * 50 / 100 = 50. For slanted quads this is an
  // estimate. A quad without width or height counts nothing.
  return boxArea > 0 ? area * seen / boxArea : 0;
}

// Sends the whole picture up, unless it is already on this context. It calls uploadPart() only for
// a texture in partial_, and uploadPart() calls back only for one that is not, so the two cannot
// go round for ever.
void GlRenderer::upload(Texture& texture) {
  if (!valid_ || texture.isGpuOnly()) return;
  if (texture.contextGeneration() == g_generation && texture.glName() != 0) return;
  if (partial_.count(&texture)) {  // drawn before its last part went up: the rest goes now
    uploadPart(texture, SIZE_MAX);
    return;
  }
  std::optional<Image> reread;
  const Image* pixels = texture.heldPixels();
  if (!pixels) {
    reread = texture.reread();
    if (!reread) {
      logf("picture %s cannot be read again", texture.name().c_str());
      // The shared white texel stands in, stamped as current, so the failed read is not tried
      // again at each draw. deleteTexture() spares that name for this reason.
      texture.uploaded(whiteTexture_, g_generation);
      return;
    }
    pixels = &*reread;
  }
  // Worked out while the pixels are at hand, and just once: coverage already set is kept.
  if (!texture.coverage() && !texture.isOpaque()) texture.setCoverage(Coverage::of(*pixels));
  texture.uploaded(createTexture(pixels->width, pixels->height, pixels->pixels.data()), g_generation);
  ++counting_.uploads;
  counting_.uploadedBytes += pixels->pixels.size();
}

// Sends as many whole rows as fit in maxBytes and returns the bytes sent. At 1024 pixels wide a
// row is 4096 bytes, so 65536 bytes allow 16 rows. The texture gets its GL name only after the
// last row, so a half-filled one is not taken for ready.
size_t GlRenderer::uploadPart(Texture& texture, size_t maxBytes) {
  if (!valid_ || texture.isGpuOnly()) return 0;
  if (texture.contextGeneration() == g_generation && texture.glName() != 0) return 0;
  const size_t rowBytes = static_cast<size_t>(texture.pixelWidth()) * 4;
  auto found = partial_.find(&texture);
  if (found != partial_.end() && !texture.heldPixels()) {  // its pixels went: start again
    const GLuint name = found->second.name;
    glDeleteTextures(1, &name);
    partial_.erase(found);
    found = partial_.end();
  }
  if (found == partial_.end()) {
    if (rowBytes * static_cast<size_t>(texture.pixelHeight()) <= maxBytes) {
      upload(texture);
      return rowBytes * static_cast<size_t>(texture.pixelHeight());
    }
    if (!texture.heldPixels()) {
      std::optional<Image> pixels = texture.reread();
      if (!pixels) {
        upload(texture);  // says so and shows it blank
        return 0;
      }
      // The texture keeps the pixels in memory, so that later parts need not read the file again.
      texture.holdPixels(std::move(*pixels));
    }
    found =
        partial_
            .emplace(&texture, PartialUpload{createTexture(texture.pixelWidth(), texture.pixelHeight(), nullptr), 0})
            .first;
  }
  PartialUpload& part = found->second;
  const Image& pixels = *texture.heldPixels();
  const auto left = static_cast<size_t>(pixels.height - part.rows);
  // At least one row goes up even when maxBytes is less than a row, or the upload would never end.
  const int rows = static_cast<int>(std::clamp<size_t>(maxBytes / rowBytes, 1, left));
  glBindTexture(GL_TEXTURE_2D, part.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, part.rows, pixels.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels.pixels.data() + rowBytes * static_cast<size_t>(part.rows));
  reportErrors("a texture upload");
  part.rows += rows;
  counting_.uploadedBytes += rowBytes * static_cast<size_t>(rows);
  if (part.rows >= pixels.height) {
    if (!texture.coverage() && !texture.isOpaque()) texture.setCoverage(Coverage::of(pixels));
    // Copied out first, because part refers into the entry erased next.
    const uint32_t name = part.name;
    partial_.erase(found);
    texture.uploaded(name, g_generation);
    ++counting_.uploads;
  }
  return rowBytes * static_cast<size_t>(rows);
}

// Leaves a usable texture bound in each case, uploading the picture if this context does not have
// it yet. The white texel serves untextured quads and GPU-only pictures whose context is gone.
void GlRenderer::bind(Texture* texture) {
  if (!texture) {
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    return;
  }
  const bool current = texture->contextGeneration() == g_generation && texture->glName() != 0;
  if (texture->isGpuOnly()) {  // nothing to upload from: lost with its context
    glBindTexture(GL_TEXTURE_2D, current ? texture->glName() : whiteTexture_);
    return;
  }
  if (!current) upload(*texture);  // binds it
  glBindTexture(GL_TEXTURE_2D, texture->glName());
}

void GlRenderer::flush() {
  if (vertices_.empty()) return;
  bind(batchTexture_);
  // For a GPU-only texture of a lost context, bind() bound the white texel, and the filter must
  // not be set on that by mistake.
  if (batchTexture_ && batchTexture_->contextGeneration() == g_generation) {
    sampleNearest(batchTexture_->glName(), batchNearest_);
  }
  if (batchBlends_ != blending_) {
    blending_ = batchBlends_;
    if (blending_) {
      glEnable(GL_BLEND);
    } else {
      glDisable(GL_BLEND);
    }
  }
  // Colour follows the blend function asked for; alpha accumulates coverage so that an
  // offscreen picture drawn with plain alpha blending ends up with a sensible alpha.
  const GLenum src = batchBlend_.src, dst = batchBlend_.dst;
  // Two layers of half alpha give 0.5 + 0.5 * 0.5 = 0.75. Using source alpha as the factor for
  // alpha too would give 0.25 + 0.25 = 0.5, too clear for what was drawn.
  glBlendFuncSeparate(src, dst, src == GL_SRC_ALPHA ? GL_ONE : src, dst);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // Fresh storage for each batch spares GL from waiting for earlier draws that still read the old.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  // Locations 0, 1 and 2 are position, texture coordinates and colour, in the order init() names
  // them to shader_.build().
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  // GL takes offsets into the bound buffer as pointers.
  // NOLINTBEGIN(performance-no-int-to-ptr)
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  // Normalised: a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
  // NOLINTEND(performance-no-int-to-ptr)
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
  reportErrors("drawing");
  ++counting_.drawCalls;
  // The listener is handed pointers to the renderer's own target and vertices, which hold good
  // only during the call, as the batch is emptied below.
  if (listener_ && !targets_.empty()) {
    const Texture* t = batchTexture_;
    listener_->drew({&targets_.back(), t, t ? t->pixelWidth() : 0, t ? t->pixelHeight() : 0, t && t->isOpaque(),
                     batchBlend_, batchBlends_, alphaOnly_, batchNearest_, vertices_.data(), vertices_.size()});
  }
  DrawRecord* record = targets_.empty() ? nullptr : targets_.back().record;
  if (record)
    record->quads(vertices_.data(), vertices_.size(), batchTexture_, batchBlend_, alphaOnly_, targets_.back().points);
  vertices_.clear();
  // Comes after the batch is emptied: rebase() reads pixels, which flushes again, and would
  // otherwise draw and record the same quads a second time.
  if (record && record->wantsRebase()) rebase(*record);
}

void GlRenderer::rebase(DrawRecord& record) {
  // Read back while the context lives: the pixels stand for all that was drawn before.
  const Target& t = targets_.back();
  Image pixels{t.pixelWidth, t.pixelHeight,
               std::vector<uint8_t>(static_cast<size_t>(t.pixelWidth) * t.pixelHeight * 4)};
  // If the read fails the long record stays as it was, still able to replay, and a later flush
  // tries again.
  if (readPixels(pixels.width, pixels.height, pixels.pixels.data())) record.rebase(std::move(pixels));
}

// Frees a half-done upload as well as the finished texture. A name is deleted only if it belongs
// to this context, is not the shared white texel and, for a GPU-only picture, is owned by it.
void GlRenderer::deleteTexture(Texture& texture) {
  if (auto part = partial_.find(&texture); part != partial_.end()) {
    const GLuint name = part->second.name;
    glDeleteTextures(1, &name);
    partial_.erase(part);
  }
  if (texture.contextGeneration() == g_generation && texture.glName() != 0 && texture.glName() != whiteTexture_ &&
      (!texture.isGpuOnly() || texture.ownsGlName())) {
    // Quads waiting with this texture have to be drawn while its name still works.
    if (batchTexture_ == &texture) flush();
    const GLuint name = texture.glName();
    glDeleteTextures(1, &name);
    // GL may hand the same number to a new texture, which starts out filtered.
    nearest_.erase(name);
  }
  texture.setGlName(0);
}

// Reads the current target from its lower left corner. GL gives the bottom row first, so rows are
// turned over: of 3 rows, the first written is GL's row 2. On failure it returns false and leaves
// the caller's buffer untouched.
bool GlRenderer::readPixels(int width, int height, uint8_t* rgba) {
  flush();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<uint8_t> rows(static_cast<size_t>(width) * height * 4);
  reportErrors("drawing");  // an earlier error is not this read's
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  if (glGetError() != GL_NO_ERROR) return false;
  const size_t stride = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    std::memcpy(rgba + static_cast<size_t>(y) * stride, &rows[static_cast<size_t>(height - 1 - y) * stride], stride);
  }
  return true;
}

}  // namespace engine
