// The three girls full length: one body shape for all, their own skins, faces and ears.

#include <algorithm>
#include <cmath>

#include "BodyGeometry.h"
#include "Draw.h"
#include "DressUpArt.h"
#include "girls/GirlLook.h"

namespace art::dressup_art {
namespace {

using namespace draw;
using namespace dressup_body;
// Draws the parts of a girl that belong to her body: torso and limbs, face, ears, eyes, teeth and
// brows. Positions come from the shared body geometry, so the parts meet without passing anything
// to one another, while colours and features come from girlLook(). Parts are painted back to
// front, later fills hiding the joints of earlier ones, so the order of calls is part of the
// drawing. The eyes need the most care: the whites from eyeBack() and the eyeballs go behind the
// face, whose holes let them show, and eyeLine() goes over it.
constexpr double kPi = 3.14159265358979323846;

// Draws a seam with count short stitches across it. The stitches sit in the middle of equal shares
// of the seam, so 3 of them fall at 1/6, 1/2 and 5/6 and none lands on an end. The two ends must
// differ, since the length is divided by.
void stitches(cairo_t* cr, double x0, double y0, double x1, double y1, int count) {
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 2.2);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  // The seam's direction turned a quarter and scaled to 4 points, so a stitch is 8 long whatever
  // the seam's length or slope.
  const double nx = -dy / len * 4, ny = dx / len * 4;
  for (int i = 0; i < count; ++i) {
    const double t = (i + 0.5) / count;
    const double x = x0 + dx * t, y = y0 + dy * t;
    cairo_move_to(cr, x - nx, y - ny);
    cairo_line_to(cr, x + nx, y + ny);
  }
  cairo_stroke(cr);
}

// Must be drawn before the limbs, which then cover its middle and leave the sides and hem in view.
void cape(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, kCx - 40, kShoulderY - 14);
  cairo_curve_to(cr, kCx - 80, kShoulderY + 80, kCx - 100, kShoulderY + 250, kCx - 92, 650);
  // Four scallops of 46 points cover the 184 from kCx - 92 to kCx + 92, so the last ends where the
  // right side begins. Their control points are 20 higher than their ends, which lifts the middle
  // of the hem by 15, to y 635.
  for (int i = 0; i < 4; ++i) {  // a scalloped hem, like bat wings
    const double x0 = kCx - 92 + i * 46;
    cairo_curve_to(cr, x0 + 10, 630, x0 + 36, 630, x0 + 46, 650);
  }
  cairo_curve_to(cr, kCx + 100, kShoulderY + 250, kCx + 80, kShoulderY + 80, kCx + 40, kShoulderY - 14);
  cairo_close_path(cr);
  fillOutlined(cr, hex(0x2b1d3a), kLine);
  // The red lining shows at the edges.
  cairo_new_path(cr);
  // The two strips are mirror images filled together. Their outer edge is 2 points inside the
  // cape's at the hem, so some of the dark outline stays visible beside the red.
  cairo_move_to(cr, kCx - 40, kShoulderY - 14);
  cairo_curve_to(cr, kCx - 78, kShoulderY + 80, kCx - 96, kShoulderY + 250, kCx - 90, 646);
  cairo_line_to(cr, kCx - 74, 640);
  cairo_curve_to(cr, kCx - 80, kShoulderY + 240, kCx - 62, kShoulderY + 80, kCx - 30, kShoulderY - 10);
  cairo_close_path(cr);
  cairo_move_to(cr, kCx + 40, kShoulderY - 14);
  cairo_curve_to(cr, kCx + 78, kShoulderY + 80, kCx + 96, kShoulderY + 250, kCx + 90, 646);
  cairo_line_to(cr, kCx + 74, 640);
  cairo_curve_to(cr, kCx + 80, kShoulderY + 240, kCx + 62, kShoulderY + 80, kCx + 30, kShoulderY - 10);
  cairo_close_path(cr);
  setColor(cr, pal::red);
  cairo_fill(cr);
}

