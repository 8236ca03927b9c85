// The pictures of the dress-up room: the three girls full length with their make-up layers,
// every outfit with its panel thumbnail, the category buttons, the side panel and the room.

#include <cmath>
#include <string>

#include "BodyGeometry.h"
#include "Classes/dressup/DressUpLayout.h"
#include "Draw.h"
#include "DressUpArt.h"
#include "Pictures.h"
#include "girls/GirlLook.h"

namespace art {
namespace {

using namespace draw;
using namespace dressup_body;
namespace da = dressup_art;
namespace layout = ::dressup;
// Appends the dress-up pictures to one shared list, pairing a name and size from the room's layout
// with a callback that draws it. Girl, make-up and outfit layers are mostly windows cut from the
// full body drawing: the callback draws in body points and the window's centre and size choose
// what shows, so the layers line up when stacked. Eyeballs, buttons, panel parts and the room use
// coordinates of their own. Names come from the layout's patterns plus girl, layer or item
// numbers, so a change of pattern or range must match the code that looks the pictures up.
constexpr double kPi = 3.14159265358979323846;

// The body, face and ears are separate pictures because other layers go between them. The face
// must be apart for another reason too: da::face() erases its eye holes, and on a shared picture
// that would erase the body beneath as well.
void addGirls(Pictures& out) {
  for (int girl = 1; girl <= 3; ++girl) {
    out.push_back(bodyPicture(layout::pictureName(layout::kBodyPicture, girl), {kBodyW / 2, kBodyH / 2}, kBodyW, kBodyH,
                              [girl](cairo_t* cr) { da::body(cr, girl); }));
    // The head is 152 by 144 points (twice 76 and twice 72), so this window leaves 24 points at
    // the sides and 23 above and below for the outline.
    out.push_back(bodyPicture(layout::pictureName(layout::kFacePicture, girl), layout::kFace.at, 200, 190,
                              [girl](cairo_t* cr) { da::face(cr, girl); }));
    // The window is much larger than an ear because da::ear() also draws the sideburns, and a
    // wolf's ear rises 70 points. Sideways, the pointed ear reaches 14 + 38 = 52 points out from
    // the centre, which leaves 13 of the 65 for its outline.
    out.push_back(bodyPicture(layout::pictureName(layout::kEarLeftPicture, girl), layout::kEarLeft.at, 130, 260,
                              [girl](cairo_t* cr) { da::ear(cr, girl, -1); }));
    out.push_back(bodyPicture(layout::pictureName(layout::kEarRightPicture, girl), layout::kEarRight.at, 130, 260,
                              [girl](cairo_t* cr) { da::ear(cr, girl, 1); }));
  }
  out.push_back(bodyPicture(layout::kEyeBackPicture, layout::kEyeBack.at, 110, 50, da::eyeBack));
  out.push_back(bodyPicture(layout::kEyeLinePicture, layout::kEyeLine.at, 120, 50, da::eyeLine));
  // The shared fangs, and the zombie's own tooth.
  out.push_back(bodyPicture(layout::kTeethPicture, layout::kTeeth.at, 50, 30, [](cairo_t* cr) { da::teeth(cr, 1); }));
  out.push_back(bodyPicture(ownPictureName(layout::kTeethPicture, 2), layout::kTeeth.at, 50, 30,
                            [](cairo_t* cr) { da::teeth(cr, 2); }));
  out.push_back(bodyPicture(layout::kEyeBrowPicture, layout::kEyeBrows.at, 130, 50, da::eyeBrows));
}

// Makes one picture for each layer and value. The value loop includes its upper bound, so a layer
// gets kMakeUpValues + 1 pictures, with 0 as the plain look.
void addMakeUp(Pictures& out) {
  // Indexed by layer number; the null at 0 only fills the gap, since the loop below starts at 1. A
  // new layer needs its part added here in the same order.
  const layout::Part* parts[6] = {nullptr,        &layout::kEyeLashes, &layout::kEyeShadow, &layout::kEyeBallLeft,
                                  &layout::kLips, &layout::kBlush};
  for (int layer = 1; layer <= 5; ++layer) {
    for (int value = 0; value <= layout::kMakeUpValues; ++value) {
      const std::string name = layout::pictureName(layout::kMakeUpPicture, layer, value);
      if (layer == layout::kEyeBallLayer) {
        // The eyeball is drawn at its own size, and the scene's scale goes only into the size it
        // is shown at. This matches doll(), which scales the same drawing by kEyeBallScale and
        // mirrors it for the right eye, so one picture does for both eyes.
        const double d = da::kEyeBallPicture, shown = kS * layout::kEyeBallScale;
        out.push_back(shownAt(plain(name, d, d,
                                    [value, d](cairo_t* cr, double, double) {
                                      // The eyeball is drawn round (0, 0), so the origin moves to
                                      // the middle of the picture, 15 points in from the corner;
                                      // otherwise three quarters of it would be cut off.
                                      cairo_translate(cr, d / 2, d / 2);
                                      da::makeUp(cr, layout::kEyeBallLayer, value);
                                    }),
                              shown, shown));
        // The test on value sits in the loop condition, so the loop runs three times for the plain
        // eyeball and not at all for values above 0.
        for (int girl = 1; girl <= 3 && value == 0; ++girl) {  // her own eye colour
          out.push_back(shownAt(plain(ownPictureName(name, girl), d, d,
                                      [girl, d](cairo_t* cr, double, double) {
                                        cairo_translate(cr, d / 2, d / 2);
                                        da::ownEyeBall(cr, girl);
                                      }),
                                shown, shown));
        }
      } else {
        out.push_back(bodyPicture(name, parts[layer]->at, 140, 70,
                                  [layer, value](cairo_t* cr) { da::makeUp(cr, layer, value); }));
      }
    }
  }
}

// Makes up to three kinds of picture for an item: the layer worn on the body, versions for one
// girl, and the panel thumbnail. With n items above the plain one, category 5 gives n + 1 layers,
// 3n held versions and n thumbnails, while category 1 gives n + 1 layers, 3 own dresses and n
// thumbnails.
void addOutfits(Pictures& out) {
  for (int c = 1; c <= layout::kCategoryCount; ++c) {
    const layout::Category& cat = layout::kCategories[c];
    for (int item = 0; item <= cat.items; ++item) {
      out.push_back(bodyPicture(layout::pictureName(layout::kOutfitPicture, c, item), cat.layer, cat.layerW, cat.layerH,
                                [c, item](cairo_t* cr) { da::outfit(cr, c, item); }));
      // What she carries, held in her own hand.
      for (int girl = 1; girl <= 3 && c == 5 && item > 0; ++girl) {
        // The name is built from the shared picture's name and the window is the same, so a girl's
        // version can take the shared one's place without being moved.
        out.push_back(bodyPicture(ownPictureName(layout::pictureName(layout::kOutfitPicture, c, item), girl), cat.layer,
                                  cat.layerW, cat.layerH,
                                  [girl, item](cairo_t* cr) { da::carriedBy(cr, item, girl); }));
      }
      // Her own hair and dress are the plain looks, as the menus show her.
      const bool own = item == 0 && (c == layout::kHairCategory || c == 1);
      for (int girl = 1; girl <= 3 && own; ++girl) {
        out.push_back(bodyPicture(ownPictureName(layout::pictureName(layout::kOutfitPicture, c, 0), girl), cat.layer,
                                  cat.layerW, cat.layerH, [girl, c](cairo_t* cr) {
                                    if (c == 1) {
                                      da::ownDress(cr, girl);
                                    } else {
                                      // No colour is passed, so the hair stays pale for the scene
                                      // to tint; doll() passes the girl's hair colour instead, as
                                      // nothing tints it there.
                                      da::ownHair(cr, girl);
                                    }
                                  }));
      }
      // The plain look has no thumbnail on the panel. This test must stay below the girls' own
      // pictures, which are made for item 0 alone.
      if (item == 0) continue;
      out.push_back(fittedPicture(layout::pictureName(layout::kPanelItemPicture, c, item), layout::kItemW,
                                  layout::kItemH, 12, [c, item](cairo_t* cr) {
                                    // A pair of earrings hangs a head's width apart, so fitting
                                    // both into the box would shrink them to specks; one alone
                                    // fills it.
                                    if (c == 4) {
                                      da::earrings(cr, item, false);
                                    } else {
                                      da::outfit(cr, c, item);
                                    }
                                  }));
    }
  }
}

void addThumbnails(Pictures& out) {
  // Both arrays are indexed by category, with a filler at 0, and must have an entry for each
  // category up to kCategoryCount.
  const Rgb colours[7] = {{}, pal::pumpkin, pal::violet, pal::pink, pal::teal, pal::slime, pal::gold};
  const int shown[7] = {0, 2, 1, 1, 1, 1, 1};  // the item each button shows
  for (int c = 1; c <= layout::kCategoryCount; ++c) {
    // The arrays are captured by value because they are locals of this function, and a reference
    // to them would dangle if the picture were drawn after it returns.
    out.push_back(uniform(layout::pictureName(layout::kThumbPicture, c), layout::kThumbSize, layout::kThumbSize,
                          [c, colours, shown](cairo_t* cr, double w, double) {
                            candyButton(cr, 1, 1, w - 2, w - 2, colours[c], w * 0.05);
                            // The box leaves 20% of the button free left, right and below, and 18%
                            // above. The inner callback draws in body points and drawFitted brings
                            // them into the box, so the item's place on the body doesn't matter.
                            drawFitted(cr, w * 0.2, w * 0.18, w * 0.6, w * 0.62, [c, shown](cairo_t* rc) {
                              if (c == 4) {
                                da::earrings(rc, 4, false);
                              } else if (c == layout::kHairCategory) {
                                da::hair(rc, shown[c], &pal::violet);
                              } else {
                                da::outfit(rc, c, shown[c]);
                              }
                            });
                          }));
  }
}

void addPanel(Pictures& out) {
  // The panel and its arrows are shown at S.
  out.push_back(shownAt(plain(layout::kPanelPicture, layout::kPanelW, layout::kPanelH,
                              [](cairo_t* cr, double w, double h) {
                                // A wardrobe door as a tab off the right edge, with a plate for each slot.
                                cairo_new_path(cr);
                                // The door runs to w + 46, past the picture's right edge. Its
                                // right corners, of radius 36, start at w + 10 and so are cut off,
                                // which makes the panel look as if it slides in from the side of
                                // the screen. The inner plate does the same, ending at w + 40.
                                roundRect(cr, 6, 6, w + 40, h - 12, 36);
                                fillOutlined(cr, hex(0x4a2a78), 8);
                                cairo_new_path(cr);
                                roundRect(cr, 20, 20, w + 20, h - 40, 26);
                                setColor(cr, hex(0x6b3fa0));
                                cairo_fill(cr);
                                cobweb(cr, 20, 20, 60, 1, 1, 0.35);
                                for (const layout::Point& slot : layout::kSlots) {
                                  // Slots are given with y up and cairo draws with y down, so y is
                                  // measured from the panel's bottom.
                                  const double x = slot.x, y = h - slot.y;
                                  ellipse(cr, x, y, 62, 58);
                                  fillOutlined(cr, hex(0xf3e8ff), 4);
                                  // The inner plate is 10 points smaller all round but sits 4
                                  // lower, so the rim is 14 points wide at the top and 6 at the
                                  // bottom, like a shallow dish.
                                  ellipse(cr, x, y + 4, 52, 48);
                                  setColor(cr, hex(0xdcc8f5), 0.6);
                                  cairo_fill(cr);
                                }
                              }),
                        kS, kS));
  out.push_back(shownAt(plain(layout::kArrowPicture, layout::kArrowW, layout::kArrowH,
                              [](cairo_t* cr, double w, double h) {
                                cairo_new_path(cr);
                                cairo_move_to(cr, w / 2, 4);
                                cairo_line_to(cr, w - 6, h - 8);
                                // The two curves mirror each other about w / 2 and hollow out the
                                // arrow's base: it rises from h - 8 at the corners to h - 16 in
                                // the middle.
                                cairo_curve_to(cr, w - 2, h - 2, w / 2 + 10, h - 14, w / 2, h - 16);
                                cairo_curve_to(cr, w / 2 - 10, h - 14, 2, h - 2, 6, h - 8);
                                cairo_close_path(cr);
                                fillOutlined(cr, pal::pumpkin, 5);
                              }),
                        kS, kS));
  out.push_back(uniform(layout::kDonePicture, 46, 46, [](cairo_t* cr, double w, double) {
    candyButton(cr, 1, 1, w - 2, w - 2, pal::slime, w * 0.05);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.28, w * 0.52);
    cairo_line_to(cr, w * 0.44, w * 0.68);
    cairo_line_to(cr, w * 0.74, w * 0.34);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, w * 0.16);
    // The tick is stroked twice along one path, so the path has to be preserved here. The white
    // stroke covers all but 0.035 of the width on either side of the dark one, about 1.6 points at
    // size 46, and that is the outline.
    cairo_stroke_preserve(cr);
    setColor(cr, pal::white);
    cairo_set_line_width(cr, w * 0.09);
    cairo_stroke(cr);
  }));
}

