/*
 * Converts the face layout from design units to screen points and fits drawings made in those
 * points onto sprites and cards. face() does the conversion once, and faceWindowPath() builds its
 * path from that result plus the layout's outline points. overlay() and thumbnail() each wrap a
 * drawing callback in a lambda that sets the cairo transform first, so callbacks can use face()
 * coordinates directly whatever the size of the picture.
 */
#include "MakeUpArt.h"

#include "Draw.h"

namespace art::makeup {

const Face& face() {
  static const Face f = [] {
    const girls::FaceLayout& g = girls::kMakeUp;
    Face r{};
    r.eyeL = screen(g.eyeL.c);
    r.eyeR = screen(g.eyeR.c);
    // Radii are only scaled, while positions go through screen(), which also flips y. The left
    // eye's radii serve both eyes, as the left cheek's do below.
    r.eyeRx = g.eyeL.rx * kSx;
    r.eyeRy = g.eyeL.ry * kSy;
    r.browL = screen(g.browL);
    r.browR = screen(g.browR);
    r.browHalf = g.browHalfWidth * kSx;
    r.mouth = screen(g.mouth);
    r.mouthHalfW = g.mouthHalfWidth * kSx;
    r.mouthHalfH = g.mouthHalfHeight * kSy;
    r.cheekL = screen(g.cheekL.c);
    r.cheekR = screen(g.cheekR.c);
    r.cheekRx = g.cheekL.rx * kSx;
    r.cheekRy = g.cheekL.ry * kSy;
    r.lobeL = screen(g.lobeL);
    r.lobeR = screen(g.lobeR);
    r.earL = screen(g.earL);
    r.earR = screen(g.earR);
    r.headTop = kScreenH - g.headTop * kSy;
    r.hairline = kScreenH - g.hairline * kSy;
    r.templeL = screen(g.templeL);
    r.templeR = screen(g.templeR);
    r.chin = screen(g.chin);
    // Reads the converted chin, so it must come after r.chin is set.
    r.centreX = r.chin.x;
    return r;
  }();
  return f;
}

void faceWindowPath(cairo_t* cr) {
  const Face& f = face();
  const girls::FaceLayout& g = girls::kMakeUp;
  cairo_new_path(cr);
  cairo_move_to(cr, f.templeL.x, f.templeL.y);
  // Both curves meet at the centre with level handles, so the hairline has no kink there.
  cairo_curve_to(cr, f.templeL.x + 12, f.hairline - 4, f.centreX - 30, f.hairline, f.centreX, f.hairline);
  cairo_curve_to(cr, f.centreX + 30, f.hairline, f.templeR.x - 12, f.hairline - 4, f.templeR.x, f.templeR.y);
  // Down the right side of the head outline (its points run from the chin up the right side,
  // over the top and down the left), inset a little so the hair overlaps the outline.
  const double templeY = f.templeR.y;
  for (int i = girls::kOutlinePoints / 2; i >= 1; --i) {
    const P p = screen(g.outline[i]);
    // y grows downwards, so this keeps only outline points below the temple. Point 0, the chin, is
    // left out of both loops because the neck crosses there.
    if (p.y > templeY) cairo_line_to(cr, p.x - 2, p.y);
  }
  // The neck under the chin, then up the left side.
  const double neck = 26;
  cairo_line_to(cr, f.centreX + neck, f.chin.y - 8);
  cairo_line_to(cr, f.centreX + neck + 6, kScreenH);
  cairo_line_to(cr, f.centreX - neck - 6, kScreenH);
  cairo_line_to(cr, f.centreX - neck, f.chin.y - 8);
  for (int i = girls::kOutlinePoints - 1; i > girls::kOutlinePoints / 2; --i) {
    const P p = screen(g.outline[i]);
    if (p.y > templeY) cairo_line_to(cr, p.x + 2, p.y);
  }
  cairo_close_path(cr);
}

Picture overlay(std::string name, MakeUpLayout::Point at, double kx, double ky, double halfW, double halfH,
                std::function<void(cairo_t*)> draw) {
  const double w = 2 * halfW / kx, h = 2 * halfH / ky;
  const P c = screen(at.x, at.y);
  // The sprite shows it at (kx sx, ky sy): it holds the pixels of that size on screen.
  return shownAt({std::move(name), w, h, w, h,
                  [=, draw = std::move(draw)](cairo_t* cr, double, double) {
                    cairo_translate(cr, w / 2, h / 2);
                    // Cancels the sprite's own scale, so one unit in draw is one screen point.
                    // With kx = 0.5 and halfW = 50 the canvas is 200 wide and shows 100 design
                    // units.
                    cairo_scale(cr, 1 / (kx * kSx), 1 / (ky * kSy));
                    cairo_translate(cr, -c.x, -c.y);
                    draw(cr);
                  }},
                 kx * kSx, ky * kSy);
}

Picture thumbnail(std::string name, double k, double w, double h, Rgb card, std::function<void(cairo_t*)> backdrop,
                  P centre, double r, std::function<void(cairo_t*)> draw) {
  return uniformScaled(std::move(name), k, w, h,
                       [=, backdrop = std::move(backdrop), draw = std::move(draw)](cairo_t* cr, double cw, double ch) {
                         const double line = 2;
                         draw::roundRect(cr, line, line, cw - 2 * line, ch - 2 * line, 12);
                         draw::fillOutlined(cr, card, line);
                         cairo_save(cr);
                         draw::roundRect(cr, line * 2, line * 2, cw - 4 * line, ch - 4 * line, 10);
                         cairo_clip(cr);
                         // Fits the circle of radius r inside the card with a small margin: a 60 x
                         // 60 card and r = 48 give (30 - 6) / 48 = 0.5. r must not be zero.
                         const double scale = (std::min(cw, ch) / 2 - 3 * line) / r;
                         cairo_translate(cr, cw / 2, ch / 2);
                         cairo_scale(cr, scale, scale);
                         cairo_translate(cr, -centre.x, -centre.y);
                         // The backdrop may be empty, and calling an empty std::function throws;
                         // draw has no such check and must be set.
                         if (backdrop) backdrop(cr);
                         draw(cr);
                         cairo_restore(cr);
                       });
}

}  // namespace art::makeup
