/*
 * Keeps a picture's size, decoded pixels and GL name in step as it goes up to the GPU. Pixels come
 * with the constructor, come later from the source through reread(), or live on the GPU alone.
 * Held pixels change through hold(), which keeps the byte total shared by all textures right, and
 * uploaded() lets them go when a source can give them again.
 */
#include "engine/render/Texture.h"

#include "engine/render/GlRenderer.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// A scale of zero or less counts as 1: 128 x 64 pixels at 2 give 64 x 32 points, at 0 they give
// 128 x 64.
Size pointsOf(int width, int height, float pixelsPerPoint) {
  const float ppp = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
  return {static_cast<float>(width) / ppp, static_cast<float>(height) / ppp};
}

}  // namespace

Texture::Texture(std::string name, Image image, float pixelsPerPoint, Source source)
    : name_(std::move(name)),
      source_(std::move(source)),
      width_(image.width),
      height_(image.height),
      points_(pointsOf(image.width, image.height, pixelsPerPoint)) {
  hold(std::move(image));
}

Texture::Texture(std::string name, Image image, Size points, Source source)
    : name_(std::move(name)), source_(std::move(source)), width_(image.width), height_(image.height), points_(points) {
  hold(std::move(image));
}

Texture::Texture(std::string name, int pixelWidth, int pixelHeight, Size points, Source source)
    : name_(std::move(name)), source_(std::move(source)), width_(pixelWidth), height_(pixelHeight), points_(points) {}

Texture::Texture(std::string name, int pixelWidth, int pixelHeight, float pixelsPerPoint)
    : name_(std::move(name)),
      width_(pixelWidth),
      height_(pixelHeight),
      points_(pointsOf(pixelWidth, pixelHeight, pixelsPerPoint)),
      gpuOnly_(true) {}

Texture::~Texture() {
  // The member would free its pixels by itself, but their bytes would stay in the shared total.
  hold(std::nullopt);
  Renderer::releaseTexture(*this);
}

// The old image's bytes must come off the total before it is replaced, while its size can still be
// read.
void Texture::hold(std::optional<Image> image) {
  if (held_) resident_ -= held_->pixels.size();
  held_ = std::move(image);
  if (held_) resident_ += held_->pixels.size();
}

std::optional<Image> Texture::reread() const {
  if (!source_) return std::nullopt;
  std::optional<Image> image = source_();
  // A file changed under a running game must not change the picture's size in points.
  if (image && (image->width != width_ || image->height != height_)) return std::nullopt;
  return image;
}

uint64_t Texture::nextPictureGeneration() {
  // Textures are made on the decoding threads too.
  static std::atomic<uint64_t> last{0};
  return ++last;
}

bool Texture::lostItsGpuPixels() const {
  // A name of 0 means it was never given pixels, so there are none to lose.
  return gpuOnly_ && glName_ != 0 && generation_ != GlRenderer::contextGeneration();
}

void Texture::uploaded(uint32_t name, uint32_t generation) {
  glName_ = name;
  generation_ = generation;
  // Without a source these are the only copy, needed again after a lost context.
  if (source_) hold(std::nullopt);
}

}  // namespace engine
