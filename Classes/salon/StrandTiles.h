#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "StrandLook.h"
#include "StrandSketch.h"
#include "engine/base/Geometry.h"

namespace engine {
class Renderer;
class RenderTexture;
class Sprite;
class Texture;
}  // namespace engine
class StrandSprite;

// One layer of hair (the strands behind the face, or those over it) kept drawn in a grid of
// small offscreen tiles, so that a frame shows it as a few pictures rather than hundreds of
// overlapping, mostly transparent strands. Only what a move changed is drawn again: the tiles
// a changed strand's quad touched, where it stood and where it stands, and each frame only as
// many of them as a share of a screen's fill pays for, those waiting longest first; a tile
// waiting shows what it showed a frame or a few before. While most of the hair changes every
// frame (the dryer) it is sketched at half resolution instead where that draws less; the frame
// it stands still in draws every tile again and shows the last sketch, the next the tiles.
class StrandTiles {
 public:
  StrandTiles();
  ~StrandTiles();
  StrandTiles(const StrandTiles&) = delete;
  StrandTiles& operator=(const StrandTiles&) = delete;

  // Brings the tiles up to date with `strands` (back to front, children of one layer), drawn
  // as the layer would be drawn by `unbreathed`. False when the tiles cannot show them this
  // frame: the strands then draw themselves.
  // While `unseen` (the scene still hidden behind a transition), the tiles are drawn a share a
  // frame once the strands' pictures are at hand, so that they are ready when it shows.
  // `share` is the pixels the tiles drawn again this frame may fill (a few tiles at least).
  // Unless `sketchNow`, a layer being sketched shows its last sketch this frame.
  bool update(const std::vector<StrandSprite*>& strands, const engine::AffineTransform& unbreathed,
              float pixelsPerPoint, bool unseen, double share, bool sketchNow = true);
  // Whether the last update showed a sketch.
  bool sketched() const { return sketched_; }
  // What the last update filled drawing tiles again (their copies counted in).
  double filledLastUpdate() const { return filled_; }
  // The tiles, stretched as the layer now stands (`layerToScreen`) against where they were drawn.
  void draw(engine::Renderer& renderer, const engine::AffineTransform& layerToScreen);

  // The side of a tile, in pixels.
  static constexpr int kTilePixels = 64;
  // A frame draws at least a few tiles, whatever its share.
  static constexpr size_t kFewestTilesAFrame = 1;

 private:
  using Look = StrandLook;
  using Key = std::pair<int, int>;  // column, row
  // What a tile shows is drawn into a canvas and copied out into the tile's own place in a
  // page of tiles, a picture that is never drawn into (see RenderTarget::copyInto): the
  // tiles of a page are drawn in one draw call.
  struct Tile {
    size_t page = 0;
    int x = 0, y = 0;  // its place in the page, in pixels
    std::shared_ptr<engine::Sprite> shown;
    bool empty = true;
  };
  struct Page {
    std::shared_ptr<engine::Texture> picture;
    int used = 0;  // places given out
  };
  // The side of a page, in pixels.
  static constexpr int kPagePixels = 1024;

  static bool same(const Look& a, const Look& b);
  std::vector<Look> looksOf(const std::vector<StrandSprite*>& strands,
                            const engine::AffineTransform& layerToWorld) const;
  // The tiles whose area (with its border) the strand's quad touches, as of frame `frame`.
  void markTiles(const Look& look, uint64_t frame);
  bool touches(const Look& look, const Key& key) const;
  engine::Vec2 originOf(const Key& key) const;
  // A tile drawn into a canvas, not yet copied out into its picture; or, with no canvas, one
  // left with nothing to show.
  struct Painted {
    Key key;
    engine::RenderTexture* canvas;
  };
  // Draws the tiles of `keys` in turn, no longer waiting, until they have filled `budget`
  // pixels (a few at least).
  bool drawTiles(const std::vector<Key>& keys, const std::vector<Look>& looks,
                 const engine::AffineTransform& layerToWorld, std::vector<Painted>& painted, double budget);
  bool copyOut(std::vector<Painted>& painted);
  std::vector<Key> waitingLongestFirst() const;
  // The tile's picture and its sprite, made the first time it is drawn into `canvas`.
  void makeTile(const Key& key, const engine::RenderTexture& canvas);
  // Every tile to be drawn again, from what the strands then look like; nothing is shown from
  // the tiles until all are.
  void drawAllAgain();
  // How many strands look otherwise than last frame; none is known when their number changed.
  std::optional<size_t> changedSinceLastFrame(const std::vector<Look>& looks) const;
  // Most of the strands changed since the last frame, or, once they did, any of them.
  bool keepsChanging(std::optional<size_t> changed, size_t strands) const;
  // The i-th canvas tiles are drawn into, on the current drawing context; null when none can be.
  engine::RenderTexture* canvasAt(size_t i);
  // Whether the tiles' pictures went with a lost drawing context (the tiles' canvases come
  // back with it, but the pictures copied out of them do not).
  bool tilesLost() const;

  float tilePoints_ = 0;    // a tile's side without its border
  float borderPoints_ = 0;  // a pixel around each tile, so that filtering at its edge sees its neighbour's pixels
  float pixelsPerPoint_ = 0;
  engine::AffineTransform layerToWorld_;  // the unbreathed layer the tiles were drawn for
  std::vector<Look> seen_;                // what the strands looked like last frame
  std::vector<std::shared_ptr<engine::RenderTexture>> canvases_;
  std::map<Key, Tile> tiles_;
  std::vector<Page> pages_;
  std::map<Key, uint64_t> waiting_;  // tiles behind the strands, and the frame since when
  // Nothing to show from the tiles until every waiting tile is drawn: nothing drawn yet, the
  // drawing context lost them, or the hair was sketched while it changed.
  bool lost_ = true;
  std::vector<Painted> uncopied_;  // drawn last frame, copied out in this one
  uint64_t updatedInFrame_ = 0;
  bool changing_ = false;  // most of the hair changed, and it has kept changing since
  bool markAll_ = false;   // every tile and every strand's to wait, once the strands are looked at
  StrandSketch sketch_;
  bool sketched_ = false;    // this frame shows the sketch
  bool heldSketch_ = false;  // the hair stood still after a sketch: shown until the tiles catch up
  double filled_ = 0;
};
