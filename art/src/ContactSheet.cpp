/*
 * Lays the pictures out row by row in six columns, draws each twice at one scale over two
 * backgrounds, and saves the sheet. A file that cannot be read keeps its cell, with a red label,
 * and does not fail the sheet.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Draw.h"

namespace art {

bool writeContactSheet(const std::string& dir, const std::vector<std::string>& names, const std::string& out) {
  constexpr int kColumns = 6;
  // With no folder, the names are taken as whole paths and the thumbnails are larger.
  const double kThumb = dir.empty() ? 300 : 110, kLabel = 26, kPad = 8;
  const double cellW = kThumb * 2 + kPad * 3, cellH = kThumb + kLabel + kPad * 2;
  // Rounds up: 13 names give (13 + 5) / 6 = 3 rows.
  const int rows = static_cast<int>((names.size() + kColumns - 1) / kColumns);
  Canvas sheet(cellW * kColumns, cellH * rows, 1);
  cairo_t* cr = sheet.cr();
  draw::setColor(cr, hex(0x444444));
  cairo_paint(cr);
  for (size_t i = 0; i < names.size(); ++i) {
    const double x = (i % kColumns) * cellW, y = (i / kColumns) * cellH;
    const std::string path = dir.empty() ? names[i] : dir + "/" + names[i];
    cairo_surface_t* img = cairo_image_surface_create_from_png(path.c_str());
    const bool ok = cairo_surface_status(img) == CAIRO_STATUS_SUCCESS;
    for (int half = 0; half < 2; ++half) {
      const double tx = x + kPad + half * (kThumb + kPad), ty = y + kPad;
      draw::setColor(cr, half == 0 ? hex(0x1a1026) : hex(0xf4f0e8));
      cairo_rectangle(cr, tx, ty, kThumb, kThumb);
      cairo_fill(cr);
      if (!ok) continue;
      const double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
      // The smaller ratio keeps the proportions: 200 x 100 in a 110 square gives k = 0.55, so 110
      // x 55, centred 27.5 down.
      const double k = std::min(kThumb / w, kThumb / h);
      cairo_save(cr);
      cairo_translate(cr, tx + (kThumb - w * k) / 2, ty + (kThumb - h * k) / 2);
      cairo_scale(cr, k, k);
      cairo_set_source_surface(cr, img, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    cairo_surface_destroy(img);
    draw::text(cr, ok ? names[i] : names[i] + " (unreadable)", "DejaVu Sans 9", x + cellW / 2,
               y + kPad + kThumb + kLabel / 2 + 2, ok ? pal::white : pal::red, 0, cellW - 8);
  }
  return sheet.save(out);
}

}  // namespace art
