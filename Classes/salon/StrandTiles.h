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
// offscreen tiles, so that a frame shows it as a few pictures rather than hundreds of
// overlapping, mostly transparent strands. A tile is drawn again only where a strand in it
// changed. While most of the hair changes every frame (the dryer) it is sketched at half
// resolution instead where that draws less, and drawn into the tiles again once it stands still.
class StrandTiles {
 public:
  StrandTiles();
  ~StrandTiles();
  StrandTiles(const StrandTiles&) = delete;
  StrandTiles& operator=(const StrandTiles&) = delete;

  // Brings the tiles up to date with `strands` (back to front, children of one layer), drawn
  // as the layer would be drawn by `unbreathed`. False when the tiles cannot show them this
  // frame: the strands then draw themselves.
  // While `unseen` (the scene still hidden behind a transition), the tiles are drawn one a
  // frame, in frames that are otherwise light.
  bool update(const std::vector<StrandSprite*>& strands, const engine::AffineTransform& unbreathed,
              float pixelsPerPoint, bool unseen);
  // The tiles, stretched as the layer now stands (`layerToScreen`) against where they were drawn.
  void draw(engine::Renderer& renderer, const engine::AffineTransform& layerToScreen);

 private:
  using Look = StrandLook;
  using Key = std::pair<int, int>;  // column, row
  // What a tile shows is drawn into a canvas and copied out into the tile's own picture,
  // which is never drawn into (see RenderTarget::copyInto).
  struct Tile {
    std::shared_ptr<engine::Texture> picture;
    std::shared_ptr<engine::Sprite> shown;
    bool empty = true;
  };

  static bool same(const Look& a, const Look& b);
  std::vector<Look> looksOf(const std::vector<StrandSprite*>& strands,
                            const engine::AffineTransform& layerToWorld) const;
  void markTiles(const engine::Rect& box, std::set<Key>& dirty) const;
  engine::Vec2 originOf(const Key& key) const;
  // A tile drawn into a canvas, not yet copied out into its picture; or, with no canvas, one
  // left with nothing to show.
  struct Painted {
    Key key;
    engine::RenderTexture* canvas;
  };
  bool drawTiles(const std::vector<Key>& keys, const std::vector<Look>& looks,
                 const engine::AffineTransform& layerToWorld, std::vector<Painted>& painted);
  bool copyOut(std::vector<Painted>& painted);
  // Draws the tiles and copies them out at once.
  bool paint(const std::vector<Key>& keys, const std::vector<Look>& looks, const engine::AffineTransform& layerToWorld);
  bool build(const std::vector<Look>& looks, size_t perFrame);
  // The tile's picture and its sprite, made the first time it is drawn into `canvas`.
  void makeTile(const Key& key, const engine::RenderTexture& canvas);
  // Every tile to be drawn again, a few a frame, from what the strands then look like.
  void drawAllAgain();
  // Whether the tiles' pictures went with a lost drawing context (the tiles' canvases come
  // back with it, but the pictures copied out of them do not).
  bool tilesLost() const;
  // How many strands look otherwise than last frame; none is known when their number changed.
  std::optional<size_t> changedSinceLastFrame(const std::vector<Look>& looks) const;
  // Most of the strands changed since the last frame, or, once they did, any of them.
  bool keepsChanging(std::optional<size_t> changed, size_t strands) const;
  // The i-th canvas tiles are drawn into, on the current drawing context; null when none can be.
  engine::RenderTexture* canvasAt(size_t i);

  float tilePoints_ = 0;    // a tile's side without its border
  float borderPoints_ = 0;  // a pixel around each tile, so that filtering at its edge sees its neighbour's pixels
  float pixelsPerPoint_ = 0;
  engine::AffineTransform layerToWorld_;  // the unbreathed layer the tiles were drawn for
  std::vector<Look> drawn_;               // what the tiles show
  std::vector<Look> seen_;                // what the strands looked like last frame
  std::vector<std::shared_ptr<engine::RenderTexture>> canvases_;
  std::map<Key, Tile> tiles_;
  bool lost_ = true;  // nothing drawn yet, or the drawing context lost them
  // While lost, the tiles are drawn a few a frame, as the strands looked when each was drawn.
  bool building_ = false;
  std::set<Key> unbuilt_;
  std::vector<Look> built_;
  std::vector<Painted> uncopied_;  // drawn last frame, copied out in this one
  uint64_t updatedInFrame_ = 0;
  bool changing_ = false;  // most of the hair changed, and it has kept changing since
  StrandSketch sketch_;
  bool sketched_ = false;  // this frame
};
