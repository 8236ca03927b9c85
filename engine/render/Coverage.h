#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

// Where a picture may have visible pixels, on a coarse grid: a cell is marked if any of its
// pixels has some alpha (or, for a picture drawn into, if anything was drawn over it). A
// sprite draws only the bands of its rectangle that hold marked cells, so the transparent
// parts of a picture cost no fill.
class Coverage {
 public:
  static constexpr int kCell = 4;  // pixels a side

  // A picture with nothing in it yet.
  Coverage(int pixelWidth, int pixelHeight);
  static Coverage of(const Image& image);

  // A span of pixel rows, and the columns in it that may show something.
  struct Band {
    int x0, x1, y0, y1;  // pixels, [x0, x1) x [y0, y1), rows top-down
    bool operator==(const Band&) const = default;
  };
  // Bands covering every visible pixel of [x0, x1) x [y0, y1) (pixels, rows top-down), at
  // most `maxBands` of them, each widened by a pixel so that filtering keeps its edges.
  std::vector<Band> bands(int x0, int y0, int x1, int y1, int maxBands) const;

  // Every marked run of columns, in bands of `cellRows` cell rows that neither overlap nor
  // leave a gap: runs of a band fewer than `gapCells` unmarked cells apart make one. Pixels,
  // rows as the marks'; each run takes in what filtering carries out of the marks next to it.
  std::vector<Band> runs(int cellRows, int gapCells) const;

  // Something was drawn over these pixels (rows top-down; clipped to the picture).
  void mark(int x0, int y0, int x1, int y1);
  void markAll();
  void clearAll();
  // The span of pixel rows [first, second) that holds every mark; empty when nothing is marked.
  std::pair<int, int> markedRows() const;
  // The marks themselves, a byte a cell (for a picture whose pixels are kept and put back);
  // false (nothing changed) for marks of another size.
  const std::vector<uint8_t>& cellMarks() const { return cells_; }
  bool setCellMarks(const std::vector<uint8_t>& cells);
  // The pixels [x0, x1) x [y0, y1) (rows as the marks') that hold every mark; empty (x0 == x1)
  // when nothing is marked.
  Band markedBox() const;
  // The pixels [x0, x1) x [y0, y1) (rows top-down) of every cell left unmarked, nothing
  // visible there (a picture's opening); empty (x0 == x1) when every cell is marked.
  Band unmarkedBounds() const;
  // Changes whenever the marks do.
  uint32_t version() const { return version_; }
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }

 private:
  bool cell(int cx, int cy) const { return cells_[static_cast<size_t>(cy) * columns_ + cx] != 0; }

  int width_, height_, columns_, rows_;
  std::vector<uint8_t> cells_;
  uint32_t version_ = 1;
};

}  // namespace engine
