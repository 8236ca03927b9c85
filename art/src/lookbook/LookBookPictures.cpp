// The look book's pictures: its room, the cards the thumbnails sit on, the empty book and the
// full book, the open look's frame and every button, sized by the scene's own layout table.

#include "Classes/lookbook/LookBookLayout.h"
#include "Draw.h"
#include "Icons.h"
#include "Pictures.h"

namespace art {
namespace {

using namespace draw;
using namespace lookbook;
constexpr double kPi = 3.14159265358979323846;

void room(cairo_t* cr, double w, double h) {
  // The night sky and the hills carry on past the design area where drawn with bleed.
  nightSkyWithBleed(cr, w, h, 41, 50);
  moon(cr, w * 0.82, h * 0.1, w * 0.07);
  hills(cr, w, h, h * 0.86, pal::night);
  for (double x : {-w * 0.3, w * 1.25}) pumpkin(cr, x, h * 0.93, w * 0.1, true, 2);
  // A soft shelf behind the two rows of cards.
  roundRect(cr, w * 0.03, h * 0.14, w * 0.94, h * 0.72, w * 0.06);
  setColor(cr, pal::lavender, 0.16);
  cairo_fill_preserve(cr);
  setColor(cr, pal::lavender, 0.35);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void card(cairo_t* cr, double w, double h) {
  const double lw = w * 0.025;
  roundRect(cr, lw * 2, lw * 2, w - lw * 4, h - lw * 4, w * 0.07);
  fillOutlined(cr, pal::cream, lw);
  // A strip of tape holding the picture on the page.
  cairo_save(cr);
  cairo_translate(cr, w / 2, lw * 2.5);
  cairo_rotate(cr, -0.12);
  cairo_rectangle(cr, -w * 0.2, -h * 0.025, w * 0.4, h * 0.06);
  setColor(cr, pal::pumpkinLight, 0.85);
  cairo_fill(cr);
  cairo_restore(cr);
}

// An open book seen from the front, pages fanned, centred on (cx, cy), `size` across.
void openBook(cairo_t* cr, double cx, double cy, double size, double lw) {
  const double s = size / 2;
  for (double d : {-1.0, 1.0}) {
    cairo_move_to(cr, cx, cy - s * 0.3);
    cairo_curve_to(cr, cx + d * s * 0.3, cy - s * 0.5, cx + d * s * 0.7, cy - s * 0.5, cx + d * s, cy - s * 0.38);
    cairo_line_to(cr, cx + d * s, cy + s * 0.42);
    cairo_curve_to(cr, cx + d * s * 0.7, cy + s * 0.3, cx + d * s * 0.3, cy + s * 0.3, cx, cy + s * 0.5);
    cairo_close_path(cr);
    fillOutlined(cr, pal::cream, lw);
  }
  cairo_move_to(cr, cx - s * 1.05, cy + s * 0.45);
  cairo_curve_to(cr, cx - s * 0.6, cy + s * 0.4, cx - s * 0.2, cy + s * 0.45, cx, cy + s * 0.62);
  cairo_curve_to(cr, cx + s * 0.2, cy + s * 0.45, cx + s * 0.6, cy + s * 0.4, cx + s * 1.05, cy + s * 0.45);
  cairo_line_to(cr, cx + s * 1.05, cy + s * 0.55);
  cairo_curve_to(cr, cx + s * 0.6, cy + s * 0.5, cx + s * 0.2, cy + s * 0.55, cx, cy + s * 0.72);
  cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.55, cx - s * 0.6, cy + s * 0.5, cx - s * 1.05, cy + s * 0.55);
  cairo_close_path(cr);
  fillOutlined(cr, pal::violet, lw);
}

// Nothing kept yet: a friendly ghost holds out an open, empty book under a dress on a hanger.
void emptyBook(cairo_t* cr, double w, double h) {
  const double lw = w * 0.014;
  glow(cr, w / 2, h * 0.5, w * 0.5, pal::lavender, 0.35);
  const double gx = w / 2, gy = h * 0.36, r = w * 0.25;
  ghost(cr, gx, gy, w * 0.5, lw);
  // Her surprised mouth becomes a smile, with rosy cheeks and little arms out for the book.
  ellipse(cr, gx, gy + r * 0.2, r * 0.14, r * 0.16);
  setColor(cr, pal::cream);
  cairo_fill(cr);
  cairo_arc(cr, gx, gy + r * 0.08, r * 0.17, kPi * 0.2, kPi * 0.8);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, lw);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  for (int side : {-1, 1}) {
    ellipse(cr, gx + side * r * 0.48, gy + r * 0.12, r * 0.12, r * 0.07);
    setColor(cr, pal::pinkLight, 0.8);
    cairo_fill(cr);
    ellipse(cr, gx + side * r * 0.78, gy + r * 0.5, r * 0.16, r * 0.1);
    fillOutlined(cr, pal::cream, lw);
  }
  openBook(cr, w / 2, h * 0.68, w * 0.7, lw);
  // A dress on a hanger above, waiting to be worn.
  const double hx = w * 0.2, hy = h * 0.12;
  cairo_arc(cr, hx, hy - h * 0.03, w * 0.025, kPi, kPi * 2.4);
  cairo_move_to(cr, hx, hy);
  cairo_line_to(cr, hx + w * 0.1, hy + h * 0.05);
  cairo_line_to(cr, hx - w * 0.1, hy + h * 0.05);
  cairo_close_path(cr);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  cairo_move_to(cr, hx - w * 0.05, hy + h * 0.05);
  cairo_line_to(cr, hx + w * 0.05, hy + h * 0.05);
  cairo_line_to(cr, hx + w * 0.11, hy + h * 0.2);
  cairo_line_to(cr, hx - w * 0.11, hy + h * 0.2);
  cairo_close_path(cr);
  fillOutlined(cr, pal::pink, lw);
  sparkle(cr, w * 0.8, h * 0.15, w * 0.05, pal::gold);
  sparkle(cr, w * 0.88, h * 0.5, w * 0.035, pal::gold);
  sparkle(cr, w * 0.12, h * 0.55, w * 0.03, pal::gold);
}

// The book is full: a closed book bulging with pages, held shut by a strap, and a gold star.
void fullBook(cairo_t* cr, double w, double h) {
  const double lw = w * 0.03;
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, w * (0.3 + 0.12 * i), h * 0.22);
    cairo_rotate(cr, -0.35 + 0.22 * i);
    cairo_rectangle(cr, -w * 0.08, -h * 0.12, w * 0.16, h * 0.3);
    fillOutlined(cr, i % 2 ? pal::cream : pal::pinkLight, lw * 0.7);
    cairo_restore(cr);
  }
  roundRect(cr, w * 0.1, h * 0.28, w * 0.72, h * 0.62, w * 0.06);
  fillOutlined(cr, pal::violet, lw);
  cairo_rectangle(cr, w * 0.1, h * 0.52, w * 0.72, h * 0.14);
  fillOutlined(cr, pal::pumpkin, lw * 0.7);
  starPath(cr, w * 0.8, h * 0.3, w * 0.17, w * 0.08, 5, -kPi / 2);
  fillOutlined(cr, pal::gold, lw * 0.8);
}