void wardrobe(cairo_t* cr, double x, double y, double w, double h) {
  cairo_new_path(cr);
  roundRect(cr, x, y, w, h, 8);
  fillOutlined(cr, hex(0x5a3420), 3);
  cairo_new_path(cr);
  cairo_rectangle(cr, x + 8, y + 12, w - 16, h - 24);
  setColor(cr, hex(0x2a1436));
  cairo_fill(cr);
  setColor(cr, pal::stone);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, x + 8, y + 30);
  cairo_line_to(cr, x + w - 8, y + 30);
  cairo_stroke(cr);
  const Rgb dresses[4] = {pal::pumpkin, pal::violet, pal::slime, pal::pink};
  for (int i = 0; i < 4; ++i) {
    // The four dresses are spread evenly from x + 20 to x + w - 20. At a width of 80 they stand
    // 13.3 points apart but are 28 wide at the hem, so each later one overlaps the one to its
    // left.
    const double cx = x + 20 + i * (w - 40) / 3;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 6, y + 34);
    cairo_line_to(cr, cx + 6, y + 34);
    cairo_line_to(cr, cx + 14, y + 90);
    cairo_line_to(cr, cx - 14, y + 90);
    cairo_close_path(cr);
    fillOutlined(cr, dresses[i], 2);
  }
}

