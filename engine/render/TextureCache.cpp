/*
 * Hands out one shared texture per name and gets PNG files decoded and uploaded ahead of their
 * first draw. get() reads a PNG's size without decoding it, makes a texture of that size at once,
 * starts the decode and queues both. uploadAhead() then sends finished pictures within a byte
 * budget; without decode workers, decodeWaiting() does the pending decodes on the calling thread.
 * A picture that cannot be found or is too large becomes a placeholder cached under the same name.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <sstream>

#include "engine/base/EventLog.h"
#include "engine/render/Renderer.h"
#include "engine/storage/FileUtils.h"

namespace engine {
namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// A browser page without workers: pictures are decoded on the drawing thread, before the
// frame that first draws them (decodeWaiting).
constexpr int kDecodeThreads = 0;
#else
constexpr int kDecodeThreads = 2;
#endif

// Counts what get() decodes directly, and each read of a PNG after its job's result has been used
// up.
std::atomic<size_t> g_drawingThreadDecodes{0};

// A placeholder's checks at any pixel size, for a picture whose file went bad after its
// size was known.
Image checks(int width, int height) {
  Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  // Eight checks along the shorter side, but never less than a pixel each, or the divisions below
  // would be by zero: 64 x 32 gives checks of 4 pixels, 5 x 5 gives 0, raised to 1.
  const int check = std::max(1, std::min(width, height) / 8);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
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

}  // namespace

TextureCache::TextureCache(const FileUtils& files) : files_(files) {}

TextureCache::~TextureCache() = default;

Image TextureCache::placeholderImage(float contentScale) {
  // 64 x 64 points of magenta and black checks: impossible to mistake for art.
  const int side = static_cast<int>(64 * contentScale);
  return checks(side, side);
}

void TextureCache::loadTable() {
  if (tableLoaded_) return;
  // Set before the read, so that a missing table is looked for once and not on every get();
  // clear() lets it be read again.
  tableLoaded_ = true;
  const auto text = files_.read(kTableName);
  if (!text) return;
  std::istringstream in(*text);
  std::string line;
  int bad = 0;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string name;
    Row row;
    int opaque = 0;
    // A name up to the tab, then five numbers: 32 16 64 32 1 means 32 x 16 points, 64 x 32 pixels,
    // opaque. An empty line fails here too but is not counted as bad; of two rows for one name the
    // later wins.
    if (!std::getline(fields, name, '\t') ||
        !(fields >> row.points.width >> row.points.height >> row.pixelWidth >> row.pixelHeight >> opaque) ||
        row.points.width <= 0 || row.points.height <= 0) {
      bad += line.empty() ? 0 : 1;
      continue;
    }
    row.opaque = opaque != 0;
    table_[name] = row;
  }
  if (bad) logf("%s: %d lines cannot be read", kTableName, bad);
}

std::shared_ptr<PictureDecoder::Job> TextureCache::startDecode(const std::string& path) {
  if (!decoder_) decoder_ = std::make_unique<PictureDecoder>(kDecodeThreads);
  return decoder_->decode(path);
}

// Cached like a real picture, so later calls for the name do not look for the file again. It has
// no source, so removeUnused() spares it: it stays until clear(), or until add() puts another
// under its name.
std::shared_ptr<Texture> TextureCache::placeholder(const std::string& name, bool missing) {
  if (missing) reportMissingAsset(name);
  auto texture = std::make_shared<Texture>(name, placeholderImage(contentScale_), contentScale_);
  texture->markPlaceholder();
  textures_[name] = texture;
  return texture;
}

void TextureCache::preload(const std::vector<std::string>& names) {
  for (const auto& name : names) {
    // Must come before get(), which makes the entry. A miss in get() leaves the mark in place, so
    // removeUnused() spares the picture until a later get() finds it and takes the mark off.
    if (!textures_.count(name)) awaitingUse_.insert(name);
    get(name);
  }
}

void TextureCache::keep(const std::vector<std::string>& names) {
  kept_.insert(names.begin(), names.end());
  preload(names);
}

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) {
    awaitingUse_.erase(name);
    return it->second;
  }
  const std::string path = files_.fullPathFor(name);
  if (path.empty()) return placeholder(name);
  const auto size = Image::pngFileSize(path);
  if (!size) {
    // Not a PNG: its size is known only by decoding it, here.
    ++g_drawingThreadDecodes;
    std::optional<Image> image = PictureDecoder::decodeNow(path);
    if (!image) return placeholder(name);
    // The file is there, so it is not reported missing; the limit check logs its own reason.
    if (!Renderer::fitsTextureLimit(name, image->width, image->height)) return placeholder(name, false);
    auto texture = std::make_shared<Texture>(name, std::move(*image), contentScale_,
                                             [path] { return PictureDecoder::decodeNow(path); });
    textures_[name] = texture;
    return texture;
  }
  const int w = size->first, h = size->second;
  if (!Renderer::fitsTextureLimit(name, w, h)) return placeholder(name, false);
  loadTable();
  Size points{w / contentScale_, h / contentScale_};
  bool opaque = false;
  // The table describes the pipeline's file; a hand-made one of other pixels is taken at the content scale.
  if (auto row = table_.find(name);
      row != table_.end() && row->second.pixelWidth == w && row->second.pixelHeight == h) {
    points = row->second.points;
    opaque = row->second.opaque;
  }
  std::shared_ptr<PictureDecoder::Job> job = startDecode(path);
  // The first call takes the job's picture and lets the job go; later calls decode the file on the
  // spot. Checks of w x h stand in for a file that fails or has changed size, so the result passes
  // the size test in Texture::reread().
  auto source = [job, path, name, w, h]() mutable -> std::optional<Image> {
    std::optional<Image> image;
    if (job) {
      image = job->take();
      job.reset();
    } else {
      ++g_drawingThreadDecodes;  // read again after a lost context
      image = PictureDecoder::decodeNow(path);
    }
    if (image && image->width == w && image->height == h) return image;
    reportMissingAsset(name);
    return checks(w, h);
  };
  auto texture = std::make_shared<Texture>(name, w, h, points, std::move(source));
  texture->setOpaque(opaque);
  textures_[name] = texture;
  // The queue holds the texture weakly: waiting here neither keeps it alive nor adds to the use
  // count that removeUnused() tests.
  waitingUpload_.push_back({texture, job});
  return texture;
}

// Each picture may use what is left of the budget, or a quarter of it if that is more. With 1000
// bytes allowed and 900 sent, the next is offered 250 rather than 100, so a call can go somewhat
// over.
void TextureCache::uploadAhead(Renderer& renderer, size_t maxBytes) {
  size_t uploaded = 0;
  std::erase_if(waitingUpload_, [&](const Waiting& w) {
    const std::shared_ptr<Texture> texture = w.texture.lock();
    // Freed since it was queued, or already uploaded by other means: nothing is left to do.
    if (!texture || texture->glName() != 0) return true;
    // Keeps its place in the queue for a later call.
    if (uploaded >= maxBytes || !w.job->isDone()) return false;
    // Pixels held here are the cache's own, part way up; taken elsewhere, they are another's.
    if (w.job->wasTaken() && !texture->heldPixels()) return true;
    // A small picture goes up whole rather than a few rows a frame.
    uploaded += renderer.uploadPart(*texture, std::max(maxBytes - uploaded, maxBytes / 4));
    // A picture only part way up has no name yet and stays queued for its remaining rows.
    return texture->glName() != 0;
  });
}

void TextureCache::decodeWaiting() {
  if (!decoder_ || decoder_->hasWorkers()) return;
  for (const Waiting& w : waitingUpload_) {
    const std::shared_ptr<Texture> texture = w.texture.lock();
    if (texture && texture->glName() == 0 && !w.job->isDone()) w.job->decodeHere();
  }
}

std::shared_ptr<Texture> TextureCache::add(const std::string& key, Image image) {
  // Worked out before the image is moved away in the call below.
  const Size points{image.width / contentScale_, image.height / contentScale_};
  return add(key, std::move(image), points);
}

std::shared_ptr<Texture> TextureCache::add(const std::string& key, Image image, Size points) {
  // Asked while the image still has its size. A picture over the limit is replaced by a
  // placeholder with its own size in points, not the one passed in.
  const bool fits = Renderer::fitsTextureLimit(key, image.width, image.height);
  std::shared_ptr<Texture> texture;
  if (fits) {
    texture = std::make_shared<Texture>(key, std::move(image), points);
  } else {
    texture = std::make_shared<Texture>(key, placeholderImage(contentScale_), contentScale_);
    texture->markPlaceholder();
  }
  textures_[key] = texture;
  return texture;
}

void TextureCache::removeUnused() {
  std::erase_if(textures_, [&](const auto& entry) {
    const auto& [name, texture] = entry;
    // A count of one is the cache's own reference, so nobody else holds the picture. Without a
    // source its pixels could not be had again, so what add() was given stays.
    return texture.use_count() == 1 && texture->canReread() && !awaitingUse_.count(name) && !kept_.count(name);
  });
}

void TextureCache::clear() {
  awaitingUse_.clear();
  kept_.clear();
  textures_.clear();
  waitingUpload_.clear();
  table_.clear();
  tableLoaded_ = false;
}

std::vector<std::shared_ptr<Texture>> TextureCache::all() const {
  std::vector<std::shared_ptr<Texture>> out;
  for (const auto& [name, t] : textures_) out.push_back(t);
  return out;
}

size_t TextureCache::decodesOnDrawingThread() { return g_drawingThreadDecodes + PictureDecoder::takenUndone(); }

}  // namespace engine