// The root lies within the hips' half-width, so the torso painted afterwards hides where the tail
// begins.
void tail(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, kCx + 20, kHipY - 10);
  cairo_curve_to(cr, kCx + 90, kHipY + 20, kCx + 150, kHipY - 40, kCx + 140, kHipY - 120);
  cairo_curve_to(cr, kCx + 128, kHipY - 90, kCx + 120, kHipY - 60, kCx + 104, kHipY - 70);
  cairo_curve_to(cr, kCx + 110, kHipY - 30, kCx + 70, kHipY - 10, kCx + 20, kHipY + 14);
  cairo_close_path(cr);
  fillOutlined(cr, pal::wolfFur, kLine);
  cairo_new_path(cr);
  // The pale tip starts from the very point where the tail ends, at (328, 310), and has no outline
  // of its own, so it reads as a marking on the fur.
  cairo_move_to(cr, kCx + 140, kHipY - 120);
  cairo_curve_to(cr, kCx + 146, kHipY - 96, kCx + 136, kHipY - 80, kCx + 122, kHipY - 78);
  cairo_curve_to(cr, kCx + 124, kHipY - 92, kCx + 130, kHipY - 104, kCx + 140, kHipY - 120);
  setColor(cr, pal::bone);
  cairo_fill(cr);
}

// The order hides the joints: legs start at y 420, 10 points above the hip line, so the torso
// covers their tops; feet and hands cover the ends of the legs and arms; the arms come last, in
// front of the torso.
void limbs(cairo_t* cr, Rgb skin) {
  for (int side : {-1, 1}) {
    legPath(cr, side, kLegTop, 0);
    fillOutlined(cr, skin, kLine);
    const P foot = side < 0 ? kFootL : kFootR;
    ellipse(cr, foot.x, foot.y, kFootRx, kFootRy);
    fillOutlined(cr, skin, kLine);
  }
  torsoPath(cr, 0);
  fillOutlined(cr, skin, kLine);
  cairo_new_path(cr);
  roundRect(cr, kCx - kNeckHalf, kNeckTop, 2 * kNeckHalf, kShoulderY - kNeckTop, 6);
  fillOutlined(cr, skin, kLine);
  for (int side : {-1, 1}) {
    armPath(cr, side, 0);
    // An arm is an open line rather than a closed shape, so it is stroked as a tube and not
    // filled. The tube takes its thickness from the line width already set, so nothing may change
    // that between these two calls.
    strokeTube(cr, skin);
    const P hand = side < 0 ? kHandL : kHandR;
    ellipse(cr, hand.x, hand.y, kHandR_, kHandR_ * 1.1);
    fillOutlined(cr, skin, kLine);
  }
}

// The head, a little fuller at the cheeks.
void headPath(cairo_t* cr) {
  // Goes clockwise from the crown in four curves, widest 2 points above the centre. Left and right
  // use mirrored control points, so a change to one side must be made on the other too.
  cairo_new_path(cr);
  cairo_move_to(cr, kHead.x, kHead.y - kHeadRy);
  cairo_curve_to(cr, kHead.x + kHeadRx * 0.6, kHead.y - kHeadRy, kHead.x + kHeadRx, kHead.y - kHeadRy * 0.55,
                 kHead.x + kHeadRx, kHead.y - 2);
  cairo_curve_to(cr, kHead.x + kHeadRx, kHead.y + kHeadRy * 0.55, kHead.x + kHeadRx * 0.5, kHead.y + kHeadRy, kHead.x,
                 kHead.y + kHeadRy);
  cairo_curve_to(cr, kHead.x - kHeadRx * 0.5, kHead.y + kHeadRy, kHead.x - kHeadRx, kHead.y + kHeadRy * 0.55,
                 kHead.x - kHeadRx, kHead.y - 2);
  cairo_curve_to(cr, kHead.x - kHeadRx, kHead.y - kHeadRy * 0.55, kHead.x - kHeadRx * 0.6, kHead.y - kHeadRy, kHead.x,
                 kHead.y - kHeadRy);
  cairo_close_path(cr);
}