void addRoom(Pictures& out) {
  out.push_back(withBleed(plain(layout::kBackground, 320, 568, [](cairo_t* cr, double w, double h) {
    // Past the design area where drawn with bleed: more wall, curtain and floor.
    const Area area = drawnArea(cr);
    // The drawn area can only widen the design area of 320 by 568, never narrow it, so the wall
    // and floor fill the picture with or without bleed.
    const double left = std::min(0.0, area.x0), right = std::max(w, area.x1), bottom = std::max(h, area.y1);
    // The wall ends and the floor starts here; the wardrobe below is placed by hand to stand on
    // the same line.
    const double floorY = 455;
    // Wall with soft stripes.
    verticalGradient(cr, {left, area.y0, right, floorY}, {{0, Rgb{0.17, 0.08, 0.29}}, {floorY, Rgb{0.33, 0.17, 0.5}}},
                     -0.35, 0);
    setColor(cr, pal::white, 0.04);
    // Stripes lie on multiples of 28 from the design area's edge, so bleed adds stripes without
    // shifting the others. The floor matters for a negative left: -50 gives -2 and a first stripe
    // at -56, where a bare cast would give -1 and leave the edge unstriped.
    for (int i = static_cast<int>(std::floor(left / 28)); i * 28 < right; ++i) {
      cairo_rectangle(cr, i * 28, area.y0, 12, floorY - area.y0);
    }
    cairo_fill(cr);
    // An arched window with the moon, behind her.
    const double wx = 140, wy = 120, ww = 130, wh = 190;
    cairo_new_path(cr);
    cairo_move_to(cr, wx - ww / 2, wy + wh);
    cairo_line_to(cr, wx - ww / 2, wy + ww / 2);
    // With y down, going from pi to 2 pi passes over the top. The arc's centre is at y 185 with a
    // radius of 65, so its crown reaches wy at 120.
    cairo_arc(cr, wx, wy + ww / 2, ww / 2, kPi, 2 * kPi);
    cairo_line_to(cr, wx + ww / 2, wy + wh);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // From here the origin is the window's top left corner, so the sky, moon and bat are placed by
    // the window's own size; the restore below undoes both the shift and the clip.
    cairo_translate(cr, wx - ww / 2, wy);
    nightSky(cr, ww, wh, 11, 18);
    moon(cr, ww * 0.7, ww * 0.35, 18);
    bat(cr, ww * 0.3, ww * 0.6, 16, 0.4, 1.5);
    cairo_restore(cr);
    setColor(cr, hex(0x8a5a2b));
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Floor boards and a round rug where she stands.
    cairo_rectangle(cr, left, floorY, right - left, bottom - floorY);
    setColor(cr, hex(0x4a2c3c));
    cairo_fill(cr);
    setColor(cr, pal::outline, 0.4);
    cairo_set_line_width(cr, 1.5);
    // Boards are 16 points high, with the first seam at y 469. Without bleed that makes seven
    // seams, the last at 565; more are added as the bottom moves down.
    for (int i = 0; floorY + 14 + i * 16 < bottom; ++i) {
      cairo_move_to(cr, left, floorY + 14 + i * 16);
      cairo_line_to(cr, right, floorY + 14 + i * 16);
    }
    for (int i = 0; floorY + 14 + i * 16 < bottom; ++i) {  // the boards' ends, staggered
      // Joints are 120 points apart and start 0, 40 or 80 in, by the row, so they line up again
      // only every third row. They join the seams' path and are stroked with them.
      for (double x = left + (i % 3) * 40; x < right; x += 120) {
        cairo_move_to(cr, x, floorY + 14 + i * 16);
        cairo_line_to(cr, x, floorY + 30 + i * 16);
      }
    }
    cairo_stroke(cr);
    glow(cr, 140, 300, 170, pal::lavender, 0.18);
    ellipse(cr, 140, 492, 118, 30);
    fillOutlined(cr, hex(0x8e3fb0), 3);
    ellipse(cr, 140, 492, 96, 22);
    setColor(cr, hex(0xb35fd0), 0.8);
    cairo_fill(cr);
    // Curtains, a string of pennants and things on the floor.
    for (int side : {-1, 1}) {
      // x is the design area's edge, from which the curtain's shape is measured, while outer lies
      // 4 points past the drawn edge so that the outer outline stays out of sight. The curtain
      // hangs 70 points into the room at the top and 8 at its lower end.
      const double x = side < 0 ? 0 : w, outer = side < 0 ? left - 4 : right + 4;
      cairo_new_path(cr);
      cairo_move_to(cr, outer, area.y0 - 4);
      cairo_line_to(cr, x - side * 70, area.y0 - 4);
      cairo_line_to(cr, x - side * 70, 0);
      cairo_curve_to(cr, x - side * 40, 120, x - side * 30, 200, x - side * 8, 260);
      cairo_line_to(cr, outer, 260);
      cairo_close_path(cr);
      fillOutlined(cr, hex(0x7a1e4a), 3);
      setColor(cr, pal::outline, 0.25);
      cairo_set_line_width(cr, 2);
      // Folds start 18 points outside the design area and go outwards, so without bleed the
      // condition fails at once and none are drawn.
      for (double fold = x + side * 18; fold > left && fold < right; fold += side * 22) {
        cairo_move_to(cr, fold, area.y0);
        cairo_curve_to(cr, fold + side * 3, 120, fold, 200, fold + side * 6, 256);
      }
      cairo_stroke(cr);
    }
    // A curtain rail above the design area, seen on taller screens.
    if (area.y0 < 0) {
      roundRect(cr, left - 4, -14, right - left + 8, 10, 4);
      fillOutlined(cr, hex(0x8a5a2b), 2);
    }
    for (int i = 0; i < 9; ++i) {
      // Pennants are 26 wide at steps of 32, leaving gaps of 6 and spanning x 20 to 302; the sine
      // moves them up to 4 points so that the string looks slack.
      const double x0 = 20 + i * 32, y0 = 40 + std::sin(i * 0.7) * 4;
      cairo_new_path(cr);
      cairo_move_to(cr, x0, y0);
      cairo_line_to(cr, x0 + 26, y0);
      cairo_line_to(cr, x0 + 13, y0 + 22);
      cairo_close_path(cr);
      fillOutlined(cr, i % 2 ? pal::pumpkin : pal::slime, 1.5);
    }
    // The wardrobe's foot is at 250 + 205 = 455, which is floorY; change either and it floats or
    // sinks.
    wardrobe(cr, 236, 250, 80, 205);
    pumpkin(cr, 28, 470, 36, true, 2);
    pumpkin(cr, 262, 478, 28, true, 2);
    // This pumpkin and the next stand outside the design area and show only where there is bleed.
    pumpkin(cr, -70, 480, 30, false, 2);
    pumpkin(cr, w + 60, 486, 34, true, 2);
    for (int side : {-1, 1}) {  // a stool with a hat box either side, beyond the design area
      const double x = side < 0 ? -120 : w + 110;
      roundRect(cr, x - 26, 430, 52, 10, 4);
      fillOutlined(cr, hex(0x8a5a2b), 2);
      roundRect(cr, x - 20, 440, 8, 40, 2);
      fillOutlined(cr, hex(0x6a3a1b), 1.5);
      roundRect(cr, x + 12, 440, 8, 40, 2);
      fillOutlined(cr, hex(0x6a3a1b), 1.5);
      // The hat box ends at 400 + 30 = 430, the top of the seat, so it rests on the stool.
      roundRect(cr, x - 18, 400, 36, 30, 6);
      fillOutlined(cr, side < 0 ? pal::pink : pal::teal, 2);
    }
  })));
}

}  // namespace

void addDressUpPictures(Pictures& out) {
  addGirls(out);
  addMakeUp(out);
  addOutfits(out);
  addThumbnails(out);
  addPanel(out);
  addRoom(out);
}

}  // namespace art
