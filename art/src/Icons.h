#pragma once

#include <cairo.h>

#include "Palette.h"

namespace art {

enum class Icon {
  Play,
  Globe,
  Music,
  Mic,
  Gear,
  Menu,
  Share,
  Next,
  Previous,
  Home,
  Close,
  Book,
  Hanger,
  Bin,
  Check,
  DoorOut,
  DoorBack
};

// A white glyph with a dark outline, centred on (cx, cy), about `size` across; `off`
// crosses it out.
void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size, bool off = false);

// A round candy button of diameter d filling a d x d picture, with an icon on it.
void roundIconButton(cairo_t* cr, double d, Rgb body, Icon icon, bool off = false);

// A flat page-turning arrow (no button round it) filling a w x h picture, pointing right
// (dir 1) or left (-1).
void pageArrow(cairo_t* cr, double w, double h, int dir);

}  // namespace art
