/*
 * Keeps a coarse grid of marks over a pixel area, one per square cell, and turns the marks back
 * into pixel rectangles. Marks come from an image's alpha, a ready-made list or marked rectangles,
 * and rounding goes outward, so a cell touched by one pixel counts whole. Results are half-open
 * and clipped to the area, since the last column and row of cells may stick out past it. Changes
 * made through the marking and clearing methods raise version_, while refused or empty ones leave
 * it alone.
 */
#include "engine/render/Coverage.h"

#include <algorithm>

namespace engine {
namespace {

// Rounds up, so a partly filled last cell counts: if kCell were 8, 17 pixels would need 3 cells.
// Negative sizes give 0.
int cellsFor(int pixels) { return (std::max(pixels, 0) + Coverage::kCell - 1) / Coverage::kCell; }

}  // namespace

Coverage::Coverage(int pixelWidth, int pixelHeight)
    : width_(std::max(pixelWidth, 0)),
      height_(std::max(pixelHeight, 0)),
      columns_(cellsFor(pixelWidth)),
      rows_(cellsFor(pixelHeight)),
      cells_(static_cast<size_t>(columns_) * rows_, 0) {}

bool Coverage::setCellMarks(const std::vector<uint8_t>& cells) {
  // A list for another grid size is refused with the old marks kept. Marks should be 0 or 1, as
  // markedRows() searches for exactly 1.
  if (cells.size() != cells_.size()) return false;
  cells_ = cells;
  ++version_;
  return true;
}

Coverage Coverage::of(const Image& image) {
  Coverage coverage(image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* alpha = image.at(0, y) + 3;
    // Pixel rows of the same cell row share these marks, so a cell found in one row is skipped in
    // the next.
    uint8_t* row = &coverage.cells_[static_cast<size_t>(y / kCell) * coverage.columns_];
    for (int x = 0; x < image.width; ++x) {
      if (row[x / kCell]) {
        x = (x / kCell + 1) * kCell - 1;  // the cell is known: on to the next one
      } else if (alpha[static_cast<size_t>(x) * 4]) {
        row[x / kCell] = 1;
      }
    }
  }
  return coverage;
}

std::vector<Coverage::Band> Coverage::bands(int x0, int y0, int x1, int y1, int maxBands) const {
  x0 = std::clamp(x0, 0, width_);
  x1 = std::clamp(x1, x0, width_);
  y0 = std::clamp(y0, 0, height_);
  y1 = std::clamp(y1, y0, height_);
  std::vector<Band> out;
  if (x0 == x1 || y0 == y1) return out;
  const int cx0 = x0 / kCell, cx1 = cellsFor(x1), cy0 = y0 / kCell, cy1 = cellsFor(y1);
  const int cellRows = cy1 - cy0;
  // Rounded up to stay within maxBands: 10 cell rows in at most 4 bands gives 3 rows each, so 3,
  // 3, 3 and 1.
  const int perBand = std::max(1, (cellRows + std::max(maxBands, 1) - 1) / std::max(maxBands, 1));
  for (int by = cy0; by < cy1; by += perBand) {
    const int byEnd = std::min(by + perBand, cy1);
    // Starts inside out, so a band without marks ends with lo >= hi. Each row is searched only
    // outside the span found so far.
    int lo = cx1, hi = cx0;
    for (int cy = by; cy < byEnd; ++cy) {
      for (int cx = cx0; cx < lo; ++cx) {
        if (cell(cx, cy)) {
          lo = cx;
          break;
        }
      }
      for (int cx = cx1 - 1; cx >= std::max(hi, lo); --cx) {
        if (cell(cx, cy)) {
          hi = cx + 1;
          break;
        }
      }
    }
    if (lo >= hi) continue;
    Band band{std::max(lo * kCell - 1, x0), std::min(hi * kCell + 1, x1), std::max(by * kCell - 1, y0),
              std::min(byEnd * kCell + 1, y1)};
    // Bands of the same columns that touch make one quad.
    if (!out.empty() && out.back().x0 == band.x0 && out.back().x1 == band.x1 && out.back().y1 >= band.y0) {
      out.back().y1 = band.y1;
    } else {
      // The one-pixel widening makes neighbouring bands overlap; starting where the last one ended
      // keeps any pixel from being covered twice.
      if (!out.empty()) band.y0 = std::max(band.y0, out.back().y1);
      out.push_back(band);
    }
  }
  return out;
}

std::vector<Coverage::Band> Coverage::runs(int cellRows, int gapCells) const {
  cellRows = std::max(cellRows, 1);
  gapCells = std::max(gapCells, 1);  // runs a cell apart or more: widened, they still do not overlap
  std::vector<Band> out;
  std::vector<uint8_t> marked(static_cast<size_t>(columns_));
  for (int by = 0; by < rows_; by += cellRows) {
    const int byEnd = std::min(by + cellRows, rows_);
    std::fill(marked.begin(), marked.end(), 0);
    // The rows next to the band count too: filtering carries their pixels into its edge rows.
    for (int cy = std::max(by - 1, 0); cy < std::min(byEnd + 1, rows_); ++cy) {
      for (int cx = 0; cx < columns_; ++cx) marked[cx] |= cell(cx, cy) ? 1 : 0;
    }
    const int y0 = by * kCell, y1 = std::min(byEnd * kCell, height_);
    for (int cx = 0; cx < columns_;) {
      if (!marked[cx]) {
        ++cx;
        continue;
      }
      // A run ends after gapCells unmarked cells in a row; shorter gaps are swallowed. With
      // gapCells 2, marks at 0, 2 and 5 give cells 0 to 2 as one run and 5 as another.
      int end = cx + 1, gap = 0;
      for (int x = end; x < columns_ && gap < gapCells; ++x) {
        if (marked[x]) {
          end = x + 1;
          gap = 0;
        } else {
          ++gap;
        }
      }
      out.push_back({std::max(cx * kCell - 1, 0), std::min(end * kCell + 1, width_), y0, y1});
      cx = end;
    }
  }
  return out;
}

std::pair<int, int> Coverage::markedRows() const {
  int first = rows_, last = -1;
  for (int cy = 0; cy < rows_; ++cy) {
    const auto row = cells_.begin() + static_cast<std::ptrdiff_t>(cy) * columns_;
    if (std::find(row, row + columns_, 1) == row + columns_) continue;
    first = std::min(first, cy);
    last = cy;
  }
  // No marks at all gives an empty range at 0, not the reversed one the search began with.
  if (last < 0) return {0, 0};
  return {first * kCell, std::min((last + 1) * kCell, height_)};
}

Coverage::Band Coverage::markedBox() const {
  int cx0 = columns_, cx1 = 0, cy0 = rows_, cy1 = 0;
  for (int cy = 0; cy < rows_; ++cy) {
    const uint8_t* row = &cells_[static_cast<size_t>(cy) * columns_];
    for (int cx = 0; cx < columns_; ++cx) {
      if (!row[cx]) continue;
      cx0 = std::min(cx0, cx), cx1 = std::max(cx1, cx + 1), cy0 = std::min(cy0, cy), cy1 = std::max(cy1, cy + 1);
    }
  }
  if (cx1 <= cx0) return {0, 0, 0, 0};
  // A Band is filled as x0, x1, y0, y1, not corner by corner. Unlike bands(), no pixel is added
  // around it.
  return {cx0 * kCell, std::min(cx1 * kCell, width_), cy0 * kCell, std::min(cy1 * kCell, height_)};
}

void Coverage::mark(int x0, int y0, int x1, int y1) {
  x0 = std::clamp(x0, 0, width_);
  // Clamping x1 from x0 up turns a reversed rectangle into an empty one, which marks nothing.
  x1 = std::clamp(x1, x0, width_);
  y0 = std::clamp(y0, 0, height_);
  y1 = std::clamp(y1, y0, height_);
  if (x0 == x1 || y0 == y1) return;
  for (int cy = y0 / kCell; cy < cellsFor(y1); ++cy) {
    std::fill_n(cells_.begin() + static_cast<ptrdiff_t>(cy) * columns_ + x0 / kCell, cellsFor(x1) - x0 / kCell, 1);
  }
  ++version_;
}

void Coverage::markAll() {
  std::fill(cells_.begin(), cells_.end(), 1);
  ++version_;
}

void Coverage::clearAll() {
  std::fill(cells_.begin(), cells_.end(), 0);
  ++version_;
}

// The mirror of markedBox(): the box around all unmarked cells, which may also hold marked ones.
// It is all zeros once every cell is marked.
Coverage::Band Coverage::unmarkedBounds() const {
  int cx0 = columns_, cx1 = 0, cy0 = rows_, cy1 = 0;
  for (int cy = 0; cy < rows_; ++cy) {
    for (int cx = 0; cx < columns_; ++cx) {
      if (cell(cx, cy)) continue;
      cx0 = std::min(cx0, cx), cx1 = std::max(cx1, cx + 1), cy0 = std::min(cy0, cy), cy1 = std::max(cy1, cy + 1);
    }
  }
  if (cx1 <= cx0) return {0, 0, 0, 0};
  return {cx0 * kCell, std::min(cx1 * kCell, width_), cy0 * kCell, std::min(cy1 * kCell, height_)};
}

}  // namespace engine