// Her sideburns as every picture of her face has them: tufts out of the jaw on one side, only
// their part outside the head (the ear's picture, over her hair, carries them).
void sideburns(cairo_t* cr, int girl, int side) {
  const GirlLook& look = girlLook(girl);
  // Leaves before cairo_save, so a girl without fur has nothing to restore.
  if (!look.fur) return;
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, kHead.x - 4 * kHeadRx, kHead.y - 4 * kHeadRy, 8 * kHeadRx, 8 * kHeadRy);
  headPath(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  const double len = kHeadRx * look.sideburns;
  // Here down is a fraction of the head's half-height below its centre, and hides the function of
  // the same name from the body geometry.
  for (double down : kSideburnHeights) {
    // Where the tuft leaves the jaw (on the head's oval) and a little further up it.
    const double y = kHead.y + down * kHeadRy, yUp = y - len;
    // Gives the x of the head's edge at height at, on the wanted side. Clamping keeps the root
    // real for heights beyond the head. Below the centre the oval is narrowed towards the chin: at
    // t = 0.5 the root gives 0.866 and the narrowing 0.9125, so the edge is about 60 points out
    // instead of 66.
    auto edge = [&](double at) {
      const double t = std::clamp((at - kHead.y) / kHeadRy, -1.0, 1.0);
      return kHead.x + side * kHeadRx * std::sqrt(1 - t * t) * (t > 0 ? 1 - 0.35 * t * t : 1);
    };
    const double ax = edge(y), bx = edge(yUp);
    const double tipX = ax + side * len * 0.9, tipY = y + len * 0.9;
    // The tuft's base starts 0.4 of its length inside the jaw's edge, so that no gap opens between
    // fur and face; its tip is 0.9 of the length outwards and as far down.
    cairo_move_to(cr, bx - side * len * 0.4, yUp);
    cairo_curve_to(cr, bx + side * len * 0.6, yUp + len * 0.2, tipX + side * len * 0.1, tipY - len * 0.8, tipX, tipY);
    cairo_curve_to(cr, tipX - side * len * 0.2, tipY - len * 0.5, ax + side * len * 0.1, y + len * 0.3,
                   ax - side * len * 0.4, y + len * 0.2);
    cairo_close_path(cr);
  }
  fillOutlined(cr, pal::wolfFur.lighter(0.1), kLine * 0.7);
  cairo_restore(cr);
}

}  // namespace

Rgb skinOf(int girl) { return girlLook(girl).skin; }

