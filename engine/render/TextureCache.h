#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture.h"

namespace engine {

class FileUtils;
class Renderer;

// Textures by file name. A picture's size comes from its file's header and the picture
// table the asset pipeline writes beside the pictures ("PictureTable.txt": each picture's
// size in points, its pixel size and whether it is opaque), so that a picture made at any
// density keeps its size in points. Files are decoded on worker threads: get() never
// decodes, the renderer waits for a decode only if it draws a picture before it is ready,
// and uploadAhead() uploads finished ones a few a frame (a large one a part a frame, so that
// no frame waits for a whole big picture to go up). A file that is missing or cannot
// be decoded becomes a visible placeholder and is reported once.
class TextureCache {
 public:
  // Pictures and their table are found through `files`.
  explicit TextureCache(const FileUtils& files);
  ~TextureCache();

  std::shared_ptr<Texture> get(const std::string& name);
  // Starts decoding pictures that will be needed soon; they are uploaded as they are ready.
  void preload(const std::vector<std::string>& names);
  // The same, for pictures shown so often (at every scene change) that they are never let go.
  void keep(const std::vector<std::string>& names);
  // An image decoded elsewhere (embedded particle pictures), cached under `key` at the
  // content scale.
  std::shared_ptr<Texture> add(const std::string& key, Image image);
  // The same, shown as `points` (a sheet made of pictures of their own density, say).
  std::shared_ptr<Texture> add(const std::string& key, Image image, Size points);
  bool contains(const std::string& name) const { return textures_.count(name) > 0; }
  // Forgets every texture and the picture table (read again on next use).
  void clear();
  // Lets go of pictures nothing uses that can be read again from their files, except those
  // decoded ahead and not yet asked for.
  void removeUnused();
  // Every cached texture, for reloading after the drawing context was lost.
  std::vector<std::shared_ptr<Texture>> all() const;
  // Uploads decoded pictures, about `maxBytes` of them this call (at least a part of one). A picture
  // whose pixels were taken for another (through Texture::reread) is not uploaded ahead.
  void uploadAhead(Renderer& renderer, size_t maxBytes);
  // Whether pictures asked for are still decoding or waiting to go up.
  bool uploadsPending() const { return !waitingUpload_.empty(); }
  // Where no worker decodes (a browser page without threads): decodes every picture still
  // waiting, before a frame starts drawing, so that no frame stops halfway for a decode.
  void decodeWaiting();

  // Pixels per point of pictures the table does not know, placeholders and added images.
  void setContentScale(float pixelsPerPoint) { contentScale_ = pixelsPerPoint > 0 ? pixelsPerPoint : 1; }
  float contentScale() const { return contentScale_; }
  // Files decoded on the drawing thread so far: not PNGs, read again after a lost context, or
  // drawn before a worker could start on them.
  static size_t decodesOnDrawingThread();

  static Image placeholderImage(float contentScale);
  static constexpr const char* kTableName = "PictureTable.txt";

 private:
  struct Row {
    Size points;
    int pixelWidth = 0;
    int pixelHeight = 0;
    bool opaque = false;
  };
  void loadTable();
  // Checks in place of a picture that is missing (reported) or cannot be drawn (reported where found).
  std::shared_ptr<Texture> placeholder(const std::string& name, bool missing = true);
  std::shared_ptr<PictureDecoder::Job> startDecode(const std::string& path);

  const FileUtils& files_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  struct Waiting {
    std::weak_ptr<Texture> texture;
    std::shared_ptr<PictureDecoder::Job> job;
  };
  std::vector<Waiting> waitingUpload_;
  std::set<std::string> awaitingUse_;  // preloaded, not yet asked for
  std::set<std::string> kept_;
  std::map<std::string, Row> table_;
  bool tableLoaded_ = false;
  float contentScale_ = 2;
  std::unique_ptr<PictureDecoder> decoder_;
};

}  // namespace engine