// A look cannot be kept here (the folder refuses it, or the disk is full): the open book with
// a drooping page and an orange warning badge, plain to a grown-up, gentle to a child.
void notKept(cairo_t* cr, double w, double h) {
  const double lw = w * 0.03;
  roundRect(cr, lw, lw, w - 2 * lw, h - 2 * lw, w * 0.2);
  setColor(cr, pal::lavender, 0.85);
  cairo_fill_preserve(cr);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  openBook(cr, w * 0.42, h * 0.5, w * 0.62, lw * 0.8);
  // The badge: a round of orange with an exclamation mark drawn, not written.
  const double bx = w * 0.74, by = h * 0.3, br = w * 0.19;
  cairo_arc(cr, bx, by, br, 0, 2 * kPi);
  fillOutlined(cr, pal::pumpkin, lw * 0.8);
  roundRect(cr, bx - br * 0.16, by - br * 0.62, br * 0.32, br * 0.78, br * 0.16);
  setColor(cr, pal::cream);
  cairo_fill(cr);
  cairo_arc(cr, bx, by + br * 0.45, br * 0.17, 0, 2 * kPi);
  cairo_fill(cr);
}

void frame(cairo_t* cr, double w, double h) {
  const double lw = w * 0.012;
  roundRect(cr, lw, lw, w - 2 * lw, h - 2 * lw, w * 0.05);
  fillOutlined(cr, pal::gold, lw);
  roundRect(cr, w * 0.04, h * 0.025, w * 0.92, h * 0.95, w * 0.03);
  fillOutlined(cr, pal::pumpkinDark, lw * 0.6, false);
}

// Only a grown-up takes looks out: the bin and a question, and the yes and no buttons below.
void confirmPanel(cairo_t* cr, double w, double h) {
  const double lw = w * 0.015;
  roundRect(cr, lw, lw, w - 2 * lw, h - 2 * lw, w * 0.08);
  fillOutlined(cr, pal::lavender, lw);
  drawIcon(cr, Icon::Bin, w * 0.36, h * 0.33, h * 0.38);
  text(cr, "?", "Comic Neue Bold 60", w * 0.64, h * 0.33, pal::pumpkin, 3, w * 0.3);
}

Picture button(const char* name, double size, Rgb body, Icon icon) {
  return uniform(name, size, size, [body, icon](cairo_t* cr, double w, double) { roundIconButton(cr, w, body, icon); });
}

}  // namespace

void addLookBookPictures(Pictures& out) {
  out.push_back(withBleed(plain(kBackground, 320, 568, room)));
  out.push_back(uniform(kCard, kCardW, kCardH, card));
  out.push_back(uniform(kEmpty, kEmptyW, kEmptyH, emptyBook));
  out.push_back(uniform(kFull, kFullW, kFullH, fullBook));
  out.push_back(uniform(kNotKept, kNotKeptW, kNotKeptH, notKept));
  // The open look's picture is the screen at kPictureScale; the frame shows a rim around it.
  out.push_back(uniform(kFrame, 320 * kPictureScale + 16, 568 * kPictureScale + 16, frame));
  out.push_back(uniform(kConfirm, kConfirmW, kConfirmH, confirmPanel));
  out.push_back(button(kMainButton, kButtonSize, pal::teal, Icon::Book));
  out.push_back(button(kHome, kButtonSize, pal::pumpkin, Icon::Home));
  out.push_back(button(kRemoveAll, kButtonSize, pal::red, Icon::Bin));
  out.push_back(button(kPrevious, kArrowSize, pal::violet, Icon::Previous));
  out.push_back(button(kNext, kArrowSize, pal::violet, Icon::Next));
  out.push_back(button(kClose, kButtonSize, pal::violet, Icon::Close));
  out.push_back(button(kWear, kBigButtonSize, pal::pink, Icon::Hanger));
  out.push_back(button(kShare, kBigButtonSize, pal::teal, Icon::Share));
  out.push_back(button(kRemove, kBigButtonSize, pal::red, Icon::Bin));
  out.push_back(button(kYes, 70, pal::slime, Icon::Check));
  out.push_back(button(kNo, 70, pal::red, Icon::Close));
}

}  // namespace art