// The cape or tail goes behind the limbs, and seams, bolts, bandage and fur go on top of them. The
// first two depend on the girl's number, the rest on her look's flags, so giving another girl the
// flags doesn't give her a cape or tail.
void body(cairo_t* cr, int girl) {
  const Rgb skin = skinOf(girl);
  if (girl == 1) cape(cr);
  if (girl == 3) tail(cr);
  limbs(cr, skin);
  if (girlLook(girl).neckBolts) {  // a stitched seam round the neck, a bolt either side
    // Below the chin, which hides the neck's top.
    stitches(cr, kCx - kNeckHalf, kNeckTop + 40, kCx + kNeckHalf, kNeckTop + 38, 3);
    for (int side : {-1, 1}) {
      cairo_new_path(cr);
      // The bolt covers 11 to 23 points from the neck's middle, so its inner 2 points overlap the
      // neck, which is 13 wide on that side, and it looks driven in.
      roundRect(cr, kCx + side * (kNeckHalf + 4) - 6, kNeckTop + 24, 12, 14, 3);
      fillOutlined(cr, pal::stone, 3);
    }
  }
  if (girlLook(girl).stitches) {  // stitches on a knee and an arm, a bandage on the other wrist
    stitches(cr, kLegRX - 10, kKneeY - 6, kLegRX + 9, kKneeY + 4, 3);
    stitches(cr, kShoulderR.x + 6, kShoulderR.y + 16, kElbowR.x - 1, kElbowR.y - 22, 3);
    armPath(cr, -1, 1.5, 1);
    cairo_new_path(cr);
    // The bandage lies along the forearm from 45% to 80% of the way from elbow to wrist, here from
    // (117.7, 383.3) to (112.8, 409.2), and so follows the arm if those points move.
    cairo_move_to(cr, kElbowL.x + (kWristL.x - kElbowL.x) * 0.45, kElbowL.y + (kWristL.y - kElbowL.y) * 0.45);
    cairo_line_to(cr, kElbowL.x + (kWristL.x - kElbowL.x) * 0.8, kElbowL.y + (kWristL.y - kElbowL.y) * 0.8);
    cairo_set_line_width(cr, 2 * kArmHalf + 1);
    // Butt ends cut the bandage off square; round ones would add half its width, 12.5 points, at
    // both ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    setColor(cr, pal::bone);
    cairo_stroke(cr);
    // There is no save and restore round the bandage, so the round cap is put back by hand for
    // whatever is stroked next.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  }
  if (girlLook(girl).fur) {  // furry tufts at the wrists
    for (const P& w : {kWristL, kWristR}) {
      for (int i = -1; i <= 1; ++i) {
        // The tufts are 12 wide but 6 apart, so they overlap into one cuff, and they cover the
        // line where hand and arm meet.
        ellipse(cr, w.x + i * 6, w.y - 4, 6, 5);
        fillOutlined(cr, pal::wolfFur.lighter(0.2), 2.5);
      }
    }
  }
}

// Needs a surface or group to itself, since the holes are erased from everything already on the
// target; doll() pushes a group for this reason.
void face(cairo_t* cr, int girl) {
  const Rgb skin = skinOf(girl);
  const GirlLook& look = girlLook(girl);
  headPath(cr);
  fillOutlined(cr, skin, kLine);
  // Eye holes: the whites and the eyeballs lie behind the face.
  cairo_save(cr);
  // Clearing makes pixels transparent whatever the source colour. The restore below brings back
  // normal painting, without which the rest of the face would be erased too.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  for (const P& e : {kEyeL, kEyeR}) ellipse(cr, e.x, e.y, kSocketRx, kSocketRy);
  cairo_fill(cr);
  cairo_restore(cr);
  for (const P& e : {kEyeL, kEyeR}) {
    // The ring is 0.8 points outside the hole and its line is 1.6 wide, so its inner edge meets
    // the hole's edge exactly and takes nothing from the eye.
    ellipse(cr, e.x, e.y, kSocketRx + 0.8, kSocketRy + 0.8);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  // Nose.
  if (girl == 3) {
    cairo_new_path(cr);
    cairo_move_to(cr, kHead.x - 6, kHead.y + 20);
    cairo_line_to(cr, kHead.x + 6, kHead.y + 20);
    cairo_line_to(cr, kHead.x, kHead.y + 27);
    cairo_close_path(cr);
    fillOutlined(cr, pal::outline.lighter(0.2), 1.5, false);
  } else {
    cairo_new_path(cr);
    // With y down, 0.2 pi to 0.8 pi is the bottom of the circle, so the nose is a small upturned
    // curve.
    cairo_arc(cr, kHead.x, kHead.y + 19, 4, kPi * 0.2, kPi * 0.8);
    setColor(cr, skin.darker(0.35));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
  if (look.stitches) {  // her seams where her description sews them
    for (const Seam& seam : {look.foreheadSeam, look.cheekSeam}) {
      // Seam ends are fractions of the head's half-width and half-height from its centre, so an x
      // of 0.5 lies 38 points to the right, and seams keep their place if the head is resized.
      stitches(cr, kHead.x + seam.x0 * kHeadRx, kHead.y + seam.y0 * kHeadRy, kHead.x + seam.x1 * kHeadRx,
               kHead.y + seam.y1 * kHeadRy, seam.stitches);
    }
  }
}

// Sideburns come first so that the ear overlaps them. Below, x offsets are multiplied by side, so
// one set of numbers serves both ears and a positive one points away from the head.
void ear(cairo_t* cr, int girl, int side) {
  sideburns(cr, girl, side);
  const P e0 = side < 0 ? kEarL : kEarR;
  const P e = {e0.x + side * kEarOut, e0.y};
  const Rgb skin = skinOf(girl);
  const EarShape shape = girlLook(girl).ears;
  cairo_new_path(cr);
  if (shape == EarShape::Pointed) {  // pointed, sweeping up and out
    cairo_move_to(cr, e.x - side * 4, e.y - 14);
    cairo_curve_to(cr, e.x + side * 10, e.y - 26, e.x + side * 26, e.y - 34, e.x + side * 38, e.y - 42);
    cairo_curve_to(cr, e.x + side * 30, e.y - 14, e.x + side * 20, e.y + 14, e.x + side * 4, e.y + 22);
    cairo_curve_to(cr, e.x - side * 4, e.y + 16, e.x - side * 6, e.y, e.x - side * 4, e.y - 14);
    cairo_close_path(cr);
    fillOutlined(cr, skin, kLine);
    cairo_move_to(cr, e.x + side * 4, e.y - 6);
    cairo_curve_to(cr, e.x + side * 12, e.y - 16, e.x + side * 20, e.y - 24, e.x + side * 28, e.y - 32);
    setColor(cr, skin.darker(0.3));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  } else if (shape == EarShape::Round) {  // round (her bolts are on her neck)
    ellipse(cr, e.x + side * 3, e.y + 2, 15, 20);
    fillOutlined(cr, skin, kLine);
    cairo_new_path(cr);
    // Both arcs cover 0.8 pi, centred on pi for the left ear and 2 pi for the right, so they bulge
    // outwards and open towards the head.
    cairo_arc(cr, e.x + side * 4, e.y + 2, 8, side < 0 ? kPi * 0.6 : kPi * 1.6, side < 0 ? kPi * 1.4 : kPi * 2.4);
    setColor(cr, skin.darker(0.3));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  } else {  // a wolf's ear: furry and pointed, from the side of the head up past the temple
    cairo_new_path(cr);
    cairo_move_to(cr, e.x - side * 8, e.y - 16);
    cairo_curve_to(cr, e.x + side * 2, e.y - 40, e.x + side * 10, e.y - 56, e.x + side * 22, e.y - 70);
    // The points swing between about 17 and 27 out on the way down from the tip, which gives the
    // outer edge its ragged fur.
    for (const P& p : {P{16, -52}, P{26, -44}, P{18, -32}, P{27, -20}, P{17, -10}}) {
      cairo_line_to(cr, e.x + side * p.x, e.y + p.y);
    }
    cairo_curve_to(cr, e.x + side * 14, e.y + 8, e.x + side * 8, e.y + 22, e.x, e.y + 22);
    cairo_curve_to(cr, e.x - side * 8, e.y + 22, e.x - side * 10, e.y + 4, e.x - side * 8, e.y - 16);
    cairo_close_path(cr);
    fillOutlined(cr, pal::wolfFur, kLine);
    cairo_new_path(cr);
    cairo_move_to(cr, e.x - side * 2, e.y - 10);
    cairo_curve_to(cr, e.x + side * 4, e.y - 30, e.x + side * 10, e.y - 46, e.x + side * 17, e.y - 56);
    cairo_curve_to(cr, e.x + side * 14, e.y - 30, e.x + side * 10, e.y - 8, e.x + side * 4, e.y + 8);
    cairo_close_path(cr);
    setColor(cr, pal::pinkLight);
    cairo_fill(cr);
  }
}

void eyeBack(cairo_t* cr) {
  for (const P& e : {kEyeL, kEyeR}) {
    // The white is 3 points larger than the hole, so its edge stays hidden behind the face.
    ellipse(cr, e.x, e.y, kSocketRx + 3, kSocketRy + 3);
    setColor(cr, pal::white);
    cairo_fill(cr);
    // The tint reaches from 17 points above the eye's centre to 5 below, like the shadow of the
    // upper lid.
    ellipse(cr, e.x, e.y - 6, kSocketRx + 3, kSocketRy - 4);
    setColor(cr, pal::lavender, 0.35);
    cairo_fill(cr);
  }
}

void eyeLine(cairo_t* cr) {
  for (int side : {-1, 1}) {
    const P e = side < 0 ? kEyeL : kEyeR;
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 4.2);
    cairo_new_path(cr);
    // From 1.08 pi to 1.92 pi the arc passes over the top of the eye, stopping short of the
    // corners; the thinner one below follows only the middle of the lower lid.
    ellipseArc(cr, e.x, e.y, kSocketRx + 1, kSocketRy + 1, kPi * 1.08, kPi * 1.92);
    cairo_stroke(cr);
    // A little flick at the outer corner.
    cairo_move_to(cr, e.x + side * (kSocketRx + 0.5), e.y - 3);
    cairo_line_to(cr, e.x + side * (kSocketRx + 6), e.y - 8);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.8);
    cairo_new_path(cr);
    ellipseArc(cr, e.x, e.y, kSocketRx + 0.5, kSocketRy + 0.5, kPi * 0.25, kPi * 0.75);
    cairo_stroke(cr);
  }
}

void teeth(cairo_t* cr, int girl) {
  // Without fangs there is a single tooth from 1 to 7 points right of the mouth's middle;
  // otherwise two fangs stand 7 points either side of it.
  if (!girlLook(girl).fangs) {  // one square tooth a little off the middle
    cairo_new_path(cr);
    roundRect(cr, kMouth.x + 1, kMouth.y - 2, 6, 6, 1);
    fillOutlined(cr, pal::bone, 1.4, false);
    return;
  }
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    const double x = kMouth.x + side * 7, y = kMouth.y - 2;
    cairo_move_to(cr, x - 3.5, y);
    cairo_line_to(cr, x + 3.5, y);
    cairo_line_to(cr, x, y + 8);
    cairo_close_path(cr);
    fillOutlined(cr, pal::white, 1.4, false);
  }
}

void eyeBrows(cairo_t* cr) {
  for (int side : {-1, 1}) {
    const P e = side < 0 ? kEyeL : kEyeR;
    cairo_new_path(cr);
    // Runs from the nose side outwards, with the inner end 2 points lower than the outer. The
    // height comes from kBrowY alone, so moving the eyes shifts the brows sideways but not up or
    // down.
    cairo_move_to(cr, e.x - side * 12, kBrowY + 3);
    cairo_curve_to(cr, e.x - side * 4, kBrowY - 4, e.x + side * 8, kBrowY - 4, e.x + side * 15, kBrowY + 1);
    setColor(cr, pal::outline.lighter(0.1));
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
  }
}

}  // namespace art::dressup_art
